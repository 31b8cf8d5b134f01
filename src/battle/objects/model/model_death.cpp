// Dying: the zombies that blow themselves up, the rewards, and making the rest of the battle forget the dead.
#include "battle/objects/effect/effect.h"
#include "battle/objects/model/model_support.h"
#include "battle/objects/shot/shot.h"
#include "battle/rules/build_manager.h"
#include "battle/rules/controller.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/render/render_mode.h"

namespace {

// These kinds light their own fuse when badly hurt, through OnHitSelfBomb. The bloater is not
// listed because OnHurtMotion lights its fuse, and only once its hit points are gone.
constexpr KindSet c_selfBombers = {Zombie::Drone, Zombie::HugeSeeker, Zombie::Seeker, Zombie::BombHound};
constexpr float c_fFuseShare = 0.4f;  // of the maximum hit points
// OnAttackSelfBomb lowers the count before comparing it, so 102 gives the warning on the second
// call (102, 101, 100) and the blast on the 102nd.
constexpr int c_iFuseTicks = 102;
constexpr int c_iWarningTicks = 100;

// By unit class.
constexpr int c_iFoodReward[] = {20, 8, 2, 0, 10, 0};
// By side and unit class.
constexpr const char* c_strDeathSound[Side::Count][6] = {
    {"hit01", "boom02", "hit01", nullptr, "boom03"},
    {"zom06", "boom03", "zom04", nullptr, "boom03"},
};

// Shots hold plain pointers to models, so a shot that names the dead one in any of these four
// roles must go too. That includes shots fired by others that were aimed at it.
void DestroyShotsOf(const CXObj* dead) {
    for (const int group : {Group::PlayerShot, Group::EnemyShot}) {
        for (CXObj* object : CXObjManager::Objects(group)) {
            const auto* shot = dynamic_cast<CXShoot*>(object);
            if (!shot) continue;
            if (shot->m_pOwner == dead || shot->m_pAttachOwner == dead || shot->m_pLastAttacker == dead ||
                shot->m_pTarget == dead) {
                object->SendDestroy();
            }
        }
    }
}

void DestroyEffectsOf(const CXObj* dead) {
    for (CXObj* object : CXObjManager::Objects(Group::WorldFx)) {
        const auto* effect = dynamic_cast<CXFx*>(object);
        if (effect && (effect->m_pOwner == dead || effect->m_pLifeLink == dead)) object->SendDestroy();
    }
}

// The records are compared with the dead model first, so the death of an ordinary model leaves the
// boss, the base under attack and the camera alone. The HUD gets the boss's kind as a number,
// which stays valid after the boss itself is gone.
void StrikeFromRecords(const CXObj* dead) {
    CXGameManager& game = CXGameManager::Get();
    for (const int side : {Side::Player, Side::Enemy}) {
        if (game.GetBaseUnderAttack(side) == dead) game.SetBaseUnderAttack(side, nullptr);
    }
    if (game.GetBoss(dead->m_iGroup) == dead) {
        CXRenderUIinGame::Get().m_iBossKind = dead->m_iCreateID;
        CXRenderUIinGame::Get().m_bBossDefeated = true;
        game.SetBoss(dead->m_iGroup, nullptr);
    }

    CXRenderMode& view = CXRenderMode::Get();
    if (view.m_pFocus == dead) CXController::Get().StartCameraReturn();
    if (view.GetPlayer() == dead) view.SetPlayer(nullptr);
}

}  // namespace

// The hit that lights the fuse also lifts the hit points back to the threshold, so the bomber
// survives it. With a maximum of 500, a hit that leaves 120 puts it back to 200. A running
// countdown returns early, so later hits neither restart the fuse nor heal again.
void CXModel::OnHitSelfBomb() {
    if (m_iBombCountdown != 0 || !c_selfBombers.Has(m_iCreateID) || m_fHP >= m_fMaxHP * c_fFuseShare) return;
    m_fHP = m_fMaxHP * c_fFuseShare;
    m_iBombCountdown = c_iFuseTicks;
}

// Zero means that no fuse is lit, so the call does nothing. The bloater's fuse starts at 125,
// which puts its warning on the 25th call.
void CXModel::OnAttackSelfBomb() {
    if (m_iBombCountdown == 0) return;
    if (--m_iBombCountdown == 0) return Explode();
    if (m_iBombCountdown != c_iWarningTicks) return;

    const PVRTVec3 overhead = {0, -m_body.height / 2 - 30, -1};
    if (m_iCreateID == Zombie::Bloater) {
        // It is dead already, and would take a following effect with it.
        Spawn(Fx::BombCountdown, m_vPos + overhead);
    } else {
        SpawnFollowing(Fx::BombCountdown, this, overhead);
        m_bAIOff = true;
    }
}

// The code after SendDestroy still reads this model's position, scale and hit points, so it relies
// on the object outliving that call.
void CXModel::Explode() {
    PlaySound("boom01");
    SendDestroy();

    // Small models still get a full-sized blast: a scale of 0.5 gives 2, a scale of 1.5 gives 3.
    const float size = 2 * std::max(m_vScale.x, 1.0f);
    for (int count = 0; count < 2; ++count) {
        const PVRTVec3 offset = {Jitter(40), Jitter(20) - m_body.height / 2, Jitter(30)};
        CXShoot* blast = SpawnInGroup<CXShoot>(Shot::BombBlast, GetShotGroup(), m_vPos + offset);
        blast->SetMirrored(Random(2) != 0);
        blast->m_vScale = {size, size, 1};
        blast->m_vRot.z = static_cast<float>(Random(360));
        // The power comes from the maximum, not from what is left: 1000 maximum hit points give
        // two blasts of 200.
        blast->SetPower(m_fMaxHP / 5);
    }
    SpawnGroundBlast(*this, GetShotGroup(), {0.8f, 0.8f, 1});
    Spawn(Fx::BlastSmoke, GroundPoint())->m_vScale = {0.6f, 0.6f, 1};
}

// The flag makes the death count once, however often this is called. A locked model returns before
// the flag is set, so its death can still be handled by a call after the lock is lifted.
void CXModel::DestructException() {
    if (m_bMotionLock || m_bDeathHandled) return;
    m_bDeathHandled = true;

    if (m_iCreateID == Boss::DrZero || m_iCreateID == Boss::ZeroTank) {
        OnDestroyBoss();
    } else {
        // The fall is not chosen here: OnHurtMotion finds the hit points at zero and moves on to
        // the death motion.
        SetMotion(FlinchMotion(Motion::Hurt));
    }
    PayForDeath();
    StrikeFromRecords(this);
    MakeOthersForget();
    m_pLastAttacker = m_pTarget = m_pAttached = nullptr;
    m_pLeader = nullptr;
}

void CXModel::PayForDeath() {
    if (!IsSideGroup(m_iGroup)) return;

    CXBuildManagerinGame& economy = CXBuildManagerinGame::Get();
    if (m_iGroup == Group::Enemy && !CXRenderUIScript::IsActive()) {
        CXGameManager& game = CXGameManager::Get();
        game.SetGetGold(this);
        game.SetGetKill(this);
        game.SetGetScore(this);
        // The class indexes the table directly, so a new unit class needs an entry there.
        economy.AddFoodUnit(this, c_iFoodReward[m_iUnitClass]);
    }
    // Supply is given back for units of both sides, and also during scripted scenes, which pay no
    // reward.
    if (IsUnit()) economy.SubSupplyAfterDestroy(m_iCreateID);
}

void CXModel::MakeOthersForget() {
    for (const int group : {Group::Player, Group::Enemy}) {
        for (CXModel* model : CXObjManager::Models(group)) {
            if (model->m_pTarget == this) model->m_pTarget = nullptr;
            if (model->m_pLastAttacker == this) model->m_pLastAttacker = nullptr;
            if (model->m_pLeader == this) model->m_pLeader = nullptr;
            if (model->m_pAttached == this) model->DropAttached();
        }
    }
    DestroyShotsOf(this);
    DestroyEffectsOf(this);
}

void CXModel::SetSoundFxDown() {
    if (!IsSideGroup(m_iGroup)) return;
    // A null entry means silence. The rows name five sounds for six classes, so the sixth slot is
    // null as well.
    if (const char* sound = c_strDeathSound[m_iGroup][m_iUnitClass]) PlaySound(sound);
    if (m_iUnitClass == UnitClass::Building)
        SpawnGroundBlast(*this, GetShotGroup(), m_vScale)->SetMirrored(IsMirrored());
}
