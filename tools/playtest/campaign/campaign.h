// Plays the whole game from an empty save folder: title, tutorials, every stage, the shop, the story and the ending,
// acting through touches alone.
#pragma once

#include <iosfwd>
#include <string>

#include "frame/save/save_records.h"

class Driver;

struct CampaignOptions {
    Difficulty difficulty = Difficulty::Easy;
    long seed = 1;        // for the player's own hesitations
    bool idle = false;    // In battle, touch only what a tutorial or the result panel asks for.
    bool noShop = false;  // Buy nothing but what the tutorials give.
    long maxFrames = 0;   // 0: no limit but the battles'.
    int maxBattles = 400;
    std::string shotFolder;  // Where to keep a picture of every battle now and then; empty for none.
    int shotEvery = 1000;    // frames
    bool trace = false;      // Tell every touch in battle, and why.
};

struct CampaignResult {
    bool finished = false;  // The ending was played to its last picture.
    int stages = 0;         // Stages cleared for the first time.
    int battles = 0;
    int losses = 0;
    long frames = 0;
    long touches = 0;
};

// Prints a line for each battle on `log`.
CampaignResult PlayCampaign(Driver& driver, const CampaignOptions& options, std::ostream& log);
