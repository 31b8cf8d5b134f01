// The options panel of every screen: the music and effect switches and the way back to the main menu.
#pragma once

#include "battle/ui/panels/menu_window.h"
#include "frame/app/singleton.h"

class CXRenderOption : public CSingleton<CXRenderOption>, public MenuWindow {
public:
    // Their places in the panel's grid. The third place shows nothing, yet a tap there still saves the switches.
    enum Choice { Music = 0, Effects = 1, Vacant = 2, MainMenu = 3 };

    // Also reads the options file.
    void SetEnable(bool open);
    void OnTranslate();
    void OnRender2D() const;

private:
    void OnButton();
};
