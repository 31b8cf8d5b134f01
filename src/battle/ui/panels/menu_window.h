// The window, the choices and the two ways out that the pause menu and the options panel have in common.
#pragma once

#include <array>

#include "battle/ui/panels/modal_panel.h"
#include "frame/input/button.h"

class MenuWindow : public ModalPanel {
protected:
    enum WindowFrame { OptionsWindow, PauseWindow };

    bool IsChoiceFired(int choice);
    // The back button or the close button.
    bool IsExitFired();

    static void DrawWindow(WindowFrame frame);
    static void DrawChoice(int choice, int motion, int frame);
    void DrawExits() const;

    std::array<Button, 4> m_ChoiceButtons;

private:
    Button m_BackButton;
    Button m_CloseButton;
};

// Asks whether to leave for the title screen, with a warning when that loses a battle.
void AskForMainMenu();
