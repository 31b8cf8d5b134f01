/*
 * Gives one icon its charging, its availability and its drawing. Charging counts frames against
 * the item's cost data and adds to m_iCharge. The drawing is split into face, shade, lock and
 * corner number, which the flags m_bEnable, m_bBlank and m_bLocked switch on or off, so that the
 * caller can layer them.
 */
#include "battle/ui/loadout/equip_icon.h"

#include <algorithm>
#include <string>

#include "battle/names/create_ids.h"
#include "battle/objects/model/model.h"
#include "battle/rules/build_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/loadout/loadout_panel.h"
#include "battle/ui/loadout/shop_sheet.h"
#include "frame/render/render_2d.h"
#include "frame/text/draw_font.h"

namespace {

bool NeedsFactory(int createID) {
    return createID == Building::Annex1 || createID == Building::Annex3 || createID == Building::EnemyAnnex1 ||
           createID == Building::EnemyAnnex3;
}

bool HasFactory(int side) {
    const int factory = side == Side::Player ? Building::Factory : Building::EnemyFactory;
    // Looks through the models of that side for one with the factory's create ID.
    return std::ranges::any_of(CXObjManager::Models(side),
                               [&](const CXModel* model) { return model->m_iCreateID == factory; });
}

// The food that the item costs in battle, or a skill's level.
std::optional<int> GetCornerNumber(const CXEquipIcon& icon) {
    switch (icon.m_eList) {
    case EquipList::OwnedUnits:
    case EquipList::OwnedMechanics:
    case EquipList::OwnedHeroes:
    case EquipList::Units:
    case EquipList::Mechanics:
    case EquipList::Heroes:
        // The price is looked up for the player's side; an item without a cost entry shows no
        // number.
        if (const XAbilityIconEquipList* cost = FindUnitCost(Side::Player, icon.m_iCreateID)) return cost->foodCost;
        return {};
    case EquipList::Buildings: return GetBuildingPrice(icon.m_iCreateID);
    // Tiers run from 0 to 2, the levels shown from 1 to 3.
    case EquipList::Skills: return Catalogue::TierOfCreateID(icon.m_iCreateID) + 1;
    default: return {};
    }
}

void DrawOnIcon(const CXEquipIcon& icon, int spriteID, int motion, int frame, int blend = Blend::Normal) {
    CXRender2D::Draw(spriteID, icon.m_vPos.x, icon.m_vPos.y,
                     {.motion = motion, .frame = frame, .stretch = {icon.m_vScale.x, icon.m_vScale.y}, .blend = blend});
}

int GetPanelSheet() {
    return CXRenderUIEquip::Get().GetRenderID(CXRenderUIEquip::PanelSheet);
}

}  // namespace

void CXEquipIcon::MoveAbilityIconEquipList() {
    // Without supply the frame counter stops as well, so charging resumes where it left off.
    if (!m_Cost || !CXBuildManagerinGame::Get().IsEnableCreateEquipList(this, Resource::Supply)) return;
    // At least 1, because it is a divisor below.
    const int framesPerStep = std::max(m_Cost->framesPerStep, 1);
    // Frame 0 adds nothing. With 40 frames per step, the first step comes on the 41st call and the
    // next 40 calls later.
    if (m_iChargeFrame != 0 && m_iChargeFrame % framesPerStep == 0) m_iCharge += m_Cost->chargeStep;
    ++m_iChargeFrame;
}

void CXEquipIcon::SetEnableBuildOrder(int side) {
    // This only ever disables: an icon that is already off stays off, even once a factory stands.
    if (!m_bEnable || !NeedsFactory(m_iCreateID) || HasFactory(side)) return;
    m_iColumn = 1;
    m_bEnable = false;
}

void CXEquipIcon::OnRender2D() const {
    if (m_bBackground) DrawOnIcon(*this, GetPanelSheet(), LoadoutMotion::IconBackground, 0);
    DrawOnIcon(*this, m_iSpriteID, m_iRow, m_iColumn);
}

void CXEquipIcon::DrawMask() const {
    // Shade and lock exclude each other through m_bLocked, and an enabled icon gets neither.
    if (m_bEnable || m_bBlank || m_bLocked) return;
    DrawOnIcon(*this, GetPanelSheet(), LoadoutMotion::IconCover, c_iShadeFrame, Blend::Opacity(9));
}

void CXEquipIcon::DrawLock() const {
    if (m_bEnable || m_bBlank || !m_bLocked) return;
    DrawOnIcon(*this, GetPanelSheet(), LoadoutMotion::IconCover, c_iLockFrame, Blend::Opacity(14));
}

void CXEquipIcon::DrawFood() const {
    if (m_bBlank || m_bLocked) return;
    const std::optional<int> number = GetCornerNumber(*this);
    if (!number) return;
    // Relies on the order of EquipList: the lists up to OwnedSkills get the smaller digits.
    const float scale = m_eList <= EquipList::OwnedSkills ? 80 : 100;
    CDrawFont::m_XFont_002.DrawString(
        std::to_string(*number), m_vPos.x + 19, m_vPos.y + 9,
        {.align = Align::Right, .scale = scale, .tint = Blend::Tinted, .colour = m_vTint});
}
