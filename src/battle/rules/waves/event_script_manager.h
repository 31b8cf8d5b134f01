// Gives a story battle its set pieces, each set off as the enemy base's hit points fall into a band.
#pragma once

#include <array>

#include "battle/objects/count_up_timer.h"
#include "frame/app/ref.h"
#include "frame/app/singleton.h"

class CXBuilding;

class CXEventScriptManager : public CSingleton<CXEventScriptManager> {
public:
    // Takes the enemy base on the battle's first frame; a battle that starts without one has no set pieces.
    void Initialize();
    void OnTranslate();
    void OnRender2D();

private:
    static bool IsRunning();

    int m_iTick = 0;  // Drawing steps counted while the set pieces run.
    Ref<CXBuilding> m_pBase;
    // One for each ten percent from 90 down. A band that the hit points jump over is never started.
    std::array<CountUpTimer, 9> m_bands;
};
