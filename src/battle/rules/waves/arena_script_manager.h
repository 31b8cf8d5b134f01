// Feeds the endless waves of the time attack and the arena, and runs the time attack's clock.
#pragma once

#include "frame/app/singleton.h"

class CXArenaScriptManager : public CSingleton<CXArenaScriptManager> {
public:
    void Initialize();
    void OnTranslate();
    void OnRender2D();
};
