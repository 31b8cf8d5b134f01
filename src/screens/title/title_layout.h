// The title screen's sheets, and where its buttons are.
#pragma once

#include "frame/input/button.h"

namespace TitleSprite {
constexpr int PopUp = 0;
constexpr int Background = 3;  // "game_title": one looping motion, from the top left corner.
constexpr int Door = 4;        // From the top left corner.
constexpr int Buttons = 5;     // "title_button": everything is drawn about its centre.
constexpr int UpdateBadge = 7;
constexpr int AreaIcons = 8;
constexpr int NewsBadge = 9;
constexpr int NewsButton = 10;
constexpr int AdIcon = 11;
constexpr int Count = 12;
}  // namespace TitleSprite

// Two ticks a frame. The opening has 12 frames' time, and its last frame stays up behind the menu.
namespace DoorMotion {
constexpr int Closed = 0, Opening = 1, Closing = 2;
}

// A button's frame 1 shows it pressed.
namespace TitleMotion {
constexpr int NewGame = 0, Continue = 1, Options = 3;
constexpr int Logo = 4;
constexpr int DoorPrompt = 5;
constexpr int NewGamePanel = 6, ContinuePanel = 7;
constexpr int Close = 9;
constexpr int HardMarker = 10;
constexpr int DifficultyPanel = 11;  // It includes its close button.
constexpr int DifficultySelection = 12;
constexpr int DifficultyLabel = 13;  // Frame 0 very easy, 1 easy.
constexpr int SlotHighlight = 14;
}  // namespace TitleMotion

namespace TitleLayout {
constexpr TouchArea NewGame = TouchArea::Rect(150, 120, 170, 40);
constexpr TouchArea Continue = TouchArea::Rect(150, 162, 170, 40);
constexpr TouchArea Options = TouchArea::Rect(150, 246, 170, 40);
constexpr TouchArea CloseSlots = TouchArea::Circle({376, 58}, 20);
constexpr TouchArea CloseDifficulty = TouchArea::Circle({368, 99}, 20);
constexpr float AdBarHeight = 30;
constexpr TouchArea AdBar = TouchArea::Rect(0, c_fScreenHeight - AdBarHeight, c_fScreenWidth, AdBarHeight);
// The news service's notice of a newer version, in the upper right corner.
constexpr TouchArea UpdateBadge = TouchArea::Circle({c_fScreenWidth - 80, 0}, 80);
constexpr PVRTVec2 UpdateBadgePicture = {c_fScreenWidth - 50, 45};

constexpr TouchArea Slot(int slot) {
    return TouchArea::Rect(101 + 97 * slot, 78, 88, 190);
}
constexpr TouchArea DifficultyChoice(int difficulty) {
    return TouchArea::Rect(101 + 97 * difficulty, 120, 88, 110);
}
}  // namespace TitleLayout
