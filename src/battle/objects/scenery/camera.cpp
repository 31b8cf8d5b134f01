/*
 * Moves the centre of the battle view once per tick. OnTransform clears the velocity, then either
 * jumps to the focus of a running scene or applies the swipe and the shake, and clamps the
 * position last, so each of these ends inside the field. The controller receives the clamped point
 * as its target, and only while the camera holds the render focus.
 */
#include "battle/objects/scenery/camera.h"

#include "battle/names/create_ids.h"
#include "battle/names/groups.h"
#include "battle/rules/controller.h"
#include "battle/rules/game_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/game_state.h"
#include "frame/render/render_mode.h"

namespace {

constexpr float c_fLeftmost = 90;
constexpr float c_fRightmost = 1710;
constexpr float c_fRightmostInShortField = 1000;
constexpr float c_fPlotWidth = 128;
constexpr float c_fNearest = 200;
constexpr float c_fFarthest = 600;
constexpr float c_fSlowestPan = 8;
constexpr int c_iShakeTicks = 10;
constexpr float c_fJolt = 15;

float GetModeLimit() {
    if (CXGameMode::HasEndlessWaves() || CXGameMode::Is(GameMode::Boss)) return c_fRightmostInShortField;

    const CXObj* boss = CXGameMode::Is(GameMode::BossScene2) ? CXGameManager::Get().GetBoss(Side::Enemy) : nullptr;
    // The boss itself is the right limit here: with it at x 900 the view stops at 900.
    if (boss && boss->m_iCreateID == Boss::Colossus) return std::clamp(boss->m_vPos.x, 100.0f, c_fRightmost);
    return c_fRightmost;
}

}  // namespace

void CXCamera::OnTransform() {
    m_vVel = {};
    OnInterfaceController();
    m_vPos += m_vVel;
    KeepInBounds();
    if (CXRenderMode::Get().m_pFocus == this) CXController::Get().m_vTarget = m_vPos;
}

void CXCamera::SetCamPos() {
    m_vPos.y = c_fGroundY;
    m_vPos.z = c_fNearest;
}

void CXCamera::SetCrash() {
    m_shake.StartIfIdle();
}

bool CXCamera::IsSceneScript() {
    if (!CXRenderUIScript::IsActive()) return false;
    m_vPos = CXRenderUIScript::Get().m_vFocus;
    return true;
}

void CXCamera::OnInterfaceController() {
    // A scene or a finished stage skips both pan and shake. The velocity was cleared before, so
    // nothing shifts the scene's focus afterwards except the clamping.
    if (IsSceneScript() || CXRenderUIinGame::Get().IsGameStageEnd()) return;
    if (m_vKeyVelocity.Length() > c_fSlowestPan) m_vVel = m_vKeyVelocity;
    OnMoveCrash();
}

void CXCamera::OnMoveCrash() {
    if (m_shake.Advance(c_iShakeTicks)) SetCamPos();
    if (!m_shake.IsRunning()) return;

    const float jolt = m_shake.Count() % 2 == 0 ? c_fJolt : -c_fJolt;
    m_vPos.x += jolt;
    // Since y points down, a jolt of 15 from the ground line is clamped back to 230, while -15
    // lifts the view to 215.
    m_vPos.y = std::clamp(m_vPos.y + jolt, c_fGroundY - 20, c_fGroundY);
}

void CXCamera::KeepInBounds() {
    const float cutOff = c_fPlotWidth * static_cast<float>(CXRenderUIinGame::Get().m_iBuildRange);
    // A build range of 2 cuts 256 off both ends, leaving 346 to 1454. The upper limits are applied
    // after the lower one, so a mode limit of 300 would win over 346.
    m_vPos.x = std::min({std::max(m_vPos.x, c_fLeftmost + cutOff), c_fRightmost - cutOff, GetModeLimit()});
    m_vPos.z = std::clamp(m_vPos.z, c_fNearest, c_fFarthest);
}
