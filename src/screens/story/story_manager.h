// Plays the story scene that CXGameScenario names: a sequence of pictures, or a dialogue that waits after each line.
#pragma once

#include "frame/app/singleton.h"
#include "frame/input/button.h"
#include "screens/story/story_scripts.h"

class CXViewScenarioManager : public CSingleton<CXViewScenarioManager> {
public:
    // A tap here brings the next line, and after the last one the next screen.
    static constexpr TouchArea c_tapBand = TouchArea::Rect(0, c_fScreenHeight - 80, c_fScreenWidth, 80);

    CXViewScenarioManager();

    int OnLoading();
    void OnTranslate();
    void OnRender();

    bool m_bWaiting = false;  // The scene's tick stands still until a tap.
    bool m_bEnded = false;
    int m_iLine = 0;

private:
    struct Figure {
        PVRTVec3 position;
        int motion = 0;
        int frame = 0;
        bool lit = true;
    };

    void SetActionScript(const ScriptRecord& record);
    void OnButton();

    void DrawScenario() const;
    void DrawScenarioFace() const;
    void DrawLayer();
    void DrawNext() const;

    const StoryScene& m_scene;
    ScriptCursor m_cursor;
    int m_iTick = 0;
    int m_iFrame = 0;
    Figure m_picture;
    Figure m_leftFace;
    Figure m_rightFace;
    int m_iLayer = 0;      // The sprite id of a picture sequence's current sheet.
    int m_iLayerFade = 0;  // Frames since the fade between the layers began, plus 1.
    Button m_waitButton;
    Button m_nextButton;
};
