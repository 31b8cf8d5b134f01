/*
 * Holds the touch test, the cool-down step and the drawing of plate and shade for HUD icons.
 * CoolDown advances an icon's charge, and the two drawing functions read that charge to choose the
 * plate's frame and the height of the shade. The functions keep nothing themselves; what lasts is
 * in the icon.
 */
#include "battle/ui/hud/hud_icons.h"

#include "battle/names/sprite_ids.h"
#include "battle/ui/hud/hud_sheet.h"
#include "battle/ui/loadout/loadout_panel.h"
#include "frame/geometry/collision.h"
#include "frame/render/render_2d.h"

namespace {

// Blank and disabled icons are settled first, so a press never shows on them. The flash covers the
// last two points of charge before full.
int GetButtonFrame(const CXEquipIcon& icon, bool pressed) {
    if (icon.m_bBlank) return IconButtonFrame::Empty;
    if (!icon.m_bEnable) return icon.m_bLocked ? IconButtonFrame::Locked : IconButtonFrame::Empty;
    const bool almostCharged = icon.m_iCharge >= CXEquipIcon::c_iFullCharge - 2 && !icon.IsCharged();
    return pressed || almostCharged ? IconButtonFrame::Pressed : IconButtonFrame::Up;
}

}  // namespace

EquipIcons& GetIcons(EquipList list) {
    return CXRenderUIEquip::Get().GetList(list);
}

// The icon's position is its centre, so half the size is taken off to reach the corner.
bool IsIconAt(const CXEquipIcon& icon, float size, PVRTVec2 touch) {
    return CXCollision::IsRect2D(icon.m_vPos.x - size / 2, icon.m_vPos.y - size / 2, size, size, touch.x, touch.y, 2,
                                 2);
}

void CoolDown(CXEquipIcon& icon) {
    icon.MoveAbilityIconEquipList();
    // A step may overshoot; the cap comes before the face is chosen and keeps the shade's height
    // from turning negative.
    icon.m_iCharge = std::min(icon.m_iCharge, CXEquipIcon::c_iFullCharge);
    icon.m_iColumn = icon.IsCharged() ? FaceFrame::Ready : FaceFrame::Cooling;
}

void DrawIconButton(const CXEquipIcon& icon, PVRTVec2 corner, float scale, bool pressed) {
    CXRender2D::Draw(Sprite::GameUI, corner,
                     {.motion = HudMotion::IconButton, .frame = GetButtonFrame(icon, pressed), .scale = scale});
}

// The shade keeps its lower edge while its top moves down: at half charge on a 38 high icon, the
// upper 19 are clear and the lower 19 shaded.
void DrawCoolingShade(const CXEquipIcon& icon, PVRTVec2 corner, PVRTVec2 size, int fill) {
    if (!icon.m_bEnable || icon.IsCharged()) return;
    const float cleared = size.y * icon.m_iCharge / CXEquipIcon::c_iFullCharge;
    CXRender2D::DrawRect(corner.x, corner.y + cleared, size.x, size.y - cleared, {180, 190, 240}, fill);
}
