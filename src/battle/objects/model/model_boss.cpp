// The bosses of the last stage: how the first two leave, and the Colossus's guns, strikes and death.
#include "battle/objects/model/model_support.h"
#include "battle/objects/scenery/camera.h"
#include "battle/objects/shot/shot.h"
#include "battle/rules/game_manager.h"
#include "frame/render/render_mode.h"

namespace {

constexpr int c_iCycleTicks = 350;
constexpr int c_iDeathTicks = 50;

struct Strike {
    int tick;
    float depth;
};

constexpr Strike c_strikes[] = {{50, 121}, {100, -121}, {200, 121}, {205, -121}};

struct Gun {
    int createID;
    PVRTVec3 offset;
};

constexpr Gun c_guns[] = {{Shot::ColossusNearGun, {-50, 0, -120}}, {Shot::ColossusFarGun, {-150, 0, 120}}};

}  // namespace

void CXModel::OnDestroyBoss() {
    CXObj* exit =
        m_iCreateID == Boss::DrZero ? Spawn(Fx::ZeroBoarding, GroundPoint()) : Spawn(Fx::ZeroTankEscape, m_vPos);
    exit->m_vScale = m_vScale;
    SendDestroy();
}

// The guns crush both sides alike, so each has an unseen twin among the player's shots.
void CXModel::MountGuns() {
    for (const int group : {Group::EnemyShot, Group::PlayerShot}) {
        for (const Gun& mount : c_guns) {
            CXShoot* gun = SpawnInGroup<CXShoot>(mount.createID, group, m_vPos);
            gun->SetMirrored(IsMirrored());
            gun->m_pAttachOwner = this;
            gun->m_vAttachOffset = mount.offset;
            if (group == Group::PlayerShot) gun->m_bDrawn = false;
        }
    }
}

void CXModel::OnMoveScriptOnly() {
    if (m_iCreateID != Boss::Colossus) return;

    FinalBossState& boss = m_finalBoss;
    if (boss.cycle.IsRunning()) boss.shots.StartIfIdle();
    if (boss.cycle.Advance(c_iCycleTicks)) boss.shots.Stop();

    // The guns rest while the cycle runs, so restarting it on every tick halts them.
    CXGameManager& game = CXGameManager::Get();
    if (game.m_iGameEnd == GameEnd::Lost) return boss.cycle.Start();
    if (IsZeroHP()) {
        CXCamera* camera = CXRenderMode::Get().m_pCamera;
        camera->m_vPos = m_vPos;
        camera->SetCamPos();
        boss.cycle.Start();
        boss.death.StartOrAdvance();
        if (boss.death.Count() > c_iDeathTicks) game.m_iGameEnd = GameEnd::Won;
        return;
    }

    boss.shots.Advance(c_iCycleTicks);
    for (const Strike& strike : c_strikes) {
        if (strike.tick == boss.shots.Count())
            Spawn(Shot::ColossusStrike, GroundPoint() + PVRTVec3{-150, 0, strike.depth});
    }
}
