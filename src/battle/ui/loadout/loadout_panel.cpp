// The panel's lists: made from the save slot and written back to it.
#include "battle/ui/loadout/loadout_panel.h"

#include <algorithm>

#include "battle/ui/loadout/create_equip_icon.h"
#include "battle/ui/loadout/loadout_layout.h"
#include "battle/ui/loadout/prices.h"
#include "battle/ui/loadout/saved_loadout.h"
#include "frame/save/save_files.h"

namespace {

constexpr ShopTab c_ItemTabs[] = {ShopTab::Units, ShopTab::Mechanics, ShopTab::Heroes, ShopTab::Skills};

// The shop opens up as the player advances.
bool IsAvailable(const TSaveStage& save, int number) {
    const int area = save.highestArea;
    const int mini = save.highestStage[area];
    switch (Catalogue::TabOf(number)) {
    case ShopTab::Units: {
        const int index = number - Catalogue::FirstUnit;
        // In area 0 up to stage value 3, only first tiers are open, and only for types up to that
        // value. At 2, indexes 0, 3 and 6 are available. From 4 on, or in a later area, all units
        // are.
        return area > 0 || mini > 3 || (index % Catalogue::Tiers == 0 && index / Catalogue::Tiers <= mini);
    }
    case ShopTab::Mechanics: return area > 0;
    // In area 1 the sword hero opens at stage value 2 and the others at 3. From area 2 on the
    // stage no longer matters.
    case ShopTab::Heroes: return area > 1 || (area == 1 && (mini > 2 || (mini == 2 && number == Catalogue::SwordHero)));
    default: return area > 0 || mini > 0;
    }
}

void AddItems(const TSaveStage& save, ShopTab tab) {
    const LoadoutLayout::Grid& grid = LoadoutLayout::Of(tab);
    for (int index = 0; index < grid.rows * grid.columns; ++index) {
        const int number = grid.firstNumber + index;
        CXEquipIcon& icon = *CXCreateEquipIcon::Set(number);
        icon.m_bLocked = !IsAvailable(save, number);
        // A locked item counts as not owned even if the save has it. Skills are the exception: an
        // owned one stays usable while locked.
        icon.m_bEnable = save.IsOwned(number) && (!icon.m_bLocked || tab == ShopTab::Skills);

        if (tab == ShopTab::Heroes) {
            // Heroes stand in one row, 40 pixels apart from x = 176. IsIconInCell accepts x from
            // 153 to 200, so of these starting places only the first is in view.
            icon.m_vPos = {grid.firstIcon.x + LoadoutLayout::HeroSpacing * index, grid.firstIcon.y, 0};
            icon.m_vScale = {0.9f, 0.9f, 1};
        } else {
            // Turns the running index into a cell with three to a row. On the skills tab, with one
            // column, index 2 becomes cell 6; with three columns the index and the cell are equal.
            const int cell = LoadoutLayout::CellsPerRow * (index / grid.columns) + index % grid.columns;
            const PVRTVec2 place = LoadoutLayout::CellIcon(tab, cell);
            icon.m_vPos = {place.x, place.y, 0};
        }
    }
}

CXEquipIcon& AddLabel(int number, float x, float y) {
    CXEquipIcon& label = *CXCreateEquipIcon::Set(number);
    label.m_bEnable = true;
    label.m_vPos = {x, y, 0};
    return label;
}

void AddLabels(ShopTab tab, int heading) {
    const LoadoutLayout::Grid& grid = LoadoutLayout::Of(tab);
    for (int row = 0; row < grid.rows; ++row) {
        // The row labels take the catalogue numbers right after the heading's, in row order. They
        // scroll with their rows, while the heading stays in place.
        AddLabel(heading + 1 + row, LoadoutLayout::RowLabelX, grid.firstIcon.y + grid.rowHeight * row);
    }
    AddLabel(heading, LoadoutLayout::HeadingX, grid.firstIcon.y).m_bScrolls = false;
}

}  // namespace

EquipIcons& CXRenderUIEquip::GetOwned(ShopTab tab) {
    return GetList(LoadoutLayout::Of(tab).owned);
}

EquipIcons& CXRenderUIEquip::GetEquipped(ShopTab tab) {
    return GetList(LoadoutLayout::Of(tab).equipped);
}

// The order counts. The popup's answer is handled before a new tap can change the selected item.
// Taps move the cell or slot first, and the two checks then look up what is there. MoveScroll
// comes last because it clears the drag flags that the tap handlers read.
void CXRenderUIEquip::OnTranslate() {
    if (!m_bInitialized) Initialize();
    OnPopUp();
    MoveSelectRectEquipList();
    MoveSelectRect();
    CheckSelectRectEquipList();
    CheckSelectRect();
    MoveScroll();
}

void CXRenderUIEquip::Initialize() {
    m_bInitialized = true;
    // The save must be read before the lists are built, since availability, ownership and the
    // equipped items all come from the current slot.
    CXFileStageSystems::Read();
    InitEquip();
    InitEquipList();
}

void CXRenderUIEquip::InitEquip() {
    for (ShopTab tab : c_ItemTabs) AddItems(CXFileStageSystems::CurSlot(), tab);
    AddLabels(ShopTab::Units, Catalogue::UnitHeading);
    AddLabels(ShopTab::Mechanics, Catalogue::MechanicHeading);
}

void CXRenderUIEquip::InitEquipList() {
    for (ShopTab tab : c_ItemTabs) {
        for (int createID : LoadLoadout(tab)) CXCreateEquipIcon::SetEquipped(createID);
    }
}

void CXRenderUIEquip::Settings(bool writeFile) {
    for (ShopTab tab : c_ItemTabs) {
        const EquipIcons& icons = GetEquipped(tab);
        // The array starts zeroed, so places beyond the equipped icons are stored as 0. Icons
        // beyond its size are not stored.
        Loadout createIDs{};
        for (std::size_t i = 0; i < std::min(icons.size(), createIDs.size()); ++i) createIDs[i] = icons[i]->m_iCreateID;
        StoreLoadout(tab, createIDs);
    }
    // All four tabs have been stored in the slot by now, not just the current one. With false the
    // change stays in memory until something writes the file.
    if (writeFile) CXFileStageSystems::Write();
}

int CXRenderUIEquip::GetSlotCount(ShopTab tab) {
    const TSaveStage& save = CXFileStageSystems::CurSlot();
    switch (tab) {
    // The saved count is capped at the price table's maximum. Skills have no count in the save and
    // get the maximum of 2 straight away.
    case ShopTab::Units: return std::min(save.unitSlots, GetMaxSlots(tab));
    case ShopTab::Mechanics: return std::min(save.mechanicSlots, GetMaxSlots(tab));
    case ShopTab::Heroes: return std::min(save.heroSlots, GetMaxSlots(tab));
    default: return GetMaxSlots(tab);
    }
}

bool CXRenderUIEquip::IsEquipped(int number) {
    // Compares catalogue numbers, not create IDs, so a hero or skill matches at any tier. Two
    // tiers of one unit have different numbers and count as different items.
    return std::ranges::any_of(GetEquipped(m_iCurTab), [&](const auto& icon) { return icon->m_iNumber == number; });
}

bool CXRenderUIEquip::HasFreeSlot() {
    return std::ssize(GetEquipped(m_iCurTab)) < GetSlotCount(m_iCurTab);
}

void CXRenderUIEquip::InsertEquipsList(bool writeFile) {
    const int number = GetCurTab().selection.number;
    // The owned count is one more than the highest owned tier: 2 owned gives tier 1. The lower
    // limit keeps an item with none owned at tier 0.
    const int tier = std::max(CXFileStageSystems::CurSlot().GetOwned(number) - 1, 0);
    // Room on the bar is not checked here, so callers ask HasFreeSlot first. An item that is
    // already equipped is not added twice, but the lists are stored all the same.
    if (!IsEquipped(number)) CXCreateEquipIcon::SetEquipped(Catalogue::ToCreateID(number, tier));
    Settings(writeFile);
}

void CXRenderUIEquip::DeleteEquipsList() {
    EquipIcons& icons = GetEquipped(m_iCurTab);
    // The pick must point at an existing icon, as erasing past the end is undefined.
    // MoveSelectRectEquipList ensures this by calling only for a picked slot that it found within
    // the list.
    icons.erase(icons.begin() + GetCurTab().pick.slot);
    Settings(true);
}
