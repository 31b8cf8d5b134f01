/*
 * Runs the life of one effect. In a tick, OnTransform takes the kind's own step, adds the velocity
 * and then follows the owner, while OnAnimation steps the frames and the timed fade. OnRendering
 * draws what m_bDrawn allows. The Destroy message ends the effect: it first leaves the follow-ups
 * and then drops the links to the owner and the life link, since a follow-up may still need them.
 * What differs between kinds is picked by create ID.
 */
#include "battle/objects/effect/effect.h"

#include <string>

#include "battle/names/create_ids.h"
#include "battle/objects/building/building.h"
#include "battle/objects/effect/spawn_fx.h"
#include "battle/objects/fade.h"
#include "battle/objects/scenery/terrain.h"
#include "battle/rules/object_manager.h"
#include "frame/render/render_mode.h"
#include "frame/text/draw_font.h"

namespace {

bool IsUnderConstruction(const CXObj* object) {
    const auto* building = dynamic_cast<const CXBuilding*>(object);
    // A null object or one that is no building counts as not under construction, because the cast
    // gives null for both. The base is left out, so its reflection is drawn whatever its building
    // state.
    return building && building->m_iCreateID != Building::Base && !building->IsBuilt();
}

void DrawFloatingText(const MyFont& font, const char* text, PVRTVec3 at, float percent, bool gold) {
    TextStyle style = {.align = Align::Centre, .scale = percent, .lineSpacing = 4, .project = true, .depth = at.z};
    if (gold) {
        style.tint = Blend::Tinted;
        style.colour = {1, 1, 0};
    }
    font.DrawString(text, at.x, at.y, style);
}

}  // namespace

void CXFx::Follow(CXObj* owner, PVRTVec3 offset) {
    m_pOwner = owner;
    m_vOwnerOffset = offset;
}

void CXFx::FollowOnGround(CXObj* owner) {
    Follow(owner, {0, 0, 0.1f});
    m_vFixedPosition = {0, c_fGroundY, 0};
}

void CXFx::OnTransform() {
    // Taken before the kind's step, which may write the blend level itself, as a ripple or a
    // nuclear target does.
    if (m_iTick == 0) StartFadeBase();
    MoveSkillIcon();
    // The rest of the tick still runs after this, so the steps below test their links before they
    // use them.
    if (IsLost(m_pOwner) || IsLost(m_pLifeLink)) SendDestroy();
    if (!OnKindStep()) return;
    OnHeroAppearSceneFx();
    OnSpecifyID();
    m_vPos += m_vVel;
    // Following sets the whole position, so the velocity added above moves only effects without an
    // owner.
    if (m_pOwner) FollowOwner();
    CheckProc();
}

void CXFx::StartFadeBase() {
    switch (m_desc.blendOverride) {
    case Blend::Additive: m_iFadeBase = m_desc.alpha; break;
    case Blend::Normal: m_iFadeBase = c_iStrongestLevel; break;
    default: m_iFadeBase = m_desc.blendOverride; break;
    }
}

void CXFx::FollowOwner() {
    if (m_bOwnerFacing) SetMirrored(m_pOwner->IsMirrored());
    m_vPos = m_pOwner->Ahead(m_vOwnerOffset);
    // Zero means that the coordinate is free, so a coordinate can't be pinned to 0 itself.
    if (m_vFixedPosition.x != 0) m_vPos.x = m_vFixedPosition.x;
    if (m_vFixedPosition.y != 0) m_vPos.y = m_vFixedPosition.y;
    if (m_vFixedPosition.z != 0) m_vPos.z = m_vFixedPosition.z;
}

// The markers of an armed skill stay in the middle of the screen.
void CXFx::CheckProc() {
    // Called last in the tick so that the screen position wins over the one taken from the owner.
    switch (m_iCreateID) {
    case Fx::ArmNuclear:
    case Fx::ArmFence:
    case Fx::ArmHaste:
    case Fx::ArmCloaking:
    case Fx::ArmMine:
    case Fx::ArmHelicopter: m_vPos.x = GetScreenMiddleX(); break;
    case Fx::MineMarker: m_vPos.x = GetScreenMiddleX() + m_vOwnerOffset.x; break;
    }
}

void CXFx::OnAnimation() {
    CXObj::OnAnimation();
    OnReleaseTick();
    // The call stands first so that the frame wraps or holds even when the effect isn't to end at
    // its last frame.
    if (LoopOrHoldFrame(*this, m_bLoop) && m_bEndAtLastFrame) SendDestroy();
}

void CXFx::OnReleaseTick() {
    if (m_iLife == 0 || m_iTick < m_iLife) return;
    // The fade counts from its own start: with m_iLife 30, tick 34 is step 4.
    if (StepFade(m_desc, m_iFadeBase, m_iTick - m_iLife)) SendDestroy();
    if (!m_bFadeBlend) m_desc.blendOverride = Blend::Normal;
}

void CXFx::OnRendering() {
    if (!m_bDrawn) return;
    if (m_iCreateID == Fx::Reflection && IsUnderConstruction(m_pOwner)) return;
    CXObj::OnRendering();
    OnDrawFont();
}

void CXFx::OnDrawFont() {
    if (m_iCreateID != Fx::SupplyCrate && m_iCreateID != Fx::GoldNumber) return;

    const std::string amount = '+' + std::to_string(m_iAmount);
    if (m_iCreateID == Fx::SupplyCrate) {
        DrawFloatingText(CDrawFont::m_XFont_003, amount.c_str(), m_vPos + PVRTVec3{0, -45, 0}, 150, false);
    } else {
        DrawFloatingText(CDrawFont::m_XFont_003, amount.c_str(), m_vPos, 150, true);
        DrawFloatingText(CDrawFont::m_XFont_004, "GOLD", m_vPos + PVRTVec3{11, 35, 0}, 100, true);
    }
}

void CXFx::OnSendMessage(Message message, CXObj* other) {
    if (message != Message::Destroy) return;

    if (m_iCreateID == Fx::Ruin) {
        // Plots keep a pointer to the ruin on them, which must not outlive it.
        for (CXTerrain* plot : CXObjManager::Get().m_listObj[Group::Terrain].As<CXTerrain>()) {
            if (plot->m_pRuin == this) plot->m_pRuin = nullptr;
        }
    }
    DestructException();
    m_pOwner = nullptr;
    m_pLifeLink = nullptr;
    CXObj::OnSendMessage(message, other);
}
