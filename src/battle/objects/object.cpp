/*
 * Gives a battlefield object its sprite, animation clock, drawing, destruction, hit test and
 * sidestep. SetMotion reads the frame count and frame length from the sprite, so the sprite has to
 * be attached first. OnAnimation then runs the tick and the frame on those stored numbers, and
 * OnRendering draws the resulting description until the object is deleted.
 */
#include "battle/objects/object.h"

#include "battle/objects/scenery/render_3d.h"
#include "battle/rules/object_manager.h"
#include "frame/app/random.h"
#include "frame/geometry/collision.h"
#include "frame/render/render_2d.h"
#include "frame/sprite/sprite_store.h"

CXObj::CXObj() = default;
CXObj::~CXObj() = default;

void CXObj::Create2D(int spriteID) {
    m_pSprite = CVxSprite::GetAppendSDF(spriteID);
}

void CXObj::Create3D(int mesh, bool animated) {
    m_pRender3D = std::make_unique<CXRender3D>();
    if (animated) m_pRender3D->CreateAnimation3D();
    m_pRender3D->SetMeshID(mesh);
}

void CXObj::SetMotion(int motion) {
    if (!m_pSprite || m_bMotionLock) return;
    if (motion != m_desc.motion) m_desc.frame = 0;
    m_desc.motion = motion;
    // The motion number is stored by now, but a sprite without any motions leaves the earlier
    // frame count and length in place.
    if (m_pSprite->motions.empty()) return;

    // A motion that the sprite lacks has no frames, so it counts as ended and nothing waits on it for ever.
    m_iFrameCount = m_pSprite->GetFrameCount(motion);
    m_iTicksPerFrame = m_pSprite->GetTicksPerFrame(motion);
}

void CXObj::OnAnimation() {
    OnTickProc();
    if (!m_bAnimated || m_iFrameCount < 2) return;

    // The tick counts from creation, not from the start of the motion: at 4 ticks per frame the
    // frame moves on ticks 4, 8 and 12, so a motion set on tick 7 shows its first frame only
    // briefly. A length of 0 advances on every update.
    if (m_iTicksPerFrame != 0 && m_iTick % m_iTicksPerFrame != 0) {
        ++m_iSubTick;
        return;
    }
    ++m_desc.frame;
    m_iSubTick = 0;
}

void CXObj::OnRendering() {
    if (!IsDelete()) OnRender2D();
}

void CXObj::OnRender2D() {
    if (!m_pSprite) return;

    // The tint goes into a copy, so the object's own blend, colour and alpha return as soon as the
    // tint mode is 0 again.
    XRenderDESC desc = m_desc;
    if (m_tint.mode != 0) {
        desc.blendOverride = m_tint.mode;
        desc.colour = m_tint.colour;
        desc.alpha = m_tint.alpha;
    }
    CXRender2D::DrawSpriteSDF(m_pSprite, m_vPos, m_vRot, m_vScale, desc, this);
}

void CXObj::OnSendMessage(Message message, CXObj*) {
    // A repeated Destroy stops here, so the manager is not told twice about the same object.
    if (message != Message::Destroy || IsDelete()) return;
    CXObjManager::Get().OBM_SendDelObjMsg(this);
    m_eLife = LifeState::Deleted;
}

bool CXObj::IsAttackCollide(const CXObj* target) const {
    const AttackBox& box = m_attackBox;
    if (!target || box.width == 0 || box.height == 0) return false;

    // Mirroring reflects the box about the position. At x 100, a box with x 10 and width 30 spans
    // 110 to 140 facing right and 60 to 90 facing left.
    const float left = IsMirrored() ? m_vPos.x - box.x - box.width : m_vPos.x + box.x;
    const BodySize& body = target->m_body;
    return CXCollision::IsRect3D({left, m_vPos.y + box.y, m_vPos.z}, {box.width, box.height, m_body.radius * 1.5f},
                                 target->GetTranslate(), {body.width, body.height, body.radius * 1.5f});
}

PVRTVec3 CXObj::SlidingVector(const CXObj* other, PVRTVec3 velocity) {
    velocity *= 1.4f;
    const float reach = m_body.radius + other->m_body.radius;
    const PVRTVec3 offset = m_vPos - other->m_vPos;
    const PVRTVec3 away = offset.Normalized();
    const float distance = offset.Length();

    // With two radii of 20 the reach is 40, so a distance under 32 counts as too deep. At distance
    // 10 the sidestep is 30 * 0.03 = 0.9, before the side is applied. While the timer runs, the
    // other branch is taken even at that depth.
    if (distance < 0.8f * reach && !m_slideTimer.IsRunning()) {
        // Too deep inside to slide round: step out sideways, on either side when the two stand on the same spot.
        m_slideTimer.Start();
        const float side = away != PVRTVec3{} ? away.z : Random(2) == 0 ? 1.0f : -1.0f;
        velocity.z = std::clamp((reach - distance) * 0.03f, 0.65f, 1.5f) * side;
    } else {
        // Takes out the part of the velocity along the line between the two and keeps the part
        // across it. With away (1, 0, 0), a velocity of (-2.8, 0, 1.4) becomes (0, 0, 1.4).
        velocity -= away * velocity.Dot(away);
    }
    m_slideTimer.Advance(5);
    return {velocity.x, 0, velocity.z};
}

void CXObject::OnAnimation() {
    CXObj::OnAnimation();
    if (m_bAnimated && m_desc.frame >= m_iFrameCount) m_desc.frame = 0;
}
