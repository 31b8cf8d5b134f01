// The walk step: where a model wants to go this tick, and what holds it back.
#include "battle/objects/awaited_frames.h"
#include "battle/objects/model/model_support.h"
#include "battle/rules/game_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/geometry/collision.h"
#include "frame/geometry/transform.h"

namespace {

// Works out a model's velocity for one tick. AttackMove starts from the full speed and passes it
// through the scene rules, the stage's end and the slowdowns, then WalkToward turns it into
// m_vVel. After that OnScript, OnGait and StopBefore may overwrite or scale m_vVel, so their order
// decides who has the last word. A seized model does not get that far: OnAttachedObject handles
// its tick and ends the step.
constexpr int c_iGrabTicks = 100;

constexpr KindSet c_sceneZombies = {Zombie::Walker,       Zombie::Clerk,
                                    Zombie::Cop,          Zombie::Drifter,
                                    Zombie::BigWalker,    Through(Zombie::HugeWalker, Zombie::HugePatient),
                                    Zombie::TurnedFighter};

float StepToward(float from, float to, float rate) {
    float step = 0;
    CXTransform::Delta(from, step, to, rate);
    return step;
}

void Exclaim(const CXModel& model, int word, float lift) {
    Spawn(word, model.m_vPos + PVRTVec3{Jitter(20), -model.m_body.height - lift, 1})->m_vScale = {0.5f, 0.5f, 1};
}

// Hits do no damage during a scene, so the extras die of being knocked over.
void DieIfStruck(CXModel& zombie) {
    if (zombie.IsMotionIn(Motion::Hurt, Motion::HurtAlt) || zombie.IsMotionIn(Motion::Down, Motion::DownAlt))
        zombie.m_fHP = 0;
}

void PlayFerrondoScene(CXModel& model, float& speed) {
    if (model.m_iCreateID == Hero::Cannon) {
        speed = 0;
        if (model.m_iTick == 100) model.SetMotion(Motion::Super1);
    } else if (c_sceneZombies.Has(model.m_iCreateID)) {
        if (model.m_iTick > 150) speed = 0;
        if (model.m_iTick == 170) Exclaim(model, Fx::Word7 + Random(2), 10);
        DieIfStruck(model);
    }
}

void PlayKorvathScene(CXModel& model, int sceneTick, float& speed) {
    if (c_sceneZombies.Has(model.m_iCreateID)) {
        // Two clocks meet here: the extras wait for tick 150 of the scene, then walk until their
        // own tick passes 80. One whose own count is 50 at that moment walks for 31 ticks.
        if (sceneTick < 150 || model.m_iTick > 80) speed = 0;
        return DieIfStruck(model);
    }
    if (model.m_iCreateID == Hero::Sword) {
        if (model.m_iTick == 100) model.SetMotion(Motion::Finisher3);
        if (sceneTick == 180) Exclaim(model, Fx::Word7, 20);
    } else if (model.m_iCreateID == Hero::Martial) {
        if (model.m_iTick == 80) model.SetMotion(Motion::Super1);
    } else {
        return;
    }

    // The two heroes stand their ground, then run off and leap out of the picture.
    speed = 0;
    if (sceneTick > 295) {
        if (!model.IsAirborne()) model.m_fJumpArc = 1;
        model.SetMotion(Motion::Jump);
    } else if (sceneTick > 280) {
        speed = 10;
        model.SetMirrored(false);
        model.SetMotion(Motion::Run);
        // AttackMove reads its goal after the scene rules, so this target gives the run its
        // direction.
        if (CXObj* base = CXGameManager::Get().GetBase(Side::Enemy)) model.m_pTarget = base;
    }
}

}  // namespace

void CXModel::AttackMove() {
    if (m_iUnitClass == UnitClass::Ghost || IsAirborne() || m_bMotionLock) return;

    ResetKeyController();
    float speed = m_fSpeed;
    OnMoveScene(speed);
    OnMoveBossDestroyed(speed);
    if (GetMotion() == Motion::Fall && c_hoppers.Has(m_iCreateID)) return;
    if (m_pAttached && !OnAttachedObject()) return;
    if (!IsBasic()) return;

    const Slowdown* status = FindSlowdown(m_pAttached);
    const float slowdown = status ? status->walk : 1;
    speed *= slowdown;
    if (IsGroundedFlyer()) speed = 0;
    // Comes after the slowdown and replaces it, so a running hound keeps this speed even with a
    // status shot stuck to it.
    if (GetMotion() == Motion::Run && c_hounds.Has(m_iCreateID)) speed = 1;

    const CXObj* goal = GetLeaderMove(m_pTarget);
    if (goal) WalkToward(*goal, speed);
    // Runs after WalkToward so that a script's velocity wins over the way to the goal.
    OnScript();
    if (m_bAIOff) return;

    if (IsMoving()) OnGait();
    if (goal && goal != m_pLeader) StopBefore(*goal, slowdown);
}

CXObj* CXModel::GetLeaderMove(CXObj* target) const {
    // Follows the leader for ticks 0 to 99 of every 200 and goes for the target from 100 to 199.
    return m_pLeader && m_iTick % 200 < 100 ? m_pLeader.Get() : target;
}

void CXModel::OnMoveScene(float& speed) {
    if (m_actionScript && m_actionScript->action == ScriptAction::Hold) speed = 0;
    if (!CXRenderUIScript::IsActive()) return;

    CXRenderUIScript& scene = CXRenderUIScript::Get();
    switch (scene.m_iTutorial) {
    case Tutorial::FirstBattle:
        if (m_iTick > 40) speed = 0;
        break;
    case Tutorial::SceneFerrondo: PlayFerrondoScene(*this, speed); break;
    case Tutorial::SceneKorvath: PlayKorvathScene(*this, scene.m_iTick, speed); break;
    case Tutorial::SceneBoss:
        if (m_iCreateID == Boss::DrZero && scene.m_iTick > 100) scene.m_vFocus.x = m_vPos.x;
        break;
    default: break;
    }
}

void CXModel::OnMoveBossDestroyed(float& speed) {
    if (CXRenderUIinGame::Get().IsGameStageEnd()) speed = 0;
}

// True lets the model walk on, as with a stuck status shot or in the grip of a clinger. False ends
// the walk step, also on the tick that frees the model.
bool CXModel::OnAttachedObject() {
    if (m_iCreateID == Zombie::Clinger) {
        HoldVictim();
        return false;
    }
    const CXObj& holder = *m_pAttached;
    if (holder.m_iCreateID == Zombie::Devourer) {
        // The victim waits until the devourer's attack motion is over, then is put down 82 ahead
        // of it at the same depth.
        if (holder.GetMotion() == Motion::Attack3) return false;
        m_vPos = {holder.Ahead({82, 0, 0}).x, m_vPos.y, holder.m_vPos.z};
        SetMirrored(!holder.IsMirrored());
        SetMotion(IsGroundedFlyer() ? Motion::DownAlt : Motion::Down);
    } else if (holder.m_iCreateID == Fx::IceBlock) {
        if (holder.GetFrame() < holder.m_iFrameCount - 1) return false;
        SetMotion(Motion::Idle);
    } else {
        return true;
    }
    DropAttached();
    return false;
}

void CXModel::HoldVictim() {
    SetMotion(Motion::Attack2);
    // Set anew on each call, so the clinger keeps its grip pose until the grab timer runs out.
    m_desc.frame = AwaitedFrames::ClingerGrab.frame;
    if (!m_grabTimer.Advance(c_iGrabTicks)) return;

    SetMotion(Motion::Idle);
    // The victim goes first, because dropping the clinger's own link would lose the way to it.
    if (CXModel* victim = m_pAttached->AsModel()) victim->DropAttached();
    DropAttached();
}

void CXModel::WalkToward(const CXObj& goal, float speed) {
    PVRTVec3 point = goal.m_vPos;
    if (m_aggroTimer.Count() > 10) {
        // Blocked by a comrade: aim wide of the goal to get round.
        const float radius = std::max((point - m_vPos).Length(), 10 * goal.m_body.radius);
        // The detour is a point on a circle round the goal, picked by m_fAggroAngle. With a goal
        // radius of 20 and a distance of 100, the circle's radius is 200.
        point.x += radius * std::cos(ToRadians(m_fAggroAngle));
        point.z += radius * std::sin(ToRadians(m_fAggroAngle));
    }
    const PVRTVec3 way = point - m_vPos;
    // Near enough is half the summed radii: 20 and 30 end the approach below 25. This also keeps a
    // way of length zero from being normalized.
    const bool arrived = way.Length() < (m_body.radius + goal.m_body.radius) / 2;
    m_vVel = arrived ? PVRTVec3{} : way.Normalized() * speed;
    m_vVel.y = 0;
}

// Some walks are uneven: a limp, a drag, a giant's stride.
void CXModel::OnGait() {
    const int frame = GetFrame();
    switch (m_iCreateID) {
    case Zombie::Doorman:
    case Zombie::Bulwark:
        if (frame == 0) m_vVel = {};
        if (frame == 2) m_vVel *= 0.5f;
        break;
    case Zombie::Clinger:
        if (frame == 0) m_vVel *= 0.5f;
        break;
    case Hero::Giant:
        if (GetMotion() == Motion::Run && m_iTick % 4 == 0) {
            CXObj* dust = Spawn(Fx::Smoke, Ahead({-2, 0, 10}));
            dust->m_vScale = {2.5f, 2.5f, 1};
            dust->m_vRot.z = static_cast<float>(Random(360));
            dust->SetMirrored(IsMirrored());
        }
        if (frame == 1 || frame == 3) m_vVel *= 1.2f;
        break;
    }
}

void CXModel::StopBefore(const CXObj& goal, float slowdown) {
    const bool melee = m_eRangedStyle == RangedStyle::Melee;
    // The attack's range counts only if it reaches well past the goal's own body: with a goal
    // radius of 30 it must exceed 45, otherwise the sight range applies.
    const bool usesAttackRange = melee && m_chosenAttack.maxRange > 1.5f * goal.m_body.radius;
    const float range = usesAttackRange ? m_chosenAttack.maxRange : m_fSightRange;

    float distance = 0;
    if (CXCollision::IsLength3D(m_vPos, goal.m_vPos, range, &distance)) {
        const float rate = c_flyingMechanics.Has(m_iCreateID) ? 0 : m_fSpeed * 0.008f * slowdown;
        // Within range the advance along x stops and the model just lines up in depth. A melee
        // model still outside its sight range keeps creeping forward at a quarter of the step.
        m_vVel = {0, 0, StepToward(m_vPos.z, goal.m_vPos.z, rate)};
        if (melee && distance > m_fSightRange) m_vVel.x = 0.25f * StepToward(m_vPos.x, goal.m_vPos.x, rate);
    } else if (distance != 0 && distance < 1.5f * range) {
        m_vVel *= 0.85f;
    } else {
        return;
    }
    m_iMovingTicks = 0;
    // A flying mechanic's run is its stance on the ground, which its flight sets again at once.
    if (GetMotion() == Motion::Run && m_bCanRun && !IsGroundedFlyer()) SetMotion(Motion::Walk);
}
