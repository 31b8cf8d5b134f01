// The eight story scenes: their sheets, their timed scripts and the lines that are spoken in them.
#pragma once

#include <array>

#include "frame/app/script_cursor.h"

enum class StoryAction {
    PicturePosition = 1,  // x, y, z
    Wait = 7,             // flag
    Run = 8,              // flag; 0 ends the scene
    NextLayer = 10,       // layer
    Picture = 14,         // motion, frame
    LeftPosition = 15,    // x, y, z
    RightPosition = 16,   // x, y, z
    LeftFace = 17,        // motion, frame; -1 hides
    RightFace = 18,       // motion, frame; -1 hides
    LeftLit = 19,         // flag
    RightLit = 20,        // flag
    Line = 21,            // index into c_strScenarioText
};

struct StoryScene {
    // A picture sequence shows one sheet and then the other; a dialogue has its backdrop first and the faces second.
    std::array<const char*, 2> sheets;
    Script script;
    bool isDialogue = false;
    bool isHazy = false;  // The backdrop is washed grey instead of dimmed.
};

constexpr int c_iIntroScene = 0;
constexpr int c_iEndingScene = 7;

const StoryScene& GetStoryScene(int scenario);

extern const std::array<const char*, 38> c_strScenarioText;
