/*
 * Replaces steps of a model's tick so that the render mode's current player is driven by the
 * stick, while other models keep the base movement. The model in camera focus also hands its
 * position to the controller as the target.
 */
#include "battle/objects/fighter/player.h"

#include "battle/objects/fighter/attack_events.h"
#include "battle/rules/controller.h"
#include "frame/render/render_mode.h"

namespace {

constexpr float c_fSpeedPerStickUnit = 0.4f;
constexpr float c_fSlowestDrive = 2;
constexpr float c_fFastestDrive = 12;
constexpr float c_fFastestDriveAttacking = 10;

}  // namespace

void CXPlayer::Initialize() {
    if (m_iTick == 0) CXModel::Initialize();
}

void CXPlayer::CheckProc() {
    CXModel::CheckProc();
    if (CXRenderMode::Get().m_pFocus == this) CXController::Get().m_vTarget = m_vPos;
}

void CXPlayer::AttackMove() {
    if (CXRenderMode::Get().GetPlayer() == this)
        DriveByStick();
    else
        CXModel::AttackMove();
}

void CXPlayer::OnAttack() {
    RunAttackEvents(*this);
}

void CXPlayer::DriveByStick() {
    if (!IsBasic() && GetMotion() != Motion::Extra3) return;

    const CXController& stick = CXController::Get();
    float speed = stick.m_fJoyLength * c_fSpeedPerStickUnit;
    // A resting stick must skip the clamp, or the model would creep at 2. A length of 3 gives 1.2,
    // raised to 2; a length of 40 gives 16, cut to 12, or to 10 outside the basic motions.
    if (speed != 0) speed = std::clamp(speed, c_fSlowestDrive, IsBasic() ? c_fFastestDrive : c_fFastestDriveAttacking);
    const float angle = ToRadians(stick.m_fJoyAngle);
    m_vVel.x = speed * std::cos(angle);
    m_vVel.z = -speed * std::sin(angle);
}
