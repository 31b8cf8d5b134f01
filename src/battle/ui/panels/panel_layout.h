// The pictures and places that the message box, the pause menu and the options panel share.
#pragma once

#include "frame/input/button.h"

// The motions of "popup_layer", all anchored at their centre. A button's frames are up and pressed.
namespace PanelMotion {
constexpr int MenuWindow = 0;   // options, pause
constexpr int MusicSwitch = 2;  // on, off
constexpr int EffectsSwitch = 3;
constexpr int MainMenu = 5;
constexpr int Back = 6;
constexpr int Restart = 7;
constexpr int GiveUp = 8;
constexpr int Options = 9;
constexpr int MessageWindow = 10;
constexpr int Yes = 11;
constexpr int No = 12;
constexpr int Ok = 13;
constexpr int Close = 14;
}  // namespace PanelMotion

namespace MenuLayout {

// The windows and their buttons take surface type 18, which blends as the normal type does: the sheet is drawn with
// its own colours and fades nothing, so what lies under a window stays hidden.
constexpr int WindowBlend = Blend::Normal;

constexpr TouchArea PauseButton = TouchArea::Rect(c_fScreenWidth - 40, 0, 40, 40);
constexpr TouchArea BackButton = TouchArea::Circle({c_fScreenCentreX, 279}, 25);
constexpr TouchArea CloseButton = TouchArea::Circle({376, 58}, 20);

// The four choices stand in two rows of two.
constexpr PVRTVec2 ChoiceOffset(int choice) {
    return {132.0f * (choice % 2), 92.0f * (choice / 2)};
}
constexpr TouchArea ChoiceButton(int choice) {
    return TouchArea::Rect(PVRTVec2{139, 82} + ChoiceOffset(choice), {72, 72});
}
constexpr PVRTVec2 ChoicePicture(int choice) {
    return PVRTVec2{174, 115} + ChoiceOffset(choice);
}

}  // namespace MenuLayout
