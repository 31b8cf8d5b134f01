// Where the HUD's buttons and icons are.
#pragma once

#include "frame/input/button.h"

namespace HudLayout {

constexpr int BarSlots = 7;
constexpr int SkillSlots = 2;
constexpr float IconSize = 38;
constexpr float SkillIconSize = 35;

// The production bar has two rows of four; the cancel button takes the last place.
constexpr TouchArea ProductionBar = TouchArea::Rect(317, 240, 165, 100);
constexpr PVRTVec2 BarIcon(int slot) {
    return {338 + 40.0f * (slot % 4), 260 + 40.0f * (slot / 4)};
}
constexpr PVRTVec2 BarButtonCorner(int slot) {
    return BarIcon(slot) - PVRTVec2{18, 18};
}
constexpr TouchArea CancelButton = TouchArea::Rect(441, 282, 40, 40);
constexpr TouchArea UpgradeButton = TouchArea::Rect(324, 238, 93, 35);

constexpr TouchArea Portrait = TouchArea::Rect(0, 270, 80, 50);
constexpr TouchArea Queue = TouchArea::Rect(10, 270, 260, 50);
// Pulls down a building under construction, or collects a crate.
constexpr TouchArea BuildingButton = TouchArea::Rect(250, 280, 60, 40);

constexpr TouchArea SkillBar = TouchArea::Rect(6, 220, 70, 35);
constexpr PVRTVec2 SkillIcon(int slot) {
    return {22 + SkillIconSize * slot, 236};
}
constexpr PVRTVec2 SkillButtonCorner(int slot) {
    return SkillIcon(slot) - PVRTVec2{16, 16};
}
constexpr TouchArea LaunchButton = TouchArea::Rect(211, 188, 65, 80);

// The battlefield strip, and the ends of its markers' travel.
constexpr TouchArea Strip = TouchArea::Rect(80, 0, 358, 60);
constexpr float StripLeft = 118;
constexpr float StripRight = 362;

}  // namespace HudLayout
