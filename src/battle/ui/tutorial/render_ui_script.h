// Plays the tutorials of the battle, the mini map and the shop, and the battle's three scripted scenes.
#pragma once

#include <array>
#include <optional>

#include "battle/objects/count_up_timer.h"
#include "frame/app/script_cursor.h"
#include "frame/app/singleton.h"
#include "frame/geometry/vectors.h"
#include "frame/input/button.h"

// The tutorial numbers.
enum class Tutorial {
    FirstBattle = 0,
    VisitUnitShop = 1,
    FirstUnit = 2,
    VisitSkillShop = 3,
    FirstSkill = 4,
    VisitMechanicShop = 5,
    FirstMechanic = 6,
    BaseUpgrade = 9,
    SceneFerrondo = 12,
    SceneKorvath = 13,
    SceneBoss = 14,
};

class CXRenderUIScript : public CSingleton<CXRenderUIScript> {
public:
    // The render ids, 0 to 2: the sheets that a screen's loader hands over.
    enum Sheet { HighlightSheet, WindowSheet, SkipSheet, SheetCount };

    // Chooses at once which script, if any, the running screen plays.
    CXRenderUIScript();

    // Whether a tutorial or scripted scene runs. It may be asked on screens that have no player.
    static bool IsActive() { return Find() && Get().m_bActive; }
    static bool IsPlaying(Tutorial tutorial) { return IsActive() && Get().m_iTutorial == tutorial; }

    // A script was chosen for this screen, whether or not it still runs.
    bool IsTutorial() const { return m_bLoaded; }
    int GetStep() const { return m_iStep; }
    void SetRenderID(Sheet sheet, int spriteID) { m_iRenderID[sheet] = spriteID; }

    // The middle of the highlight that waits to be tapped, if one does.
    std::optional<PVRTVec2> GetAwaitedTap() const;

    void OnTranslate();
    void OnRender2D();

    static constexpr PVRTVec3 c_vHomeFocus = {0, 230, 200};
    // A scene seen before ends early on a tap along the bottom of the screen.
    static constexpr TouchArea c_skipArea = TouchArea::Rect(0, c_fScreenHeight - 80, c_fScreenWidth, 80);

    PVRTVec3 m_vFocus = c_vHomeFocus;              // The focus point, where the camera sits while a script runs.
    bool m_bActive = false;                        // Input, AI, damage, the economy and spawning wait while it is set.
    bool m_bWaitTap = false;                       // The tick stands still until a tap or a scene's hero clears it.
    int m_iTick = 0;                               // The script tick.
    Tutorial m_iTutorial = Tutorial::FirstBattle;  // The tutorial number of the loaded script.

private:
    enum class DrawMode { Nothing, Highlight, TextOnly };

    struct Box {
        PVRTVec2 centre;
        PVRTVec2 size;
    };

    // render_ui_script.cpp
    void OnCheckTutorial();
    void Initialize();
    void SetActionScript(const ScriptRecord& record);
    void OnEnd();
    void OnButtons();
    bool IsHeroScene() const;
    bool IsSkippable() const;
    void ResetTutorialObjects();

    // tutorial_drawing.cpp
    void Draw();
    void DrawHighlight() const;
    void OnDrawTutorial() const;
    bool FadeOut();
    bool FadeIn();

    ScriptCursor m_cursor;
    bool m_bLoaded = false;
    int m_iStep = 0;  // Chooses the text, and what a tap on the highlight does.

    DrawMode m_eDrawMode = DrawMode::Nothing;
    Box m_highlight;
    Box m_window;
    PVRTVec2 m_vArrow;
    int m_iArrowMotion = 0;
    PVRTVec2 m_vText;
    std::array<int, SheetCount> m_iRenderID = {};

    bool m_bEnding = false;  // A scene fades out, is cleared away, and the battle fades in.
    CountUpTimer m_fadeOut;
    CountUpTimer m_fadeIn;
};
