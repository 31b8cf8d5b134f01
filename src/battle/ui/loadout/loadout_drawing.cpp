// The panel's picture: highlights beneath, then the grid, the scroll knob and the equipped bar.
#include <algorithm>

#include "battle/ui/loadout/loadout_layout.h"
#include "battle/ui/loadout/loadout_panel.h"
#include "battle/ui/loadout/shop_sheet.h"
#include "frame/render/render_2d.h"
#include "frame/save/save_files.h"
#include "frame/sprite/sprite_store.h"

namespace {

constexpr int c_iFullBlinkFrames = 20;
constexpr int c_iDuplicateBlinkFrames = 10;
constexpr float c_fSkillRowX = 130;

// The square is 40 pixels wide and reaches 20 to each side of the centre.
void DrawHighlight(PVRTVec2 centre, PVRTVec3 colour) {
    CXRender2D::DrawRect(centre.x - 20, centre.y - 20, 40, 40, colour, Fill::Add);
}

void DrawSkillRow(int sheet, const CXEquipIcon& skill) {
    // The owned tier count doubles as the sprite frame. Once it reaches Catalogue::Tiers there is
    // nothing left to upgrade, so the row gets no button.
    const int level = CXFileStageSystems::CurSlot().GetOwned(skill.m_iNumber);
    const float y = skill.m_vPos.y;
    CXRender2D::Draw(sheet, c_fSkillRowX, y - 26, {.motion = LoadoutMotion::SkillRow, .frame = level});
    if (level >= Catalogue::Tiers) return;
    CXRender2D::Draw(sheet, 315, y,
                     skill.m_bLocked ? SpriteStyle{.motion = LoadoutMotion::UpgradeLocked, .frame = 1}
                                     : SpriteStyle{.motion = LoadoutMotion::UpgradeButton});
}

}  // namespace

void CXRenderUIEquip::StartBlink(int item) {
    // A running blink is neither restarted nor redirected to another item. The counter is 0 at
    // rest, and any other value means a blink is under way.
    if (m_iBlink != 0) return;
    m_iBlink = 1;
    m_iBlinkItem = item;
}

void CXRenderUIEquip::MoveBlink() {
    const int length = m_iBlinkItem == 0 ? c_iFullBlinkFrames : c_iDuplicateBlinkFrames;
    // The counter advances once per drawn frame, before anything is drawn, so a blink started at 1
    // first shows at 2. A duplicate blink ends when the counter would reach 11, the slots-full
    // blink at 21.
    if (m_iBlink != 0 && ++m_iBlink > length) StopBlink();
}

void CXRenderUIEquip::OnRender2D() {
    MoveBlink();
    DrawHighlights();
    DrawOwnedGrid();
    DrawScrollKnob();
    DrawEquippedBar();
    // The skills tab marks its selected row with this frame in place of the square from
    // DrawHighlights. It is hidden while a slot on the bar is picked, since the pick then replaces
    // the grid selection.
    if (m_iCurTab == ShopTab::Skills && !GetCurTab().pick.IsSet()) {
        const float y = LoadoutLayout::CellIcon(m_iCurTab, GetCurTab().selection.cell).y;
        CXRender2D::Draw(m_iRenderID[PanelSheet], c_fSkillRowX, y - 27, {.motion = LoadoutMotion::SkillSelection});
    }
    DrawFullSign();
}

void CXRenderUIEquip::DrawHighlights() {
    const EquipIcons& equipped = GetEquipped(m_iCurTab);
    for (int slot = 0; slot < std::ssize(equipped); ++slot) {
        // Odd counts light the slot and even counts leave it dark. A duplicate blink is drawn at
        // counts 2 to 10, which gives four flashes, at 3, 5, 7 and 9.
        if (m_iBlink % 2 == 1 && equipped[slot]->m_iNumber == m_iBlinkItem) {
            DrawHighlight(LoadoutLayout::SlotIcon(slot), {255, 255, 255});
        }
    }

    const LoadoutTab& tab = GetCurTab();
    const PVRTVec3 colour = LoadoutLayout::Of(m_iCurTab).highlight;
    if (tab.pick.IsSet()) {
        DrawHighlight(LoadoutLayout::SlotIcon(tab.pick.slot), colour);
    } else if (m_iCurTab == ShopTab::Units || m_iCurTab == ShopTab::Mechanics) {
        DrawHighlight(LoadoutLayout::CellIcon(m_iCurTab, tab.selection.cell), colour);
    }
}

void CXRenderUIEquip::DrawOwnedGrid() {
    if (!LoadoutLayout::Of(m_iCurTab).takesTaps) return;
    for (const auto& icon : GetOwned(m_iCurTab)) {
        // The scroll offset goes into a copy because the stored position must stay unscrolled.
        // CheckSelectRect adds the offset itself, and a changed original would drift further with
        // every frame.
        CXEquipIcon scrolled = *icon;
        if (scrolled.m_bScrolls) scrolled.m_vPos.y += GetCurTab().scroll;
        // Rows are dropped whole, not clipped. The first unit row stands at 106, so one step of
        // -40 puts it at 66, outside the visible range of 100 to 230.
        if (!LoadoutLayout::IsRowVisible(scrolled.m_vPos.y)) continue;

        if (m_iCurTab == ShopTab::Skills) DrawSkillRow(m_iRenderID[PanelSheet], scrolled);
        scrolled.OnRender2D();
        scrolled.DrawMask();
        scrolled.DrawLock();
        scrolled.DrawFood();
    }
}

void CXRenderUIEquip::DrawScrollKnob() {
    const LoadoutLayout::Grid& grid = LoadoutLayout::Of(m_iCurTab);
    // Without hidden rows there is nothing to scroll. That holds for the mechanics, whose four
    // rows are all visible, and for tabs that take no taps.
    if (grid.HiddenRows() == 0) return;
    CXRender2D::DrawSprite(CVxSprite::GetBitmap(m_iRenderID[KnobSheet]), LoadoutLayout::KnobX - 8,
                           GetCurTab().knobY - grid.rowHeight / 2, 16, grid.rowHeight, 0, 0, 12, 50);
}

void CXRenderUIEquip::DrawEquippedBar() {
    int slot = 0;
    for (const auto& icon : GetEquipped(m_iCurTab)) {
        const PVRTVec2 place = LoadoutLayout::SlotIcon(slot++);
        // Places are set again on each draw from the order in the list, so the icons behind a
        // removed one close the gap without further work.
        icon->m_vPos = {place.x, place.y, 0};
        icon->m_vScale = {1, 1, 1};
        icon->OnRender2D();
        icon->DrawFood();
    }
}

void CXRenderUIEquip::DrawFullSign() const {
    if (m_iBlink == 0 || m_iBlinkItem != 0) return;
    // The opacity climbs from 6 at count 2 to 14 at count 10, then falls by one per frame to 4 at
    // count 20. The 24 belongs with c_iFullBlinkFrames: a longer blink would run the value down
    // towards zero.
    const int opacity = m_iBlink <= 9 ? m_iBlink + 4 : 24 - m_iBlink;
    CXRender2D::Draw(
        m_iRenderID[PanelSheet], 95, 267,
        {.motion = LoadoutMotion::SlotFrame, .frame = c_iSlotsFullFrame, .blend = Blend::Opacity(opacity)});
}
