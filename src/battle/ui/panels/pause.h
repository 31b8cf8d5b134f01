// The battle's pause menu and the button that opens it.
#pragma once

#include <array>

#include "battle/ui/panels/modal_panel.h"
#include "frame/app/singleton.h"
#include "frame/input/button.h"

class CXRenderPause : public CSingleton<CXRenderPause>, public ModalPanel {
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

    std::array<Button, ChoiceCount> m_MenuButtons;
    Button m_PauseButton;
    Button m_ResumeButton;
    Button m_CloseButton;
};
