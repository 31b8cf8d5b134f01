// How a model looks beyond its sprite: the hit-point bar, the tints and the death fade.
#include "battle/names/sprite_ids.h"
#include "battle/objects/model/model_support.h"
#include "battle/objects/scenery/camera.h"
#include "battle/rules/game_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/render/projection.h"
#include "frame/render/render_2d.h"
#include "frame/render/render_mode.h"
#include "frame/sprite/sprite_store.h"

namespace {

constexpr int c_iStatusTintTicks = 60;
// Measured to either side of the centre, so the lit strip is 300 wide.
constexpr float c_fBuffReach = 150;

// A building shows its bar only once it has lost more than one percent: with 1000 hit points the
// bar appears below 990.
bool HasHitPointBar(const CXModel& model) {
    if (model.IsDeActive() || CXRenderUIScript::IsActive()) return false;
    // The bases and the boss have their bars in the HUD.
    const CXGameManager& game = CXGameManager::Get();
    if (&model == game.GetBase(model.m_iGroup) || &model == game.GetBoss(Side::Enemy)) return false;
    if (model.m_iUnitClass == UnitClass::Building) return model.m_fHP < model.m_fMaxHP * 0.99f;
    return model.IsUnit();
}

// Channels are on a scale of 0 to 255 and may leave it: red at a pulse of 100 gives 255, -20, -20.
// ToUnitRange clamps that afterwards. Blue ignores the pulse and stays steady.
PVRTVec3 StatusColour(TintColour colour, float pulse) {
    switch (colour) {
    case TintColour::Red: return {155 + pulse, 80 - pulse, 80 - pulse};
    case TintColour::Green: return {80 - pulse, 155 + pulse, 80 - pulse};
    case TintColour::Orange: return {125 + pulse, 60 - pulse, 60 - pulse};
    case TintColour::Blue: break;
    }
    return {22, 38, 222};
}

float ToUnitRange(float channel) {
    return std::clamp(channel / 255, 0.0f, 1.0f);
}

}  // namespace

void CXModel::OnRendering() {
    if (!m_bShown) return;
    CXObj::OnRendering();
    DrawHP();
}

void CXModel::DrawHP() {
    if (!HasHitPointBar(*this)) return;

    const bool building = m_iUnitClass == UnitClass::Building;
    const float width = building ? 50 : 40 * m_vScale.x;
    const float height = building ? 8 : 5;
    const float x = m_vPos.x - width / 2;
    const float y = m_vPos.y + (building ? 20 : 10);
    // The two units taken off leave a border of one on either side. A unit of scale 1 with 60 of
    // 100 hit points fills 38 * 0.6 = 22.8. The cap keeps hit points above the maximum from
    // running past the frame.
    const float filled = (width - 2) * std::min(m_fHP / m_fMaxHP, 1.0f);
    const PVRTVec2 fill = m_iGroup == Group::Player ? PVRTVec2{439, 146} : PVRTVec2{476, 419};

    const _MyBitmap* sheet = CVxSprite::GetBitmap(Sprite::GameUI);
    const XRenderDESC atDepth = {.project = true, .colour = {.z = m_vPos.z}};
    CXRender2D::DrawSprite(sheet, x, y, width, height, 439, 120, 82, 7, &atDepth);
    // The filled width is also the width read from the sheet, so the bar is cropped as it empties
    // and not squeezed.
    CXRender2D::DrawSprite(sheet, x + 1, y + 1, filled, height - 2, fill.x, fill.y, filled, 5, &atDepth);
}

// A running tint wins over a new one. Callers may therefore ask on every tick, as OnFlyerCycle
// does, without holding the pulse at its start.
void CXModel::StartStatusTint(TintColour colour) {
    if (m_damageTintTimer.IsRunning()) return;
    m_damageTintTimer.Start();
    m_eDamageTint = colour;
}

void CXModel::MoveDamagedTick() {
    if (!m_damageTintTimer.IsRunning()) return;

    const int count = m_damageTintTimer.Count();
    // The pulse climbs for ten counts and falls for ten: count 5 gives 50, count 10 gives 100,
    // count 15 gives 50 again.
    const int rise = count % 10 * 10;
    const PVRTVec3 colour = StatusColour(m_eDamageTint, count % 20 > 9 ? 100 - rise : rise);
    m_tint = {Blend::Tinted, {ToUnitRange(colour.x), ToUnitRange(colour.y), ToUnitRange(colour.z)}, m_tint.alpha};
    if (m_damageTintTimer.Advance(c_iStatusTintTicks)) m_tint = {};
}

// Lights up the units that an armed haste or cloaking skill would reach.
void CXModel::MoveSkillsUI() {
    const CXRenderUIinGame& hud = CXRenderUIinGame::Get();
    if (hud.m_iSkillRange == 0) {
        m_tint.mode = 0;
        return;
    }
    // The test is a range, so the skill numbers from Haste1 to Cloaking3 must stay together with
    // no other skill between them.
    const bool buffArmed = hud.m_iSkillArmed >= Skill::Haste1 && hud.m_iSkillArmed <= Skill::Cloaking3;
    if (!buffArmed || m_iGroup != Group::Player || IsDeActive()) return;

    const float centre = CXRenderMode::Get().m_pCamera->m_vPos.x + CXGeometry::PROJ_AXIS_X;
    m_tint = std::abs(m_vPos.x - centre) <= c_fBuffReach ? Tint{Blend::Tinted, {0, 0.5f, 1}} : Tint{};
}

// Zero stands for not fading. OnDownMotion calls this repeatedly while the body lies there, and
// only the first call sets the start.
void CXModel::StartFade() {
    if (m_iReleaseTick == 0) m_iReleaseTick = m_iTick;
}

void CXModel::OnReleaseTick() {
    const int elapsed = m_iTick - m_iReleaseTick;
    if (m_iReleaseTick == 0 || elapsed <= 0) return;

    if (m_desc.blendOverride == Blend::Additive) {
        // Alpha loses 17 a tick and reaches 0 at 15 elapsed ticks. The model is destroyed on the
        // 16th, when the value first turns negative.
        const int alpha = 255 - 17 * elapsed;
        m_desc.alpha = std::max(alpha, 0);
        if (alpha < 0) SendDestroy();
        return;
    }
    // Other models step down through the opacity levels, one number lower each tick. The level
    // shown is held at Clear, and the model goes once the computed level drops below it.
    const int level = Blend::Opacity(14 - elapsed);
    m_desc.blendOverride = std::max(level, Blend::Clear);
    if (level < Blend::Clear) SendDestroy();
}
