// The first screen of a run. It shows nothing: it makes the run's one-time preparations and asks for the title.
#pragma once

#include "frame/app/singleton.h"

class CXViewLogoManager : public CSingleton<CXViewLogoManager> {
public:
    int OnLoading();
    void OnTranslate();
    void OnRender();

private:
    int m_iTitleCountdown = 0;  // Frames drawn since the fade-in ended.
};
