// The options panel of every screen: the music and effect switches and the way back to the main menu.
#pragma once

#include <array>

#include "battle/ui/panels/modal_panel.h"
#include "frame/app/singleton.h"
#include "frame/input/button.h"

class CXRenderOption : public CSingleton<CXRenderOption>, public ModalPanel {
public:
    // In the order of the panel's grid.
    enum Choice { Music, Effects, Vacant, MainMenu, ChoiceCount };

    // Also reads the options file.
    void SetEnable(bool open);
    void OnTranslate();
    void OnRender2D() const;

private:
    void OnButton();

    std::array<Button, ChoiceCount> m_MenuButtons;
    Button m_BackButton;
    Button m_CloseButton;
};
