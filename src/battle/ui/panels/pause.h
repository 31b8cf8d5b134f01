// The battle's pause menu and the button that opens it.
#pragma once

#include "battle/ui/panels/menu_window.h"
#include "frame/app/singleton.h"

class CXRenderPause : public CSingleton<CXRenderPause>, public MenuWindow {
public:
    // In the order of the menu's grid.
    enum Choice { Restart, GiveUp, Options, MainMenu, ChoiceCount };

    void SetEnable(bool open) { m_bEnable = open; }
    void OnTranslate();
    void OnRender2D() const;

private:
    void OnPauseButton();
    void OnButton();
    void OnPopUp();

    Button m_PauseButton;
};
