// A shot's tick: its dynamics, the ground and the end of its life.
#include "battle/objects/shot/shot.h"

#include <utility>

#include "battle/objects/effect/spawn_fx.h"
#include "battle/objects/fade.h"
#include "battle/objects/model/model_support.h"
#include "frame/geometry/transform.h"

namespace {

constexpr float c_fFarthestDepth = 800;
constexpr float c_fSteepestArc = 280;  // degrees
constexpr int c_iHitFlashTicks = 5;

void Grow(float& size, float fullSize) {
    float step = 0;
    CXTransform::Delta(size, step, fullSize, 0.05f);
    size += step;
}

}  // namespace

void CXShoot::SetAttackCollideBase() {
    // Centred on x, so the box covers the same span whichever way the shot faces: at width 20 it
    // runs from 10 left to 10 right.
    m_attackBox = {-m_body.width / 2, m_body.height / 2, m_body.width, m_body.height};
}

void CXShoot::SetPower(float power) {
    // Hit points equal power, so a power of 0 makes the shot count as deactivated from the start.
    m_fHP = m_fMaxHP = m_fAttackPower = power;
}

void CXShoot::OnTransform() {
    if (HasLostItsOwner()) SendDestroy();
    if (IsDelete()) return;

    if (m_bAutoFace && m_vVel.x != 0) SetMirrored(m_vVel.x < 0);
    // The velocity is settled before the move, and an attached shot is then put back at its
    // holder, so the collision test sees the final position of this tick.
    OnDynamics();
    OnSpecifyID();
    m_vPos += m_vVel;
    if (m_pAttachOwner) FollowAttachOwner();
    OnAttackCollide();
    // Naming the base handler bypasses any override of OnSendMessage, unlike SendDestroy, when a
    // shot leaves the depth of the field.
    if (m_vPos.z < 0 || m_vPos.z > c_fFarthestDepth) CXObj::OnSendMessage(Message::Destroy, nullptr);
    if (m_vPos.y > c_fGroundY) OnGround();
    OnCheckTickProc();
}

// A holder under the motion lock keeps what is fixed to it: the final boss dies with its guns on.
bool CXShoot::HasLostItsOwner() const {
    const bool held = m_pAttachOwner && m_pAttachOwner->m_bMotionLock;
    return (IsLost(m_pAttachOwner) && !held) || IsLost(m_pOwner) || IsLost(m_pLastAttacker);
}

void CXShoot::OnDynamics() {
    m_fSoundVolume = SoundVolumeAt(m_vPos.x);
    // OnAnimation advances the tick, so this holds only before its first run. The body is swapped
    // for an empty one and grows back towards the stored size.
    if (m_iTick == 0) {
        m_fStartAttackPower = m_fAttackPower;
        if (m_bGrowIn) m_fullBody = std::exchange(m_body, {});
    }
    // The zero vector means no homing. The arcs below may still replace the vertical part of this
    // velocity.
    if (m_vHomingPoint != PVRTVec3{}) m_vVel = (m_vHomingPoint - m_vPos).Normalized() * m_fSpeed;
    if (m_flightArc.angle != 0) {
        // Since y points down, the shot rises until 180 degrees and falls after it. At height 10
        // the speed is -10 at 90 degrees and 0 at 180; from 280 on the cap holds it at about 9.8,
        // where a growing angle would turn it upward again.
        m_vVel.y = -m_flightArc.height * SinDegrees(std::min(m_flightArc.angle, c_fSteepestArc));
        m_flightArc.angle += m_flightArc.step;
    }
    if (m_lobArc.angle != 0) OnLobArc();
    if (m_bGrowIn) {
        Grow(m_body.width, m_fullBody.width);
        Grow(m_body.height, m_fullBody.height);
        Grow(m_body.radius, m_fullBody.radius);
    }
}

void CXShoot::OnLobArc() {
    // The launch velocity is kept because later ticks overwrite it: its x as the speed for
    // bounces, its y as the height of the arc.
    if (m_iTick == 0) {
        m_fSpeed = m_vVel.x;
        if (m_vVel.y != 0) m_lobArc.height = std::abs(m_vVel.y);
    }

    float height = m_lobArc.height != 0 ? m_lobArc.height : 10;
    float step = m_lobArc.step;
    if (m_lobArc.angle > c_fSteepestArc) height *= 1.5f;

    if (m_eGroundMode == GroundMode::Bounce) {
        const bool falling = m_lobArc.angle > 200;
        // After a bounce the shot keeps two thirds of its launch speed, taken from the stored
        // value so that it does not shrink each time. Its arc runs faster with each bounce: a step
        // of 10 becomes 15, then 30.
        if (m_iBounceCount != 0) {
            m_vVel.x = m_fSpeed / 1.5f;
            height = m_lobArc.height * (falling ? 0.95f : 0.5f);
            step *= 1.5f * static_cast<float>(m_iBounceCount);
        } else if (falling) {
            height = 2 * m_lobArc.height;
        }
    }
    m_vVel.y = -height * SinDegrees(std::min(m_lobArc.angle, c_fSteepestArc));
    m_lobArc.angle += step;
}

void CXShoot::FollowAttachOwner() {
    OnMoveTargetScript();
    // The facing must be set before the offset is applied, because FacingSign here is the shot's
    // own.
    if (m_bOwnerFacing) SetMirrored(m_pAttachOwner->IsMirrored());
    m_vPos = m_pAttachOwner->m_vPos + PVRTVec3{m_vAttachOffset.x * FacingSign(), m_vAttachOffset.y, m_vAttachOffset.z};
}

void CXShoot::OnGround() {
    if (CanBounce()) {
        // Tested before Bounce raises the count, so the second landing that bounces sets the life
        // to the current tick and the release begins while the shot still hops.
        if (m_iBounceCount == 1) m_iLife = m_iTick;
        Bounce();
        return;
    }

    // An angle of 0 switches the lob off; otherwise the next tick would give the shot a vertical
    // speed again.
    m_lobArc.angle = 0;
    m_vVel = {};
    m_vPos.y = c_fGroundY;
    switch (m_eGroundMode) {
    // Only the first landing sets the life, so touching the ground again does not restart the
    // fade.
    case GroundMode::Stick:
        // A life of 0 would never end.
        if (!m_bLanded) m_iLife = std::max(m_iTick, 1);
        m_bLanded = true;
        break;
    case GroundMode::Die:
    case GroundMode::Bounce: SendDestroy(); break;
    case GroundMode::Stop: break;
    }
}

void CXShoot::Bounce() {
    ++m_iBounceCount;
    // Restarts the arc partway up its rise. In Bounce mode a height of 10 is halved, giving a
    // first upward speed of about 3.5.
    m_lobArc.angle = 45;
}

void CXShoot::OnCheckTickProc() {
    m_hitFlash.Advance(c_iHitFlashTicks);
}

void CXShoot::OnAnimation() {
    CXObj::OnAnimation();
    OnReleaseTick();
    // LoopOrHoldFrame stands first because it has to run on every update, including for shots that
    // do not end at their last frame.
    if (LoopOrHoldFrame(*this, m_bLoop) && m_bEndAtLastFrame) SendDestroy();
}

void CXShoot::OnReleaseTick() {
    if (m_iLife == 0 || m_iTick < m_iLife) return;
    const int start = m_desc.blendOverride == Blend::Additive ? 255 : c_iStrongestLevel;
    // A vanishing shot skips the fade and goes at once. Otherwise the fade is fed the ticks since
    // the life ran out, 0 on the first, and the shot is destroyed when StepFade returns true.
    if (m_bVanish || StepFade(m_desc, start, m_iTick - m_iLife)) SendDestroy();
}

void CXShoot::OnRendering() {
    if (m_bDrawn) CXObj::OnRendering();
}
