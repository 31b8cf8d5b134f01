// What the loadout panel draws from "shop_ui". A constant is a motion; the comment names its frames and its anchor.
#pragma once

namespace LoadoutMotion {
constexpr int SlotFrame = 2;        // top left; frame c_iSlotsFullFrame is the slots-full sign
constexpr int IconBackground = 5;   // centre
constexpr int UnitLabel = 10;       // centre; the heading, then a label for each line
constexpr int IconCover = 11;       // centre; shade, lock
constexpr int MechanicLabel = 12;   // centre; the heading, then a label for each line
constexpr int SkillRow = 13;        // top left; a frame for each level, 0 to 3
constexpr int UpgradeButton = 14;   // centre; up, pressed
constexpr int UpgradeLocked = 15;   // centre; frame 1
constexpr int SkillSelection = 16;  // top left
}  // namespace LoadoutMotion

constexpr int c_iSlotsFullFrame = 4;
constexpr int c_iShadeFrame = 0;
constexpr int c_iLockFrame = 1;
