// Feeds the endless waves of the time attack and the arena, and runs the time attack's clock.
#pragma once

#include "frame/app/singleton.h"

class CXArenaScriptManager : public CSingleton<CXArenaScriptManager> {
public:
    void Initialize();
    void OnTranslate();
    void OnRender2D();

    int m_iTimeLimit = 24000;  // Frames left on the clock.

private:
    static bool IsRunning();
    int GetWaveLength() const;
    int GetWave() const;
    void OnCreate() const;
    void Draw();
    void DrawWave() const;
    void DrawTimeAttack() const;
    void DrawTimeAttackClock();

    int m_iTick = 0;
    bool m_bLongWaves = false;  // Three times as long, with half as many enemies at once, but giants.
};
