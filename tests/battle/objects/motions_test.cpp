/*
 * Checks how a model goes from one motion to the next. Still places a model that neither thinks
 * nor moves, and AfterEnd puts it at the end of a motion and lets OnAnimation choose what follows.
 * On top of these two helpers the tests cover combos, landing, death, rising, a scripted scene,
 * running and turning. Where a test needs movement or a target, it sets the positions itself
 * between calls.
 */
#include <gtest/gtest.h>

#include <utility>

#include "battle/objects/field_fixture.h"
#include "battle/ui/tutorial/render_ui_script.h"

namespace {

using Motions = FieldTest;

// Models are held still because OnAnimation also reacts to movement and targets, which would mix
// with the motion under test.
CXModel& Still(int createID) {
    CXModel& model = *Enter(createID);
    model.m_bAIOff = true;
    model.m_fSpeed = 0;
    // It has not moved this tick.
    model.m_vPrevPos = model.m_vPos;
    return model;
}

// The model's next motion after the given one has played out on the ground.
int AfterEnd(CXModel& model, int motion) {
    // Going through Idle first makes the motion start afresh even when the model is already in it,
    // as when the same attack is played over and over.
    model.SetMotion(Motion::Idle);
    model.SetMotion(motion);
    // Frames count from 0, so the frame count itself is one past the last frame. That is what
    // OnAnimation takes as the end of the motion.
    model.m_desc.frame = model.m_iFrameCount;
    model.OnAnimation();
    return model.GetMotion();
}

struct Sequel {
    int createID;
    int motion;
    int next;
};

// The same motion can lead to different ones: Combo1B ends in Idle for one mecha and goes on to
// Combo1C for another. Rows ending in Idle mark where a kind's chain stops.
TEST_F(Motions, EndedAttackLeadsOnByTheKindsCombo) {
    // clang-format off
    const Sequel sequels[] = {
        {Hero::Martial, Motion::Combo1A, Motion::Combo1B},
        {Hero::Martial, Motion::Combo3B, Motion::Combo3C},
        {Hero::Martial, Motion::Finisher1, Motion::Idle},
        {Hero::MartialMecha, Motion::Combo1B, Motion::Idle},
        {Hero::SwordMecha, Motion::Combo1B, Motion::Combo1C},
        {Hero::Cannon, Motion::Combo3C, Motion::Finisher3},
        {Hero::CannonMecha, Motion::Combo2A, Motion::Combo2B},
        {Boss::Brawler, Motion::Combo1C, Motion::Finisher1},
        {Boss::ZeroTank, Motion::Combo3A, Motion::Idle},
        {Zombie::Walker, Motion::Attack1, Motion::Idle},
        {Mech::MotorCube, Motion::Attack2, Motion::Run},
        {Hero::Laser, Motion::Super1, Motion::Super2},
        {Boss::DrZero, Motion::Super3, Motion::Super4},
        {Hero::Martial, Motion::Super4, Motion::Idle},
        {Hero::Sword, Motion::Super1, Motion::Idle},
        {Hero::Sword, Motion::Extra1, Motion::Idle},
    };
    // clang-format on
    for (const Sequel& sequel : sequels) {
        ClearField();
        CXModel& model = Still(sequel.createID);
        EXPECT_EQ(AfterEnd(model, sequel.motion), sequel.next) << sequel.createID << " after " << sequel.motion;
    }
}

TEST_F(Motions, HalfTheTimeAComboGoesOn) {
    CXModel& hero = Still(Hero::Martial);
    int goesOn = 0, stops = 0;
    // At even odds about 30 of the 60 trials go each way. Ten or fewer on one side is more than
    // five standard deviations off, so chance alone will hardly ever fail this.
    for (int trial = 0; trial < 60; ++trial) {
        const int next = AfterEnd(hero, Motion::Attack1);
        ASSERT_TRUE(next == Motion::Combo1A || next == Motion::Idle) << next;
        (next == Motion::Combo1A ? goesOn : stops) += 1;
    }
    EXPECT_GT(goesOn, 10);
    EXPECT_GT(stops, 10);
}

TEST_F(Motions, AttackEndedInTheAirHoldsItsLastFrameUntilItLands) {
    CXModel& hero = Still(Hero::Martial);
    // A jump arc other than 0 means that the model is in the air.
    hero.m_fJumpArc = 90;
    EXPECT_EQ(AfterEnd(hero, Motion::Combo1A), Motion::Combo1A);
    EXPECT_EQ(hero.GetFrame(), hero.m_iFrameCount - 1);
    hero.m_fJumpArc = 0;
    // The end is set up by hand here, because AfterEnd would restart the motion instead of
    // resuming the one being held.
    hero.m_desc.frame = hero.m_iFrameCount;
    hero.OnAnimation();
    EXPECT_EQ(hero.GetMotion(), Motion::Combo1B);
}

struct Death {
    int createID;
    int hurt;
    int down;
};

TEST_F(Motions, DeadModelsFallByTheirKind) {
    // Both the kind and the hurt motion at the moment of death decide the fall. The cube is listed
    // twice for that reason: HurtAlt leads to DownAlt and Hurt to Down.
    const Death deaths[] = {
        {Hero::Martial, Motion::Hurt, Motion::DownHeavy},    {Unit::CyborgNinja, Motion::Hurt, Motion::DownHeavy},
        {Mech::MotorCube, Motion::HurtAlt, Motion::DownAlt}, {Mech::MotorCube, Motion::Hurt, Motion::Down},
        {Zombie::Walker, Motion::Hurt, Motion::Down},        {Boss::Gunslinger, Motion::HurtHeavy, Motion::DownHeavy},
    };
    for (const Death& death : deaths) {
        SCOPED_TRACE(death.createID);
        ClearField();
        CXModel& model = Still(death.createID);
        // The hurt motion has to be in place before OnAnimation sees the empty hit points, since
        // the fall is chosen from it.
        model.SetMotion(death.hurt);
        model.m_fHP = 0;
        model.OnAnimation();
        EXPECT_EQ(model.GetMotion(), death.down);
    }

    // The bloater lights its fuse as it falls, and no longer takes damage.
    CXModel& bloater = Still(Zombie::Bloater);
    bloater.SetMotion(Motion::Hurt);
    bloater.m_fHP = 0;
    bloater.OnAnimation();
    EXPECT_EQ(bloater.GetMotion(), Motion::DownHeavy);
    EXPECT_EQ(bloater.m_iBombCountdown, 125);
    EXPECT_TRUE(bloater.m_bNoDamage);
}

TEST_F(Motions, DownedModelsRiseLieOnOrFadeAtTheEnd) {
    CXModel& walker = Still(Zombie::Walker);
    EXPECT_EQ(AfterEnd(walker, Motion::Down), Motion::Rise);
    EXPECT_EQ(AfterEnd(walker, Motion::Rise), Motion::Idle);

    // A sleeper that was lying from the start gets straight up.
    CXModel& sleeper = Still(Zombie::Sleeper);
    EXPECT_EQ(AfterEnd(sleeper, Motion::DownAlt), Motion::Idle);

    // While the down-wait runs it stays down, and the dead stay down for good and fade.
    walker.m_downWaitTimer.Start();
    EXPECT_EQ(AfterEnd(walker, Motion::Down), Motion::Down);
    // Stopped again, so that staying down in the next check comes from having no hit points and
    // not from the wait.
    walker.m_downWaitTimer.Stop();
    walker.m_fHP = 0;
    walker.m_iTick = 500;
    EXPECT_EQ(AfterEnd(walker, Motion::Down), Motion::Down);
    // The fade is dated one past the current tick: 500 gives 501.
    EXPECT_EQ(walker.m_iReleaseTick, 501);
}

TEST_F(Motions, HerosLastBlowInASceneFellsTheZombiesStillStanding) {
    CXModel& standing = Still(Zombie::Walker);
    CXModel& lying = Still(Zombie::Walker);
    lying.SetMotion(Motion::Down);
    // A marker: if the blow felled it again, the motion would start over and the frame would no
    // longer be 2.
    lying.m_desc.frame = 2;
    CXModel& dead = Still(Zombie::Walker);
    dead.m_fHP = 0;
    const int deadMotion = dead.GetMotion();
    CXModel& hero = Still(Hero::Sword);
    // The enemy base stands on the zombies' side too, but the blow must leave its motion alone.
    const CXObj& base = *CXGameManager::Get().GetBase(Side::Enemy);
    const int baseMotion = base.GetMotion();

    CXRenderUIScript& scene = CXRenderUIScript::Get();
    // The scene object is shared, so the loaded tutorial is swapped out here and put back once the
    // blow has been played.
    const Tutorial loaded = std::exchange(scene.m_iTutorial, Tutorial::SceneKorvath);
    scene.m_bActive = true;
    // The hero's own next motion does not matter here; what counts is what the end of the finisher
    // does to the others.
    AfterEnd(hero, Motion::Finisher3);
    scene.m_bActive = false;
    scene.m_iTutorial = loaded;

    EXPECT_EQ(standing.GetMotion(), Motion::Down);
    EXPECT_EQ(lying.GetFrame(), 2);
    EXPECT_EQ(dead.GetMotion(), deadMotion);
    EXPECT_EQ(base.GetMotion(), baseMotion);
}

TEST_F(Motions, WalkerBreaksIntoARunOnItsFortyFirstStepInARow) {
    CXModel& fighter = Still(Unit::Fighter);
    fighter.m_bCanRun = true;
    fighter.m_fBaseSpeed = 2;
    fighter.SetMotion(Motion::Walk);
    // The previous position is taken before the move, so OnAnimation sees a step of the given
    // length.
    const auto step = [&fighter](float length) {
        fighter.m_vPrevPos = fighter.m_vPos;
        fighter.m_vPos.x += length;
        fighter.OnAnimation();
    };
    for (int count = 0; count < 40; ++count) step(1);
    EXPECT_EQ(fighter.GetMotion(), Motion::Walk);
    // Forty steps leave it walking. This one turns the walk into a run and raises the dust, while
    // the faster speed is checked one step later: base speed 2 times 1.8 gives 3.6.
    step(1);
    EXPECT_EQ(fighter.GetMotion(), Motion::Run);
    EXPECT_EQ(CountOf(Fx::RunDust), 1);
    step(1);
    EXPECT_FLOAT_EQ(fighter.m_fSpeed, 2 * 1.8f);
}

TEST_F(Motions, ModelTurnsAtMostOnceInFiveTicks) {
    CXModel& zombie = Still(Zombie::Walker);
    CXModel& fighter = *Enter(Unit::Fighter, c_vMidField + PVRTVec3{-100, 0, 0});
    fighter.m_bAIOff = true;
    zombie.m_pTarget = &fighter;
    zombie.SetMirrored(false);
    // The fighter stands to the left, so the zombie turns at once, and the wait before another
    // turn begins here.
    zombie.OnAnimation();
    ASSERT_TRUE(zombie.IsMirrored());

    // The target is now on the other side. Four calls pass without a turn, and the fifth, after
    // the loop, is the first that may turn it back.
    fighter.m_vPos.x = c_vMidField.x + 100;
    for (int tick = 1; tick < 5; ++tick) {
        zombie.OnAnimation();
        EXPECT_TRUE(zombie.IsMirrored()) << tick;
    }
    zombie.OnAnimation();
    EXPECT_FALSE(zombie.IsMirrored());
}

}  // namespace
