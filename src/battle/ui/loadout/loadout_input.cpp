// Touches on the panel. A first tap chooses a cell or a slot, and a second tap on it acts.
#include <algorithm>

#include "battle/ui/loadout/loadout_layout.h"
#include "battle/ui/loadout/loadout_panel.h"
#include "battle/ui/loadout/prices.h"
#include "battle/ui/loadout/purchase.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/audio/music.h"
#include "frame/geometry/collision.h"
#include "frame/save/save_files.h"

namespace {

// In pixels between two touch positions; smaller movements do not count as a drag.
constexpr float c_fDragThreshold = 2;

bool IsInputFree() {
    return !CXRenderUIScript::IsActive() && !IsModalPanelShown();
}

int FindTappedCell(ShopTab tab) {
    const LoadoutLayout::Grid& grid = LoadoutLayout::Of(tab);
    if (!grid.takesTaps || !LoadoutLayout::GridArea.IsHit(Touch::Ended)) return -1;
    for (int row = 0; row < grid.visibleRows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            // Rows are three cells apart even on the skills tab, which has one column, so its
            // third row is cell 6. CellIcon relies on the same numbering.
            const int cell = LoadoutLayout::CellsPerRow * row + column;
            if (LoadoutLayout::Cell(tab, cell).IsHit(Touch::Ended)) return cell;
        }
    }
    return -1;
}

// The icon's place is the one it has scrolled to.
bool IsIconInCell(ShopTab tab, PVRTVec2 icon, int cell) {
    // Heroes lie side by side, so their view is a band in x; the other tabs scroll vertically and
    // are judged by height.
    const bool inView = tab == ShopTab::Heroes ? icon.x >= 153 && icon.x <= 200 : LoadoutLayout::IsRowVisible(icon.y);
    const PVRTVec4 box = tab == ShopTab::Skills ? PVRTVec4{icon.x - 50, icon.y - 50, 115, 60}
                                                : PVRTVec4{icon.x - 17.5f, icon.y - 17.5f, 35, 35};
    const PVRTVec2 centre = LoadoutLayout::CellIcon(tab, cell);
    // A 35-pixel icon and the 30-pixel square in the cell meet only when their centres are less
    // than 32.5 apart on both axes. Unit and mechanic cells are 47 by 40 apart, so an icon resting
    // in a neighbouring cell does not match.
    return inView && CXCollision::IsRect2D(box, {centre.x - 15, centre.y - 15, 30, 30});
}

}  // namespace

bool CXRenderUIEquip::IsTakingTaps() {
    // Letting go after a drag also reports Touch::Ended. The drag flags keep that from counting as
    // a tap, which works because MoveScroll clears them only after the tap handlers have run.
    return IsInputFree() && !GetCurTab().draggingGrid && !GetCurTab().draggingBar;
}

void CXRenderUIEquip::MoveSelectRect() {
    const int cell = IsTakingTaps() ? FindTappedCell(m_iCurTab) : -1;
    if (cell < 0) return;

    LoadoutTab& tab = GetCurTab();
    // This must be worked out before the selection and the pick are overwritten. While a slot on
    // the bar is picked, a tap on the old cell only brings the selection back to the grid.
    const bool again = cell == tab.selection.cell && !tab.pick.IsSet();
    tab.selection.cell = cell;
    tab.pick = {};
    if (again) OnTapSelectedCell();
}

void CXRenderUIEquip::OnTapSelectedCell() {
    // The number and state are those found by an earlier CheckSelectRect, as the tap is handled
    // before that check runs in the frame.
    const auto [cell, number, state] = GetCurTab().selection;
    if (state == ItemState::Locked) return;
    if (state == ItemState::NotOwned) return OnPopUpBuy();

    const int level = CXFileStageSystems::CurSlot().GetOwned(number);
    // Only an owned skill gets this far. Its owned count is also the index of the next tier's
    // price, so a skill with 1 tier owned is quoted tier 1. A tap elsewhere on the row goes on to
    // equip it.
    if (Catalogue::IsSkill(number) && level < Catalogue::Tiers &&
        LoadoutLayout::SkillUpgradeButton(cell).IsHit(Touch::Ended)) {
        AskToPay(PopUpID::Buy, "UPGRADE", "Would you like to upgrade |this skill?", GetItemPrice(number, level));
        CXMusic::SetWave("cursor03");
    } else if (IsEquipped(number)) {
        StartBlink(number);
    } else if (HasFreeSlot()) {
        CXMusic::SetWave("cursor11");
        InsertEquipsList(true);
    } else {
        CXMusic::SetWave("cursor07");
        StartFullBlink();
    }
}

void CXRenderUIEquip::CheckSelectRect() {
    LoadoutTab& tab = GetCurTab();
    for (const auto& icon : GetOwned(m_iCurTab)) {
        // When no icon matches, the loop ends without touching the selection, so the last number
        // and state found remain.
        if (!IsIconInCell(m_iCurTab, {icon->m_vPos.x, icon->m_vPos.y + tab.scroll}, tab.selection.cell)) continue;
        tab.selection.number = icon->m_iNumber;
        // The order of the tests matters: AddItems can leave an owned skill both enabled and
        // locked, and it has to count as owned.
        tab.selection.state = icon->m_bEnable   ? ItemState::Owned
                              : icon->m_bLocked ? ItemState::Locked
                                                : ItemState::NotOwned;
        return;
    }
}

void CXRenderUIEquip::MoveSelectRectEquipList() {
    if (!IsTakingTaps()) return;
    EquippedPick& pick = GetCurTab().pick;
    for (int slot = 0; slot < std::ssize(GetEquipped(m_iCurTab)); ++slot) {
        if (!LoadoutLayout::Slot(slot).IsHit(Touch::Ended)) continue;
        // The second tap on a picked slot removes its icon. The pick stays on that slot, and
        // CheckSelectRectEquipList then settles it on whatever icon moved there.
        if (slot == pick.slot) {
            CXMusic::SetWave("cursor12");
            DeleteEquipsList();
        }
        pick.slot = slot;
        return;
    }
}

void CXRenderUIEquip::CheckSelectRectEquipList() {
    const EquipIcons& icons = GetEquipped(m_iCurTab);
    EquippedPick& pick = GetCurTab().pick;
    // The list may have shrunk since the pick was made. Removing the last of three icons moves the
    // pick from slot 2 to 1; an emptied list gives -1, which unsets it and hands the selection
    // back to the grid.
    pick.slot = std::min(pick.slot, static_cast<int>(icons.size()) - 1);
    pick.number = pick.IsSet() ? icons[pick.slot]->m_iNumber : 0;
}

void CXRenderUIEquip::MoveScroll() {
    if (LoadoutLayout::Of(m_iCurTab).takesTaps && IsInputFree()) MoveScrollWnd();
    // A drag also ends when it is let go under a panel, or on another tab.
    if (CXSystemDevice::Get().FindTouch(Touch::Ended)) {
        for (LoadoutTab& tab : m_Tabs) tab.draggingGrid = tab.draggingBar = false;
    }
    CheckScrollBar();
}

void CXRenderUIEquip::MoveScrollWnd() {
    const LoadoutLayout::Grid& grid = LoadoutLayout::Of(m_iCurTab);
    LoadoutTab& tab = GetCurTab();
    XTouchControl touch;

    if (LoadoutLayout::GridArea.IsHit(Touch::Moved, &touch)) {
        const float moved = touch.position.y - touch.previous.y;
        if (std::abs(moved) > c_fDragThreshold) {
            tab.draggingGrid = true;
            // Each movement over the threshold scrolls one whole row, however long it is, so rows
            // stay aligned with the cells. A move of -5 on the units tab adds -40. CheckScrollBar
            // limits the result afterwards.
            tab.scroll += std::copysign(grid.rowHeight, moved);
        }
    }

    if (LoadoutLayout::ScrollBar.IsHit(Touch::Began | Touch::Moved, &touch)) {
        tab.draggingBar = true;
        // The track is split into one segment per possible scroll position. Units hide 3 rows, so
        // a segment is 162 / 4 + 1 = 41 pixels, in whole numbers. A touch at 170 gives (170 - 84)
        // / 41, rounded down to 2, and a scroll of -80.
        const int segmentHeight = LoadoutLayout::TrackTravel / (grid.HiddenRows() + 1) + 1;
        const float segment = std::floor((touch.position.y - LoadoutLayout::TrackTop) / segmentHeight);
        tab.scroll = -segment * grid.rowHeight;
        tab.knobY = touch.position.y;
    }
}

void CXRenderUIEquip::CheckScrollBar() {
    using namespace LoadoutLayout;
    const Grid& grid = Of(m_iCurTab);
    LoadoutTab& tab = GetCurTab();
    // The scroll runs from 0 at the top down to one row height per hidden row, which is -120 for
    // units. MoveScrollWnd may overshoot either end and relies on this.
    tab.scroll = std::clamp(tab.scroll, -grid.rowHeight * grid.HiddenRows(), 0.0f);
    if (!tab.draggingBar) {
        // During a bar drag the knob follows the finger; otherwise its place comes from the
        // scroll. For units at -80 that is 84 + 80 * 162 / 40 / 3 = 192. The maximum with 1 avoids
        // dividing by zero on tabs without hidden rows.
        tab.knobY = TrackTop - tab.scroll * TrackTravel / grid.rowHeight / std::max(grid.HiddenRows(), 1);
    }
    // Half a row is kept free at both ends so that the knob, drawn one row high, stays on the
    // track. With 40-pixel rows its centre runs from 104 to 228.
    tab.knobY = std::clamp(tab.knobY, TrackTop + grid.rowHeight / 2, TrackBottom - grid.rowHeight / 2);
}
