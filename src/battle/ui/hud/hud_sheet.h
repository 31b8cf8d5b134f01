// What the HUD draws from its sheets. A constant is a motion; the comment names its frames and its anchor.
#pragma once

// Sprite::GameUI
namespace HudMotion {
constexpr int Resources = 0;        // top left; see ResourcesFrame
constexpr int BottomPanel = 1;      // bottom left
constexpr int IconButton = 2;       // top left; see IconButtonFrame
constexpr int CancelPlacement = 3;  // top left; up, pressed
constexpr int DestroyButton = 4;    // top left; up, pressed
constexpr int PauseButton = 5;      // top left
constexpr int Portrait = 6;         // centre; see PortraitFrame
constexpr int BuildingIcon = 7;     // centre; Barracks, Factory, Supply Depot
constexpr int BuildingIconOff = 8;  // the same, greyed
constexpr int QueuePanel = 9;       // top left; room for five items
constexpr int Strip = 12;           // centre; under the base bars, over them
constexpr int CameraMarker = 13;    // centre
constexpr int HomeButton = 14;      // top left; up, pressed
constexpr int UpgradeButton = 15;   // top left; up, pressed
constexpr int UpgradeButtonOff = 16;
constexpr int UpgradeLamp = 17;       // top left; unlit, Barracks lit, Factory lit
constexpr int UpgradeItem = 18;       // centre; the base upgrade in the queue
constexpr int SupplyButton = 19;      // centre; two blinking frames
constexpr int CrateItem = 21;         // centre; the crate in the queue
constexpr int SingleQueuePanel = 22;  // top left; room for one item
constexpr int EventMarker = 25;       // centre
constexpr int LaunchButton = 26;      // centre; two blinking frames
constexpr int HeroRosterCard = 29;    // centre; behind a hero's face in the roster
constexpr int SupplyFull = 31;        // the build messages, centred
constexpr int NotEnoughFood = 32;
constexpr int SupplyAtMaximum = 33;
constexpr int NoFreePlot = 34;
}  // namespace HudMotion

namespace ResourcesFrame {
constexpr int Plain = 0, FoodAlert = 1, SupplyAlert = 2;
}

namespace IconButtonFrame {
constexpr int Up = 0, Pressed = 1, Locked = 2, Empty = 3;
}

namespace PortraitFrame {
constexpr int Base = 0, Barracks = 1, Factory = 2, SupplyDepot = 3, SuperBase = 4, Nothing = 5;
}

// Of a hero's or a skill's face.
namespace FaceFrame {
constexpr int Ready = 0, Cooling = 1;
}

// Sprite::GameStart, all centred.
namespace BannerMotion {
constexpr int Ready = 0, Go = 1, Boss = 2;
}

// The bars are cut straight from the picture of Sprite::GameUI, at these texels.
namespace HudBar {
struct Source {
    float x, y, width, height;
};
constexpr Source Charge = {8, 180, 101, 10};
constexpr Source StalledCharge = {8, 169, 101, 10};
constexpr Source OwnBase = {83, 250, 120, 7};
constexpr Source EnemyBase = {83, 303, 120, 7};
}  // namespace HudBar
