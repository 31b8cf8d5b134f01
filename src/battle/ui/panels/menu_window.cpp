/*
 * Gives the pause menu and the options panel their shared buttons and drawing, using the sheet
 * that the message box holds. The derived panel asks which choice or exit fired and decides what
 * follows. AskForMainMenu merely opens the question; its caller's screen must poll for the answer
 * under PopUpID::MainMenu.
 */
#include "battle/ui/panels/menu_window.h"

#include "battle/ui/panels/panel_layout.h"
#include "battle/ui/panels/pop_up.h"
#include "frame/app/render_engine.h"
#include "frame/render/render_2d.h"

namespace {

void DrawPiece(PVRTVec2 at, const SpriteStyle& style) {
    CXRender2D::Draw(CXRenderPopUp::Get().m_iRenderID, at, style);
}

}  // namespace

bool MenuWindow::IsChoiceFired(int choice) {
    return m_ChoiceButtons[choice].Update(MenuLayout::ChoiceButton(choice)).fired;
}

bool MenuWindow::IsExitFired() {
    // Both results are stored before they are joined, since a direct || would skip the close
    // button's update whenever the back button fires.
    const bool back = m_BackButton.Update(MenuLayout::BackButton).fired;
    const bool close = m_CloseButton.Update(MenuLayout::CloseButton).fired;
    return back || close;
}

void MenuWindow::DrawWindow(WindowFrame frame) {
    DrawPiece({c_fScreenCentreX, c_fScreenCentreY},
              {.motion = PanelMotion::MenuWindow, .frame = frame, .blend = MenuLayout::WindowBlend});
}

void MenuWindow::DrawChoice(int choice, int motion, int frame) {
    // Choice 3 lies in the second column and second row, so its picture is centred at 174 + 132,
    // 115 + 92, which is 306, 207.
    DrawPiece(MenuLayout::ChoicePicture(choice), {.motion = motion, .frame = frame, .blend = MenuLayout::WindowBlend});
}

void MenuWindow::DrawExits() const {
    DrawPiece(MenuLayout::BackButton.Centre(), {.motion = PanelMotion::Back, .frame = m_BackButton.IsArmed()});
    DrawPiece(MenuLayout::CloseButton.Centre(), {.motion = PanelMotion::Close, .frame = m_CloseButton.IsArmed()});
}

void AskForMainMenu() {
    const char* question =
        CXRenderEngine::IsView(ViewID::Battle)
            ? "Do you want to return to |the Main Menu? |Your game data will be |^1.01.00.0Not Saved."
            : "Would you like to go to |the Main Menu? ";
    CXRenderPopUp::Get().Open(PopUpID::MainMenu, PopUpStyle::YesNo, "Main Menu", question);
}
