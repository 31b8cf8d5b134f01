/*
 * Puts models and shots on a test field and checks where their movement takes them: walking,
 * stopping in reach, grabs, throws and flight. A test places its models with Enter or Standing and
 * overwrites the fields that matter. It then runs whole ticks with Step or calls a single method
 * such as AttackMove, so that the change can be laid to that method. Heights grow downward, so a
 * smaller y is higher up. Tests that run through a list of cases call ClearField before each,
 * because the cases share one field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "battle/objects/field_fixture.h"
#include "battle/objects/shot/shot.h"

namespace {

using Movement = FieldTest;

// With its AI off and its speed at zero, the model is a fixed mark or a puppet: what it does next
// comes from the motions and links the test gives it, not from a walk of its own.
CXModel& Standing(int createID, PVRTVec3 at) {
    CXModel& model = *Enter(createID, at);
    model.m_bAIOff = true;
    model.m_fSpeed = 0;
    return model;
}

TEST_F(Movement, WalkerHeadsStraightForItsTargetAtItsSpeed) {
    CXModel& walker = *Enter(Zombie::Walker);
    // The target is equally far in x and z, so each axis should get about 0.707 of the speed. A
    // walk that gave each axis the full speed would fail here.
    const CXModel& fighter = Standing(Unit::Fighter, c_vMidField + PVRTVec3{-300, 0, -300});
    Step();
    // Target and motion are set after the first Step, so they replace whatever that tick chose.
    // The cast is sound because the fighter object itself is not const.
    walker.m_pTarget = const_cast<CXModel*>(&fighter);
    walker.SetMotion(Motion::Walk);
    const PVRTVec3 before = walker.m_vPos;
    Step();
    const PVRTVec3 step = walker.m_vPos - before;
    const PVRTVec3 way = (fighter.m_vPos - before).Normalized() * walker.m_fSpeed;
    EXPECT_NEAR(step.x, way.x, 1e-3f);
    EXPECT_NEAR(step.z, way.z, 1e-3f);
    EXPECT_EQ(step.y, 0);
}

TEST_F(Movement, StatusShotsSlowTheWalk) {
    struct Status {
        int createID;  // 0 for none
        float share;
    };
    for (const Status status :
         {Status{0, 1}, Status{Shot::StuckLeech, 0.5f}, Status{Shot::StuckGoo, 0.5f}, Status{Shot::Frost, 0.1f}}) {
        ClearField();
        CXModel& walker = *Enter(Zombie::Walker);
        CXModel& fighter = Standing(Unit::Fighter, c_vMidField + PVRTVec3{-400, 0, 0});
        Step();
        walker.m_pTarget = &fighter;
        walker.SetMotion(Motion::Walk);
        if (status.createID != 0) {
            CXShoot* stuck = Spawn<CXShoot>(status.createID, walker.m_vPos);
            // The link is made from both ends, shot to walker and walker to shot, before the tick
            // that is measured.
            stuck->m_pAttachOwner = &walker;
            walker.m_pAttached = stuck;
        }
        const float before = walker.m_vPos.x;
        Step();
        // The walker heads left, so x falls and the difference is positive. The speed is read
        // after the step: a status has to scale the step and leave m_fSpeed alone, or the share
        // would be counted twice.
        EXPECT_NEAR(before - walker.m_vPos.x, walker.m_fSpeed * status.share, 1e-3f) << status.createID;
    }
}

TEST_F(Movement, FighterStopsInReachAndLinesUpInDepth) {
    CXModel& walker = *Enter(Zombie::Walker);
    CXModel& fighter = Standing(Unit::Fighter, c_vMidField + PVRTVec3{-250, 0, 30});
    // Enough hit points to outlast 300 ticks of attacks, so that there is still a fighter to
    // measure the gap to. The last check then needs only some loss from this figure.
    fighter.m_fHP = fighter.m_fMaxHP = 1e5f;
    Step(300);
    const PVRTVec3 gap = fighter.m_vPos - walker.m_vPos;
    EXPECT_LT(std::abs(gap.x), walker.m_listAttacks.front().maxRange + fighter.m_body.radius);
    // The lower bound catches a walker that runs on into its target instead of stopping at its
    // reach.
    EXPECT_GT(std::abs(gap.x), 0.25f * (walker.m_body.radius + fighter.m_body.radius));
    EXPECT_LT(std::abs(gap.z), 5);
    EXPECT_LT(fighter.m_fHP, 1e5f);
}

// A landed flying mechanic walks in its run motion, which it must not be slowed out of: it would only be set back to
// it, and its picture would stick at the first frame.
TEST_F(Movement, LandedFlyerCloseToItsTargetKeepsItsGroundStance) {
    CXModel& cube = *Enter(Mech::MotorCube);
    cube.m_pTarget = Enter(Zombie::Walker, c_vMidField + PVRTVec3{60, 0, 0});
    cube.m_listAttacks.clear();
    // The target is 60 away, well inside this reach, and the attack list is empty, so the model is
    // close enough to stop but has no attack to start.
    cube.m_chosenAttack.maxRange = 200;
    cube.m_bCanRun = true;
    cube.SetMotion(Motion::Run);
    ASSERT_GT(cube.m_iFrameCount, 2);
    // A frame other than the first makes a restart of the motion visible. AttackMove is called
    // without a Step, so the frame should still be 2 afterwards.
    cube.m_desc.frame = 2;
    cube.AttackMove();
    EXPECT_EQ(cube.GetMotion(), Motion::Run);
    EXPECT_EQ(cube.GetFrame(), 2);
}

TEST_F(Movement, WalkBoundsTakeAwayTheStepThatWouldCrossThem) {
    CXModel& walker = *Enter(Zombie::Walker);
    // The right edge is closer than the 10 the walker would move in x, while in z there is room.
    // Each axis is judged by itself: x loses its step and z keeps it.
    walker.m_walkBounds = {.minX = 1400, .maxX = 1505, .minZ = 300, .maxZ = 500};
    walker.m_vVel = {10, 0, 10};
    walker.OnCollideWallLimited();
    EXPECT_EQ(walker.m_vVel.x, 0);
    EXPECT_EQ(walker.m_vVel.z, 10);
}

TEST_F(Movement, DevourerLetsItsPreyOutOnTheFarSide) {
    CXModel& devourer = Standing(Zombie::Devourer, c_vMidField);
    devourer.SetMirrored(true);
    CXModel& prey = Standing(Unit::Fighter, c_vMidField + PVRTVec3{0, 0, 20});
    prey.m_pAttached = &devourer;
    prey.m_bShown = false;
    devourer.SetMotion(Motion::Attack3);
    // The prey's own AttackMove decides when it comes out, by the motion of the model it is
    // attached to. While that is Attack3 it stays hidden; once it is Idle, the same call frees it.
    prey.AttackMove();
    EXPECT_FALSE(prey.m_bShown);

    devourer.SetMotion(Motion::Idle);
    prey.AttackMove();
    EXPECT_TRUE(prey.m_bShown);
    EXPECT_FALSE(prey.m_pAttached);
    // The prey is put down relative to the devourer, not to where it was caught: its depth offset
    // of 20 is gone as well.
    EXPECT_FLOAT_EQ(prey.m_vPos.x, devourer.m_vPos.x - 82);
    EXPECT_FLOAT_EQ(prey.m_vPos.z, devourer.m_vPos.z);
    EXPECT_FALSE(prey.IsMirrored());
    EXPECT_EQ(prey.GetMotion(), Motion::Down);
}

TEST_F(Movement, ClingerLetsGoAfterAHundredTicks) {
    CXModel& clinger = Standing(Zombie::Clinger, c_vMidField);
    CXModel& prey = Standing(Unit::Fighter, c_vMidField + PVRTVec3{20, 0, 0});
    clinger.m_pAttached = &prey;
    prey.m_pAttached = &clinger;
    clinger.SetMotion(Motion::Attack2);
    clinger.m_grabTimer.Start();
    int ticks = 0;
    // Only AttackMove runs in this loop, so the hold is measured in its calls. The hundredth
    // clears the link and ends the loop; the limit of 200 stops a grab that never lets go.
    while (clinger.m_pAttached && ticks < 200) {
        clinger.AttackMove();
        ++ticks;
    }
    EXPECT_EQ(ticks, 100);
    EXPECT_FALSE(prey.m_pAttached);
    EXPECT_EQ(clinger.GetMotion(), Motion::Idle);
}

TEST_F(Movement, ThrownZombieFliesAndComesDownOnTheGroundLine) {
    CXModel& walker = Standing(Zombie::Walker, c_vMidField);
    CXModel& martial = Standing(Hero::Martial, c_vMidField + PVRTVec3{-40, 0, 0});
    Step();
    martial.SetMotion(Motion::Finisher1);
    walker.m_pLastAttacker = &martial;
    walker.OnAttackDamaged(&martial);
    ASSERT_TRUE(walker.IsAirborne());
    float highest = c_fGroundY;
    for (int frame = 0; frame < 200 && walker.IsAirborne(); ++frame) {
        Step();
        // The smallest y is the highest point of the flight.
        highest = std::min(highest, walker.m_vPos.y);
    }
    EXPECT_FALSE(walker.IsAirborne());
    EXPECT_LT(highest, c_fGroundY - 10);
    EXPECT_FLOAT_EQ(walker.m_vPos.y, c_fGroundY);
    EXPECT_TRUE(walker.IsDown());
}

struct Coincidence {
    const char* name;
    std::function<void()> make;
};

// Places where a direction would be taken from a zero vector, or a random number asked of an empty range.
TEST_F(Movement, NoPositionBecomesNaNWhereThingsCoincide) {
    const Coincidence cases[] = {
        {"two comrades on one spot", [] { Enter(Zombie::Walker), Enter(Zombie::Walker); }},
        {"two opponents on one spot", [] { Enter(Zombie::Walker), Enter(Unit::Fighter); }},
        {"a walk to where it stands",
         [] {
             CXModel& walker = *Enter(Zombie::Walker);
             // Read from right to left: the fighter's target becomes the walker, and then so does
             // the walker's own. It is sent to walk to itself, at a distance of exactly zero.
             walker.m_pTarget = Standing(Unit::Fighter, c_vMidField).m_pTarget = &walker;
         }},
        {"a homing shot on its mark",
         [] {
             CXShoot* shot = Spawn<CXShoot>(Shot::Bullet, c_vMidField);
             shot->m_vHomingPoint = c_vMidField;
             shot->m_fSpeed = 10;
         }},
        {"a body of no size",
         [] {
             CXModel& walker = *Enter(Zombie::Walker);
             walker.m_body = {};
             Enter(Unit::Fighter, c_vMidField + PVRTVec3{0.01f, 0, 0})->m_body = {};
         }},
    };
    for (const Coincidence& coincidence : cases) {
        ClearField();
        coincidence.make();
        Step(30);
        for (int group = 0; group < Group::Count; ++group) {
            for (const CXObj* object : CXObjManager::Objects(group)) {
                // One NaN or infinite coordinate spoils the sum of squares, so this single check
                // covers x, y and z.
                EXPECT_TRUE(std::isfinite(object->m_vPos.LengthSquared()))
                    << coincidence.name << ": " << object->m_iCreateID;
            }
        }
    }
}

TEST_F(Movement, FlyingMechanicComesDownAfterItsTimeAloftAndTakesOffAgain) {
    for (const auto& [createID, ground] : {std::pair{Mech::MotorCube, c_fGroundY}, {Mech::AngelCube, 209.0f}}) {
        SCOPED_TRACE(createID);
        ClearField();
        CXModel& cube = Standing(createID, c_vMidField);
        cube.Initialize();
        const float cruising = cube.m_vHome.y;
        ASSERT_LT(cruising, ground);

        // Puts the cube at the end of its time aloft, so that the next call starts the descent.
        cube.m_flyer.airTicks = 300;
        cube.OnTranslateRiseAfterDown();
        EXPECT_EQ(cube.GetMotion(), Motion::Fall);
        EXPECT_EQ(cube.m_vVel.y, 2);
        EXPECT_TRUE(cube.m_damageTintTimer.IsRunning());
        EXPECT_EQ(cube.m_eDamageTint, TintColour::Orange);

        cube.m_vPos.y = ground + 5;
        cube.OnTranslateRiseAfterDown();
        EXPECT_EQ(cube.m_vPos.y, ground);
        EXPECT_EQ(cube.m_flyer.airTicks, 0);
        // These are 149 calls, which with the landing call above make 150 on the ground, still in
        // Run. The next one takes off.
        for (int tick = 1; tick < 150; ++tick) cube.OnTranslateRiseAfterDown();
        EXPECT_EQ(cube.GetMotion(), Motion::Run);
        cube.OnTranslateRiseAfterDown();
        EXPECT_EQ(cube.GetMotion(), Motion::Jump);

        // It climbs back to its height at a tenth of the way each tick.
        cube.m_vVel = {};
        cube.OnTranslateRiseAfterDown();
        // Home is above the ground, so the difference is negative and the velocity points up. A
        // cube 100 below its height would rise by 10.
        EXPECT_FLOAT_EQ(cube.m_vVel.y, (cruising - ground) * 0.1f);
    }
}

}  // namespace
