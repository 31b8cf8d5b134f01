// The battle screen's own manager: it loads the stage, lays out the battlefield and runs each frame of the battle.
#pragma once

#include "frame/app/singleton.h"

class CXViewBattleManager : public CSingleton<CXViewBattleManager> {
public:
    // The picture variants. Each is also the distance from a daytime sky's create ID or sprite id to its own.
    static constexpr int c_iDay = 0;
    static constexpr int c_iNight = 3;

    CXViewBattleManager();

    // One step of loading; the answer is that of a screen's loader.
    int OnLoading();
    void OnTranslate();
    void OnRender();

    bool IsNight() const { return m_iSceneVariant == c_iNight; }

    int m_iFrame = 0;              // The battle frame: running frames drawn so far.
    int m_iSceneVariant = c_iDay;  // The picture variant, day or night.
    bool m_bWater = false;         // Set on water stages.

private:
    void OnCheckMode();
    static void StartBattle();
    static void OnPopUp();
    void RealTimeSystems() const;
};
