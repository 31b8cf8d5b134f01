// Where the loadout panel's grids, its scroll bar and its equipped bar stand.
#pragma once

#include "battle/ui/loadout/catalogue.h"
#include "battle/ui/loadout/equip_icon.h"
#include "frame/input/button.h"

namespace LoadoutLayout {

// A face sheet has the rows and columns of its grid.
struct Grid {
    EquipList owned = EquipList::None;
    EquipList equipped = EquipList::None;
    int firstNumber = 0;
    int columns = 1;
    int rows = 0;
    int visibleRows = 0;
    PVRTVec2 firstIcon;
    float rowHeight = 40;
    PVRTVec3 highlight = {255, 255, 255};
    bool takesTaps = false;  // the heroes are turned over like pages instead

    constexpr int HiddenRows() const { return takesTaps ? rows - visibleRows : 0; }
};

// clang-format off
constexpr Grid c_Grids[c_iShopTabCount] = {
    {.owned = EquipList::OwnedHeroes, .equipped = EquipList::Heroes, .firstNumber = Catalogue::FirstHero,
     .rows = 6, .visibleRows = 1, .firstIcon = {176, 92}},
    {.owned = EquipList::OwnedUnits, .equipped = EquipList::Units, .firstNumber = Catalogue::FirstUnit,
     .columns = 3, .rows = 7, .visibleRows = 4, .firstIcon = {245, 106}, .highlight = {255, 0, 0}, .takesTaps = true},
    {.owned = EquipList::OwnedMechanics, .equipped = EquipList::Mechanics, .firstNumber = Catalogue::FirstMechanic,
     .columns = 3, .rows = 4, .visibleRows = 4, .firstIcon = {245, 106}, .highlight = {255, 255, 0}, .takesTaps = true},
    {.owned = EquipList::OwnedSkills, .equipped = EquipList::Skills, .firstNumber = Catalogue::FirstSkill,
     .rows = 6, .visibleRows = 3, .firstIcon = {155, 106}, .rowHeight = 59, .highlight = {0, 255, 0}, .takesTaps = true},
    {},
};
// clang-format on

constexpr const Grid& Of(ShopTab tab) {
    return c_Grids[static_cast<int>(tab)];
}

// Cells are numbered three to a row on every tab.
constexpr int CellsPerRow = 3;
constexpr float ColumnWidth = 47;
constexpr float HeroSpacing = 40;
constexpr float HeadingX = 143;
constexpr float RowLabelX = 190;

constexpr TouchArea GridArea = TouchArea::Rect(120, 76, 245, 185);

constexpr PVRTVec2 CellIcon(ShopTab tab, int cell) {
    return Of(tab).firstIcon + PVRTVec2{ColumnWidth * (cell % CellsPerRow), Of(tab).rowHeight * (cell / CellsPerRow)};
}
constexpr TouchArea Cell(ShopTab tab, int cell) {
    if (tab == ShopTab::Skills) return TouchArea::Rect(130, CellIcon(tab, cell).y - 26, 225, 58);
    return TouchArea::Box(CellIcon(tab, cell), {ColumnWidth, 40});
}
constexpr TouchArea SkillUpgradeButton(int cell) {
    return TouchArea::Rect(283, CellIcon(ShopTab::Skills, cell).y - 11, 65, 40);
}

// Whether an icon that has scrolled to this height is in view.
constexpr bool IsRowVisible(float y) {
    return y >= 100 && y <= 230;
}

constexpr TouchArea ScrollBar = TouchArea::Rect(365, 71, 65, 192);
constexpr float KnobX = 378;
constexpr float TrackTop = 84;
constexpr float TrackBottom = 248;
constexpr int TrackTravel = 162;

constexpr TouchArea Slot(int slot) {
    return TouchArea::Rect(100 + 38 * slot, 274, 38, 38);
}
constexpr PVRTVec2 SlotIcon(int slot) {
    return {118 + 38.0f * slot, 290};
}

}  // namespace LoadoutLayout
