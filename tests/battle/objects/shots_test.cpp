/*
 * Fires shots across the test field and checks what ends them and what they leave behind: hits,
 * the ground, the edge of the field and their own death. Most tests take a shot from Bullet,
 * change the one property in question and run Step. They hold the shot in a Ref, which turns empty
 * once the shot is gone and so serves as the test for its end. The last test listens to the sound
 * record of the headless host instead.
 */
#include <gtest/gtest.h>

#include "battle/objects/field_fixture.h"
#include "battle/objects/scenery/camera.h"
#include "battle/objects/shot/shot.h"
#include "frame/render/render_mode.h"
#include "host/headless.h"

namespace {

using Shots = FieldTest;

// A plain bullet that never fades, so only what the test sets up can end it.
CXShoot& Bullet(PVRTVec3 at, PVRTVec3 velocity, float power = 10) {
    CXShoot& shot = *Spawn<CXShoot>(Shot::Bullet, at);
    shot.m_vVel = velocity;
    shot.SetPower(power);
    shot.m_iLife = 0;
    return shot;
}

TEST_F(Shots, HitsTheOpposingSideOnlyAndWearsByItsOwnPower) {
    CXModel& fighter = *Enter(Unit::Fighter);
    CXModel& walker = *Enter(Zombie::Walker, c_vMidField + PVRTVec3{60, 0, 0});
    const float fighterHP = fighter.m_fHP;
    const Ref<CXShoot> shot = &Bullet(c_vMidField + PVRTVec3{0, -30, 0}, {12, 0, 0}, 2);
    // The hit costs the shot its own power, so 3 less 2 leaves 1 and it survives.
    shot->m_fHP = 3;
    // Stops at the first hit, before the shot can strike again. It sets out from the fighter's own
    // spot, which shows that it passes its own side.
    for (int frame = 0; frame < 10 && walker.m_fHP == walker.m_fMaxHP; ++frame) Step();
    EXPECT_FLOAT_EQ(walker.m_fHP, walker.m_fMaxHP - 2);
    EXPECT_FLOAT_EQ(fighter.m_fHP, fighterHP);
    ASSERT_TRUE(shot);
    EXPECT_FLOAT_EQ(shot->m_fHP, 1);
}

TEST_F(Shots, PiercingShotGoesOnThroughARow) {
    Ref<CXModel> walkers[3];
    for (int i = 0; i < 3; ++i) {
        walkers[i] = Enter(Zombie::Walker, c_vMidField + PVRTVec3{60.0f + 80 * i, 0, 0});
        walkers[i]->m_bAIOff = true;
        walkers[i]->m_fSpeed = 0;
    }
    CXShoot& shot = Bullet(c_vMidField + PVRTVec3{0, -30, 0}, {12, 0, 0}, 2);
    shot.m_bPierce = true;
    // At 12 a tick the shot covers 360, past the last walker at 220.
    Step(30);
    for (const Ref<CXModel>& walker : walkers) EXPECT_LT(walker->m_fHP, walker->m_fMaxHP);
}

struct Landing {
    GroundMode mode;
    bool lives;
    bool sticks;  // held on the ground line
};

TEST_F(Shots, WhatTheGroundDoesToAShotByItsMode) {
    constexpr Landing c_landings[] = {
        {GroundMode::Stick, true, true},
        {GroundMode::Die, false, false},
        {GroundMode::Stop, true, true},
        {GroundMode::Bounce, true, false},
    };
    for (const Landing& landing : c_landings) {
        ClearField();
        const Ref<CXShoot> shot = &Bullet({1500, 200, 100}, {0, 12, 0});
        shot->m_eGroundMode = landing.mode;
        // Four ticks at 12 would take the shot from 200 to 248, which is beyond the ground line.
        Step(4);
        EXPECT_EQ(static_cast<bool>(shot), landing.lives) << static_cast<int>(landing.mode);
        if (!shot) continue;
        EXPECT_EQ(shot->m_vPos.y == c_fGroundY && shot->m_vVel == PVRTVec3{}, landing.sticks)
            << static_cast<int>(landing.mode);
        // Stop also holds the shot on the line, but only Stick marks it as landed.
        EXPECT_EQ(shot->m_bLanded, landing.mode == GroundMode::Stick);
    }
}

TEST_F(Shots, ShotThatStartsOnTheGroundStillFadesAway) {
    // Landing on its first tick must not give it a life of 0, which would keep it lying there for good.
    const Ref<CXShoot> shot = &Bullet({1500, 240, 100}, {});
    shot->m_eGroundMode = GroundMode::Stick;
    Step();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->m_bLanded);
    Step(10);
    // Bullet sets a life of 0, which never runs out, so the shot can only fade if landing gave it
    // a new one.
    EXPECT_FALSE(shot);
}

TEST_F(Shots, LeavingTheDepthOfTheFieldEndsAShotWithoutItsDeathEffects) {
    CXShoot& shot = Bullet({1500, 200, 795}, {0, 0, 10});
    shot.m_bDeathBlast = true;
    const Ref<CXShoot> leaving = &shot;
    // One tick takes the shot from a depth of 795 to 805, over the edge.
    Step();
    EXPECT_FALSE(leaving);
    EXPECT_EQ(CountOf(Shot::DeathBlast, Group::PlayerShot), 0);
}

TEST_F(Shots, SpentShotLeavesItsBlastAndExplosionForTheHitAndAgainForItsDeath) {
    CXModel& walker = *Enter(Zombie::Walker, c_vMidField + PVRTVec3{40, 0, 0});
    walker.m_bAIOff = true;
    CXShoot& shot = Bullet(c_vMidField + PVRTVec3{0, -30, 0}, {12, 0, 0}, 5);
    shot.m_bDeathBlast = shot.m_bExplosion = true;
    const Ref<CXShoot> spent = &shot;
    for (int frame = 0; frame < 10 && spent; ++frame) Step();
    EXPECT_FALSE(spent);
    // One blast comes from the hit and one from the death that follows it; the explosions count
    // the same way.
    EXPECT_EQ(CountOf(Shot::DeathBlast, Group::PlayerShot), 2);
    EXPECT_EQ(CountOf(Shot::Explosion, Group::PlayerShot), 2);
}

// The volume the first slam of the final boss's guns is heard at, with the boss standing this far from the camera.
float SlamVolume(float fromCamera) {
    ClearField();
    const float cameraX = CXRenderMode::Get().m_pCamera->m_vPos.x;
    Bystander(Boss::Colossus, {cameraX + fromCamera, c_fGroundY, 400});
    host::Record& record = host::GetRecord();
    // Wiped so that a slam recorded in an earlier call does not end the loop at once.
    record.lastEffect.clear();
    record.effectVolume = 1;
    for (int frame = 0; frame < 400 && record.lastEffect != "boom03.wav"; ++frame) Step();
    // An ASSERT cannot be used here, because it returns without a value and this function has to
    // return a float.
    EXPECT_EQ(record.lastEffect, "boom03.wav") << fromCamera;
    return record.effectVolume;
}

TEST_F(Shots, FinalBossGunSlamsSoundFainterFarFromTheCamera) {
    const float beneath = SlamVolume(0);
    const float far = SlamVolume(2500);
    EXPECT_FLOAT_EQ(beneath, 1);
    EXPECT_FLOAT_EQ(far, 0.2f);
}

}  // namespace
