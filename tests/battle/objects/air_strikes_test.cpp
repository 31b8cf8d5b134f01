// The skills that come from the air: what the nuclear strike drops, when the bomber lets go, where the helicopter
// aims, and the shadow that each of them throws.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "battle/objects/effect/effect.h"
#include "battle/objects/field_fixture.h"
#include "battle/objects/shot/shot.h"

namespace {

using AirStrikes = FieldTest;

constexpr PVRTVec3 c_vTarget{900, c_fGroundY, 400};

// First missile in the world effects whose vertical speed is positive. Heights grow downward here,
// with the ground at c_fGroundY, so a positive speed means falling, and a missile on its way up is
// passed over. Null when nothing falls, which lets the caller check both before and after the
// drop.
const CXFx* FallingMissile() {
    for (const CXObj* object : CXObjManager::Objects(Group::WorldFx)) {
        if (object->m_iCreateID == Fx::Missile && object->m_vVel.y > 0) return static_cast<const CXFx*>(object);
    }
    return nullptr;
}

// First nuclear blast among one group's objects, or null. Asking per group matters because the
// warhead leaves a blast in each side's shots, and each blast is found through its own group.
const CXShoot* Blast(int group) {
    for (const CXObj* object : CXObjManager::Objects(group)) {
        if (object->m_iCreateID == Shot::NuclearBlast) return static_cast<const CXShoot*>(object);
    }
    return nullptr;
}

// The target marker lives through ticks 0 to 99 and on the next one gives way to a falling
// missile. The missile carries the level's power and extra damage, and the two blasts it becomes
// must carry the same pair.
TEST_F(AirStrikes, NuclearStrikeDropsAWarheadOfItsLevelThatSparesNeitherSide) {
    struct Warhead {
        int level;
        float power, extraDamagePercent;
    };
    for (const Warhead warhead :
         {Warhead{Skill::Nuclear1, 5, 25}, Warhead{Skill::Nuclear2, 10, 40}, Warhead{Skill::Nuclear3, 20, 60}}) {
        // Leftovers of the previous level would be found first by FallingMissile and Blast, so the
        // field is emptied before each warhead.
        ClearField();
        const Ref<CXFx> target = Spawn<CXFx>(warhead.level, c_vTarget);
        Step(100);
        ASSERT_TRUE(target) << warhead.level;
        EXPECT_FALSE(FallingMissile()) << "nothing falls before the hundredth tick";
        Step();
        EXPECT_FALSE(target);
        const CXFx* missile = FallingMissile();
        ASSERT_TRUE(missile) << warhead.level;
        EXPECT_FLOAT_EQ(missile->m_vPos.x, c_vTarget.x);
        EXPECT_FLOAT_EQ(missile->m_fAttackPower, warhead.power);
        EXPECT_FLOAT_EQ(missile->m_fExtraDamagePercent, warhead.extraDamagePercent);

        // Falls until a blast shows, but for at most 100 frames, so a missile that never lands
        // fails the assertion below instead of looping for good.
        for (int frame = 0; frame < 100 && !Blast(Group::PlayerShot); ++frame) Step();
        const CXShoot* own = Blast(Group::PlayerShot);
        const CXShoot* theirs = Blast(Group::EnemyShot);
        ASSERT_TRUE(own && theirs) << warhead.level;
        // The two blasts are set four units apart in depth, the enemy's at the greater z.
        EXPECT_FLOAT_EQ(theirs->m_vPos.z - own->m_vPos.z, 4);
        for (const CXShoot* blast : {own, theirs}) {
            EXPECT_FLOAT_EQ(blast->m_vPos.y, c_fGroundY);
            EXPECT_FLOAT_EQ(blast->m_fAttackPower, warhead.power) << warhead.level;
            EXPECT_FLOAT_EQ(blast->m_fExtraDamagePercent, warhead.extraDamagePercent) << warhead.level;
        }
    }
}

// Follows the bomber tick by tick until its reference goes empty, noting on which of its ticks new
// missiles appear. The frame limit ends the loop if it never leaves.
TEST_F(AirStrikes, BomberDropsThreeVolleysOfThreeAndLeavesPastTheEnemyBase) {
    const Ref<CXFx> bomber = Spawn<CXFx>(Fx::Bomber, {0, 100, 400});
    std::vector<std::pair<int, int>> volleys;  // the bomber's tick and the bombs dropped on it
    float lastX = 0;                           // where its last tick found it
    for (int frame = 0; frame < 1000 && bomber; ++frame) {
        // Tick and position are read before the step, since the step advances them and on the last
        // round destroys the bomber.
        const int tick = bomber->m_iTick;
        lastX = bomber->m_vPos.x;
        Step();
        int dropped = 0;
        for (const CXObj* object : CXObjManager::Objects(Group::WorldFx)) {
            // After a step, a missile dropped during that step has counted one tick. Older ones
            // have counted more, so each bomb is counted once, in the volley it belongs to.
            const bool fresh = object->m_iCreateID == Fx::Missile && object->m_iTick == 1;
            if (fresh) {
                EXPECT_FLOAT_EQ(object->m_fAttackPower, 6);
            }
            dropped += fresh;
        }
        if (dropped != 0) volleys.emplace_back(tick, dropped);
    }
    EXPECT_EQ(volleys, (std::vector<std::pair<int, int>>{{15, 3}, {30, 3}, {45, 3}}));
    ASSERT_FALSE(bomber);
    const CXObj* enemyBase = CXGameManager::Get().GetBase(Side::Enemy);
    ASSERT_TRUE(enemyBase);
    // It is gone on the first tick that finds it past the far side of the base.
    EXPECT_GT(lastX, enemyBase->m_vPos.x + 128);
    // With the check above, this pins the last position to the first 15 units past the edge: more
    // than 128 and at most 143 beyond the base's x. One step of 15 earlier it had not yet crossed.
    EXPECT_LE(lastX - 15, enemyBase->m_vPos.x + 128);
}

TEST_F(AirStrikes, HelicopterSweepsItsBombsInDepthAndReachesFartherWithEachTurn) {
    // Already at its hovering height, so the first pair falls at once.
    Spawn<CXFx>(Fx::Helicopter, {900, 120, 400});
    std::vector<std::pair<float, float>> aims;  // forward speed and the middle of each pair's depth speeds
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        std::vector<const CXObj*> pair;
        for (const CXObj* object : CXObjManager::Objects(Group::PlayerShot)) {
            // A bomb that has not had a tick of its own is one dropped in this step. These join
            // the player's shots and show tick 0, where the bomber's fresh missiles show tick 1.
            if (object->m_iCreateID == Shot::HiddenBullet && object->m_iTick == 0) pair.push_back(object);
        }
        if (pair.empty()) continue;
        ASSERT_EQ(pair.size(), 2u);
        // The two bombs of a pair spread 10 to either side of the aim in depth, so speeds of 30
        // and 50 record an aim of 40.
        EXPECT_FLOAT_EQ(pair[1]->m_vVel.z - pair[0]->m_vVel.z, 20);
        EXPECT_FLOAT_EQ(pair[0]->m_fAttackPower, 1.5f);
        aims.emplace_back(pair[0]->m_vVel.x, (pair[0]->m_vVel.z + pair[1]->m_vVel.z) / 2);
    }
    // The depth aim swings from 40 to -40 at forward speed 30, then turns and swings back at 50.
    // The edge aim of -40 is used twice, once at each speed.
    const std::vector<std::pair<float, float>> expected = {{30, 40}, {30, 0}, {30, -40}, {50, -40}, {50, 0}, {50, 40}};
    ASSERT_GE(aims.size(), expected.size());
    // Thirty frames may drop more pairs than the two sweeps compared here, so the rest is cut off.
    aims.resize(expected.size());
    EXPECT_EQ(aims, expected);
}

TEST_F(AirStrikes, ShadowShrinksAsWhatThrowsItRises) {
    struct Height {
        float y;
        float scale;
    };
    // The scale is the thrower's y over the ground's y, and never under 0.2 in these rows. At 115
    // it is half the ground height, hence 0.5; 46 gives exactly 0.2; 23 would give 0.1 but is held
    // at 0.2.
    for (const Height height : {Height{180, 180 / c_fGroundY}, Height{115, 0.5f}, Height{46, 0.2f}, Height{23, 0.2f}}) {
        ClearField();
        // A missile that hangs still throws its shadow and keeps it.
        CXFx& missile = *Spawn<CXFx>(Fx::Missile, {c_vTarget.x, height.y, c_vTarget.z});
        Step(2);
        const CXFx* shadow = nullptr;
        for (const CXObj* object : CXObjManager::Objects(Group::WorldFx)) {
            if (object->m_iCreateID == Fx::Shadow) shadow = static_cast<const CXFx*>(object);
        }
        ASSERT_TRUE(shadow) << height.y;
        EXPECT_EQ(shadow->m_pOwner.Get(), &missile);
        EXPECT_FLOAT_EQ(shadow->m_vPos.y, c_fGroundY);
        EXPECT_NEAR(shadow->m_vScale.x, height.scale, 1e-5f) << height.y;
        EXPECT_NEAR(shadow->m_vScale.y, height.scale, 1e-5f) << height.y;
    }
}

}  // namespace
