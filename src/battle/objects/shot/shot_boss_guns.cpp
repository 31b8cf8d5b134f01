// The final boss walks on its two guns: each in turn drags the body forward, lifts, and slams down.
// Every gun exists twice. The enemy's is the one seen; its twin on the player's side crushes zombies.
#include "battle/names/create_ids.h"
#include "battle/objects/effect/spawn_fx.h"
#include "battle/objects/model/model.h"
#include "battle/objects/scenery/camera.h"
#include "battle/objects/shot/shot.h"
#include "frame/audio/music.h"

namespace {

// A gun's phase counts ticks through one step. Phases 1 to 99 wait, 100 to 199 push, 200 to 399
// lift, and from 400 the gun drops until it lands. The far gun starts at 206, already lifting, so
// the two guns move about half a step apart.
constexpr int c_iAtRest = 0;
constexpr int c_iWaitPhase = 1;
constexpr int c_iPushPhase = 100;
constexpr int c_iLiftPhase = 200;
constexpr int c_iSlamPhase = 400;
constexpr int c_iFarGunHeadStart = 206;

bool IsVisibleGun(const CXShoot& gun) {
    return gun.m_iGroup == Group::EnemyShot;
}

void Mount(CXShoot& gun) {
    gun.m_vSavedAttachOffset = gun.m_vAttachOffset;
    if (IsVisibleGun(gun)) SpawnFx(Fx::ColossusShadow, gun, gun.GroundPoint(), gun.m_vScale).FollowOnGround(&gun);
}

PVRTVec3 RandomPointOn(const CXShoot& gun) {
    const float x = RandomAround(80);
    return gun.m_vPos + PVRTVec3{x, static_cast<float>(-Random(100) - 20), -0.1f};
}

void Burn(const CXShoot& gun) {
    if (!IsVisibleGun(gun) || !IsTickOf(gun, 2)) return;
    SpawnWreckPuff(gun, RandomPointOn(gun));
    SpawnWreckSmoke(gun, RandomPointOn(gun));
}

void Land(CXShoot& gun, CXModel& boss) {
    // Open for the landing tick alone: OnMoveTargetScript clears the flag again on its next run,
    // even while the guns hold still.
    gun.m_bCollidable = true;
    gun.m_vAttachOffset = {-50, gun.m_vSavedAttachOffset.y, gun.m_vSavedAttachOffset.z};
    gun.m_iScriptPhase = c_iAtRest;
    if (!IsVisibleGun(gun)) return;

    // The far gun's landing starts the firing cycle, and both guns then wait in OnMoveTargetScript
    // until it has run out.
    if (gun.m_iCreateID == Shot::ColossusFarGun) boss.m_finalBoss.cycle.StartIfIdle();
    ShakeCamera();
    CXMusic::SetWave("boom03", gun.m_fSoundVolume);
    for (const int dust : {Fx::FogBehind, Fx::Fog}) {
        SpawnFx(dust, gun, gun.GroundPoint() + PVRTVec3{0, 0, -0.1f}, gun.m_vScale);
    }
}

void Swing(CXShoot& gun, CXModel& boss) {
    PVRTVec3& offset = gun.m_vAttachOffset;
    // The phase moves on before the branches, so that the reset in Land is what stays.
    const int phase = gun.m_iScriptPhase++;
    if (phase >= c_iSlamPhase) {
        // Two hundred ticks of lifting raise the gun by 100, so from -100 the seventh drop of 15
        // gives 5 and lands it.
        offset.y += 15;
        if (offset.y > 0) Land(gun, boss);
    } else if (phase >= c_iLiftPhase) {
        offset += {0.5f, -0.5f, 0};
    } else if (phase >= c_iPushPhase) {
        offset.x -= 1;
        // Only the seen gun moves the boss, or its twin would double the step.
        if (IsVisibleGun(gun)) boss.m_vPos.x -= 1;
    }
}

}  // namespace

bool CXShoot::IsColossusGun() const {
    return m_iCreateID == Shot::ColossusNearGun || m_iCreateID == Shot::ColossusFarGun;
}

void CXShoot::OnMoveTargetScript() {
    if (!IsColossusGun() || !m_pAttachOwner || m_pAttachOwner->m_iCreateID != Boss::Colossus) return;
    CXModel& boss = *m_pAttachOwner->AsModel();

    if (m_iTick == 0) Mount(*this);
    m_bCollidable = false;
    if (boss.IsZeroHP()) return Burn(*this);
    // The guns hold still while the boss fires.
    if (m_iTick != 0 && boss.m_finalBoss.cycle.IsRunning()) return;

    if (m_iScriptPhase == c_iAtRest) {
        m_iScriptPhase = m_iTick == 0 && m_iCreateID == Shot::ColossusFarGun ? c_iFarGunHeadStart : c_iWaitPhase;
    }
    Swing(*this, boss);
}
