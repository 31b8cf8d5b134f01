// The collision step: melee hits, bodies pushing each other apart, the field's edges and walls; then the move itself.
#include "battle/objects/model/model_support.h"
#include "battle/objects/scenery/polygon.h"
#include "battle/rules/object_manager.h"
#include "frame/geometry/collision.h"
#include "frame/sprite/sprite.h"

namespace {

bool IsSolid(const CXModel& model) {
    return model.m_bBodyRestore && !model.IsDown() && !model.IsUp() && !model.IsDeActive() &&
           model.m_iUnitClass != UnitClass::Ghost;
}

// Judges the state of the model, not its distance, which IsAttackCollide settles. Unlike IsSolid
// it rules out jumping models and ignores m_bBodyRestore.
bool IsWithinMeleeReach(const CXModel& model) {
    return !model.IsDeActive() && !model.IsJumping() && !model.IsDown() && !model.IsUp() &&
           model.m_iUnitClass != UnitClass::Ghost;
}

// Removes the part of the direction that points into the wall's plane, found from three corners.
// With normal (1, 0, 0), the direction (0.6, 0, 0.8) becomes (0, 0, 0.8). The normal enters twice,
// so which way it faces does not matter.
PVRTVec3 SlideAlong(const CXPolygon& wall, PVRTVec3 direction) {
    const auto& corners = wall.m_vCorners;
    const PVRTVec3 normal = (corners[1] - corners[0]).Cross(corners[2] - corners[0]).Normalized();
    return direction - normal * direction.Dot(normal);
}

void Electrocute(CXModel& model, CXPolygon* fence) {
    model.SendHit(fence);
    const int halfWidth = static_cast<int>(model.m_savedBody.width / 2);
    const int halfHeight = static_cast<int>(model.m_savedBody.height / 2);
    // Height grows downward, so the negative y lifts the spark from the feet to somewhere in the
    // lower half of the body.
    Spawn(Fx::Electric, model.m_vPos + PVRTVec3{Jitter(2 * halfWidth), static_cast<float>(-Random(halfHeight)), -0.1f});
}

}  // namespace

// The steps before the move rewrite m_vVel, and the position changes after them, so a push or wall
// found in this tick already shapes this tick's step. The early return skips the move as well,
// which keeps a held or hidden model in place.
void CXModel::OnAttackCollide() {
    const bool held = m_pAttached && !FindSlowdown(m_pAttached);
    if (m_iUnitClass == UnitClass::Ghost || held || m_bMotionLock || !m_bShown) return;

    m_attackBox = {};
    if (IsSideGroup(m_iGroup)) {
        // Testing the first sub-tick lets an animation frame strike once, however many ticks it is
        // shown. An attacking model skips PushApart and so holds its ground.
        if (IsAttack() && m_iSubTick == 0) HitOpponents();
        if (!IsAttack() && !IsUp() && !IsHitting() && m_bBodyRestore) PushApart();
    }
    OnCollideWallLimited();
    OnCollidePolygon();
    m_vPos += m_vVel;
    OnAggroMove();
}

// Scales the frame's box from sprite to model size: edges 10 and 60 at scale 1.5 give x 15 and
// width 75. Without a frame the box stays as OnAttackCollide cleared it, and HitOpponents stops at
// its zero size.
void CXModel::SetAttackCollide() {
    const _tVXSPRITEFRAME* frame = m_pSprite ? m_pSprite->FindFrame(GetMotion(), GetFrame()) : nullptr;
    if (!frame) return;
    m_attackBox = {frame->attackLeft * m_vScale.x, frame->attackTop * m_vScale.y,
                   (frame->attackRight - frame->attackLeft) * m_vScale.x,
                   (frame->attackBottom - frame->attackTop) * m_vScale.y};
}

void CXModel::HitOpponents() {
    SetAttackCollide();
    if (m_attackBox.width == 0 || m_attackBox.height == 0) return;

    for (CXModel* opponent : CXObjManager::Models(OpposingGroup(m_iGroup))) {
        if (IsAttackCollide(opponent) && IsWithinMeleeReach(*opponent)) opponent->SendHit(this);
    }
}

// Runs for every pair of models on every tick, and nearly all of them are ruled out by x alone.
CXModel* CXModel::FindTouching(int group) const {
    const float x = m_vPos.x;
    const float radius = m_body.radius;
    for (CXModel* other : CXObjManager::Models(group)) {
        // Bodies touch when they are closer than both radii together: 30 and 40 give a reach of
        // 70. Comparing squares below avoids a square root.
        const float reach = radius + other->m_body.radius;
        if (std::abs(other->m_vPos.x - x) >= reach) continue;
        if ((other->m_vPos - m_vPos).LengthSquared() >= reach * reach || other == this || !IsSolid(*other)) continue;

        // A model moving vertically with its feet above the other's head is not blocked. Over a
        // body 100 high standing at y 400, that means a y below 300.
        const bool passesOver = m_vVel.y != 0 && m_vPos.y < other->m_vPos.y - other->m_body.height;
        if (!passesOver) return other;
    }
    return nullptr;
}

// Slides the velocity along a comrade first and then slides that result along an opponent, so both
// contacts shape the step. The y part is left out when writing back, which preserves a jump or
// fall.
void CXModel::PushApart() {
    PVRTVec3 velocity = m_vVel;
    if (const CXModel* comrade = FindTouching(m_iGroup)) {
        velocity = SlidingVector(comrade, velocity);
        // Buildings do not trigger the sidestep. The running timer keeps a lasting contact from
        // picking a new angle on each tick.
        if (comrade->m_iUnitClass != UnitClass::Building && !m_aggroTimer.IsRunning()) {
            m_aggroTimer.Start();
            m_fAggroAngle = Jitter(30) + (comrade->m_vPos.z < m_vPos.z ? 90 : -90);
        }
    }
    if (const CXModel* opponent = FindTouching(OpposingGroup(m_iGroup))) {
        velocity = SlidingVector(opponent, velocity);
        if (m_iUnitClass == UnitClass::Hero && GetMotion() == Motion::Run) {
            m_iMovingTicks = 0;
            SetMotion(Motion::Walk);
        }
    }
    m_vVel.x = velocity.x;
    m_vVel.z = velocity.z;
}

// Each axis is stopped by itself, so a model pressed against one edge can still move along it. One
// standing exactly on an edge can step back inside, as its next position is then past the limit.
void CXModel::OnCollideWallLimited() {
    const PVRTVec3 next = m_vPos + m_vVel;
    if (next.x <= m_walkBounds.minX || next.x >= m_walkBounds.maxX) m_vVel.x = 0;
    if (next.z <= m_walkBounds.minZ || next.z >= m_walkBounds.maxZ) m_vVel.z = 0;
}

void CXModel::OnCollidePolygon() {
    PVRTVec3 velocity = m_vVel;
    CXPolygon* crossed = nullptr;
    for (CXPolygon* wall : CXObjManager::Get().m_listObj[Group::Polygon].As<CXPolygon>()) {
        if (wall == this || !wall->m_bWall || !CXCollision::IsObjCollide(this, wall)) continue;

        // As a unit vector, the direction makes the probe below exactly the body's radius plus 10
        // long: 40 for a radius of 30.
        velocity = velocity.Normalized();
        const PVRTVec3 chest = m_vPos - PVRTVec3{0, m_body.height / 2, 0};
        if (wall->IsCrossedBy(chest, chest + velocity * (m_body.radius + 10))) {
            velocity = SlideAlong(*wall, velocity);
            crossed = wall;
            // The first wall crossed decides the slide, and it is also the one that may shock the
            // model.
            break;
        }
    }
    m_vVel.x = velocity.x;
    m_vVel.z = velocity.z;

    // A wall with attack power shocks enemies on even ticks, so half as often as it is touched.
    if (crossed && crossed->m_fAttackPower != 0 && m_iGroup == Group::Enemy && m_iTick % 2 == 0)
        Electrocute(*this, crossed);
}
