// Gives a story battle its set pieces, each set off as the enemy base's hit points fall into a band.
#pragma once

#include <array>

#include "battle/objects/count_up_timer.h"
#include "frame/app/singleton.h"

class CXEventScriptManager : public CSingleton<CXEventScriptManager> {
public:
    void OnTranslate();

private:
    // One for each ten percent from 90 down. A band that the hit points jump over is never started.
    std::array<CountUpTimer, 9> m_bands;
};
