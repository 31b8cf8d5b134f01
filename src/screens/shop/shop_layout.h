// The shop's sheets, and where its buttons are. The loadout panel places the grid and the equipped icons.
#pragma once

#include <array>

#include "battle/ui/loadout/catalogue.h"
#include "battle/ui/loadout/loadout_layout.h"
#include "frame/input/button.h"

namespace ShopSprite {
constexpr int PopUp = 0, FrameButtons = 1, GoldPacks = 2;
constexpr int HeroIcons = 3, UnitIcons = 4, MechanicIcons = 5, SkillIcons = 6;
constexpr int Panel = 7;     // "shop_ui"
constexpr int HeroPage = 8;  // "shop_ui_hero"
constexpr int Background = 9;
constexpr int ScrollKnob = 10;
constexpr int Skills = 11;  // "game_skill": a motion for each skill.
constexpr int TutorialWindow = 12, TutorialHighlight = 13;
constexpr int FirstFighter = 14;  // The battle's sheets: 21 lines of three tiers.
constexpr int Count = 77;
}  // namespace ShopSprite

// In "shop_ui". A button's frame 1 shows it pressed.
namespace ShopMotion {
constexpr int Page = 0;       // Frames: 1 units, 3 skills, 4 items.
constexpr int TabStrip = 1;   // A frame for each tab, from its bottom left corner.
constexpr int SlotFrame = 2;  // Frames: 0 seven slots, 1 two slots, 2 one locked place (centred), 3 six slots.
constexpr int Sort = 4;
constexpr int Buy = 7;
constexpr int Equip = 8;
constexpr int Upgrade = 14;
constexpr int OtherPage = 18;  // Frames: 0 heroes, 1 mechanics.
constexpr int GoldRow = 19, HeroSlotRow = 20, SlotLock = 21, UnitSlotRow = 22, MechanicSlotRow = 24;
}  // namespace ShopMotion

// In "shop_ui_hero".
namespace HeroPageMotion {
constexpr int Backdrop = 0;
constexpr int Lock = 2;
constexpr int NextArrow = 3, PreviousArrow = 4;
constexpr int Booster = 6;  // Stands over the figure of the first upgrade.
constexpr int TierMark = 7;
constexpr int FinalUpgrade = 8;
constexpr int LevelUp = 9;  // Four frames.
constexpr int LevelUpPressed = 10;
}  // namespace HeroPageMotion

namespace ShopLayout {
// The heroes in the order of their pages.
constexpr std::array HeroPages = {Catalogue::SwordHero, Catalogue::GunnerHero, Catalogue::MartialHero,
                                  Catalogue::LaserHero, Catalogue::CannonHero, Catalogue::GiantHero};

constexpr TouchArea Sort = TouchArea::Rect(375, 274, 35, 35);
constexpr TouchArea LevelUp = TouchArea::Rect(107, 80, 50, 50);
constexpr TouchArea SlotStrip = TouchArea::Rect(99, 272, 273, 48);
inline constexpr std::array Arrows = {TouchArea::Rect(-50, 100, 85, 120), TouchArea::Rect(445, 100, 85, 120)};

// The hero page moves the item's display to the right, clear of its left arrow.
constexpr float DisplayShift(ShopTab tab) {
    return tab == ShopTab::Heroes ? 37 : 0;
}
constexpr TouchArea Tab(ShopTab tab) {
    return TouchArea::Rect(90 * static_cast<int>(tab), 43, 90, 26);
}
constexpr TouchArea Buy(ShopTab tab) {
    return TouchArea::Rect(DisplayShift(tab), 85, 111, 95);
}
constexpr TouchArea Equip(ShopTab tab) {
    return TouchArea::Rect(DisplayShift(tab), 138, 111, 50);
}
// For a hero of which one or two tiers are owned.
constexpr TouchArea Upgrade(int ownedTiers) {
    return TouchArea::Rect(95.5f + 125 * ownedTiers, 166, 65, 40);
}
constexpr TouchArea Ware(int row) {
    return TouchArea::Rect(218, 82 + 48 * row, 80, 25);
}
// The equipped bar's places, where a locked one is bought.
constexpr TouchArea SlotPlace(int slot) {
    return LoadoutLayout::Slot(slot);
}
}  // namespace ShopLayout
