// Gives a story battle its set pieces, each set off as the enemy base's hit points fall into a band.
#pragma once

#include "frame/app/singleton.h"

class CXEventScriptManager : public CSingleton<CXEventScriptManager> {
public:
    void Initialize();
    void OnTranslate();
    void OnRender2D();
};
