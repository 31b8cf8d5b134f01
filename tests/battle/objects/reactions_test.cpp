/*
 * Checks how a victim answers a blow or a shot: its motion, its sideways velocity and whether it
 * leaves the ground. Most tests set up a victim with StandingVictim, bring in an attacker or a
 * shot, and call the damage method directly without a Step, so ExpectOutcome sees the reaction
 * before movement changes it. The tables c_blows and c_impacts hold one situation per row, and
 * each row runs on a cleared field. The remaining tests cover striking back, locked models and the
 * returned ball.
 */
#include <gtest/gtest.h>

#include "battle/objects/field_fixture.h"
#include "battle/objects/shot/shot.h"

namespace {

using Reactions = FieldTest;

// What a victim drifts at before the hit; a hit that does not push leaves it so.
constexpr float c_fDrift = 5;

// The defaults describe a hit that did nothing: still idle, still drifting, on its feet. A row
// names only what its hit changes, and an empty one states that the victim is left alone.
struct Outcome {
    int motion = Motion::Idle;
    float velocityX = c_fDrift;
    bool knockedDown = false;
    bool knockedHigh = false;
};

// The drift is there to be disturbed. With a velocity of zero, a hit that stops the victim could
// not be told from one that leaves it alone.
CXModel& StandingVictim(int createID, bool facingLeft) {
    CXModel& victim = *Enter(createID);
    victim.m_iTick = 1;
    victim.SetMirrored(facingLeft);
    victim.m_bAIOff = true;
    victim.m_vVel.x = c_fDrift;
    return victim;
}

void ExpectOutcome(const CXModel& victim, const Outcome& expected, const char* name) {
    EXPECT_EQ(victim.GetMotion(), expected.motion) << name;
    EXPECT_FLOAT_EQ(victim.m_vVel.x, expected.velocityX) << name;
    EXPECT_EQ(victim.m_bKnockDown, expected.knockedDown) << name;
    EXPECT_EQ(victim.m_bKnockDownHigh, expected.knockedHigh) << name;
    // Being airborne goes with the two knock flags: it must be true when either is set and false
    // when neither is.
    EXPECT_EQ(victim.IsAirborne(), expected.knockedDown || expected.knockedHigh) << name;
}

// The motion is the attacker's, since the same attacker can push, throw or do nothing depending on
// the motion it is in. The way the victim faces decides the sign of a push.
struct Blow {
    const char* name;
    int attacker;
    int motion;
    int victim;
    bool facingLeft;
    Outcome outcome;
};

// clang-format off
const Blow c_blows[] = {
    {"push away from the way it faces", Hero::Martial, Motion::Attack1, Zombie::Walker, false, {.velocityX = -1.5f}},
    {"push of a victim facing left", Hero::Martial, Motion::Attack1, Zombie::Walker, true, {.velocityX = 1.5f}},
    {"stop", Hero::Sword, Motion::Combo1A, Zombie::Walker, false, {.velocityX = 0}},
    {"throw takes infantry off its feet", Hero::Martial, Motion::Finisher1, Zombie::Walker, false,
     {.motion = Motion::Down, .knockedDown = true}},
    {"throw only staggers the heavy", Hero::Martial, Motion::Finisher1, Zombie::Catapult, false,
     {.motion = Motion::Hurt, .knockedDown = true}},
    {"hurt throw", Hero::Martial, Motion::Combo1C, Zombie::Walker, false, {.motion = Motion::Hurt, .knockedDown = true}},
    {"uppercut", Hero::Giant, Motion::Super4, Zombie::Walker, false, {.motion = Motion::Hurt, .knockedHigh = true}},
    {"no blow in this motion", Hero::Martial, Motion::Combo1B, Zombie::Walker, false, {}},
    {"hammer knocks infantry", Unit::Pierrot, Motion::Attack1, Zombie::Walker, false,
     {.motion = Motion::Hurt, .knockedDown = true}},
    {"light hammer leaves the heavy", Unit::Pierrot, Motion::Attack1, Zombie::Catapult, false, {}},
    {"strong hammer knocks the heavy", Unit::Batter, Motion::Attack2, Zombie::Catapult, false,
     {.motion = Motion::Hurt, .knockedDown = true}},
    {"giant stands a strong hammer", Unit::Batter, Motion::Attack1, Zombie::BigWalker, false, {}},
    {"giant falls to the strongest", Unit::Footballer, Motion::Attack1, Zombie::BigWalker, false,
     {.motion = Motion::Hurt, .knockedDown = true}},
    {"enemy hero stands a hammer", Unit::Footballer, Motion::Attack1, Boss::Brawler, false, {}},
    {"player hero falls to a hammer", Zombie::Builder, Motion::Attack1, Hero::Martial, false,
     {.motion = Motion::Hurt, .knockedDown = true}},
    {"hammer out of its swing", Unit::Pierrot, Motion::Combo1A, Zombie::Walker, false, {}},
};
// clang-format on

TEST_F(Reactions, BlowsPushThrowAndKnockByTheAttackersMotion) {
    for (const Blow& blow : c_blows) {
        ClearField();
        CXModel& victim = StandingVictim(blow.victim, blow.facingLeft);
        // The attacker is on the left in each row, yet the pushed walker goes to -1.5 when facing
        // right and to 1.5 when facing left. The push thus follows the victim's facing, not the
        // attacker's place.
        CXModel& attacker = *Enter(blow.attacker, c_vMidField + PVRTVec3{-40, 0, 0});
        attacker.SetMotion(blow.motion);
        // If the attacker had not taken the motion, the row would be testing a different blow.
        ASSERT_EQ(attacker.GetMotion(), blow.motion) << blow.name;
        victim.OnAttackDamaged(&attacker);
        ExpectOutcome(victim, blow.outcome, blow.name);
    }
}

// Both blows work on an idle walker in the table above: Finisher1 throws it down and the pierrot's
// Attack1 knocks it up. Here the motion the victim is in has to hold them off, and even its drift
// stays.
TEST_F(Reactions, NothingMovesAVictimThatIsRisingOrAttacking) {
    CXModel& rising = StandingVictim(Zombie::Walker, false);
    rising.SetMotion(Motion::Rise);
    CXModel& martial = *Enter(Hero::Martial, c_vMidField + PVRTVec3{-40, 0, 0});
    martial.SetMotion(Motion::Finisher1);
    rising.OnAttackDamaged(&martial);
    ExpectOutcome(rising, {.motion = Motion::Rise}, "rising");

    CXModel& swinging = StandingVictim(Zombie::Walker, false);
    swinging.SetMotion(Motion::Attack1);
    CXModel& pierrot = *Enter(Unit::Pierrot, c_vMidField + PVRTVec3{-40, 0, 0});
    pierrot.SetMotion(Motion::Attack1);
    swinging.OnAttackDamaged(&pierrot);
    ExpectOutcome(swinging, {.motion = Motion::Attack1}, "attacking");
}

TEST_F(Reactions, HeroStrikesBackAtABlowOnlyWhileItLives) {
    CXModel& zombie = *Enter(Zombie::Walker, c_vMidField + PVRTVec3{-40, 0, 0});
    zombie.m_bAIOff = true;
    zombie.SetMotion(Motion::Attack1);
    // Counts how many of 100 blows the hero answers with a basic attack. Idle and the last
    // attacker are set again each time, so that an attack begun for one blow is not counted for
    // the next.
    const auto strikesBack = [&zombie](CXModel& hero) {
        int answers = 0;
        for (int blow = 0; blow < 100; ++blow) {
            hero.SetMotion(Motion::Idle);
            hero.m_pLastAttacker = &zombie;
            hero.OnInterfaceController();
            answers += hero.IsAttackBasic();
        }
        return answers;
    };
    CXModel& living = StandingVictim(Hero::Martial, false);
    const int answers = strikesBack(living);
    EXPECT_GT(answers, 10);
    // The hero answers some blows and lets others pass, so the count is held to a wide band and
    // not to one number.
    EXPECT_LT(answers, 60);

    // A fallen hero that answered would stand fighting at no hit points.
    CXModel& fallen = StandingVictim(Hero::Cannon, false);
    fallen.m_fHP = 0;
    // The same hundred blows that drew more than ten answers from the living hero must draw none
    // at zero hit points.
    EXPECT_EQ(strikesBack(fallen), 0);
}

// A locked model is played by a script: a blow makes it face nobody and moves it nowhere.
TEST_F(Reactions, BlowLeavesALockedModelAsItStands) {
    CXModel& actor = StandingVictim(Unit::Fighter, false);
    actor.m_bMotionLock = true;
    CXModel& zombie = *Enter(Zombie::Walker, c_vMidField + PVRTVec3{-40, 0, 0});
    zombie.m_bAIOff = true;
    // The zombie is on the left and the actor faces right, so turning toward it would show as
    // mirrored.
    zombie.SetMotion(Motion::Attack1);
    actor.m_pLastAttacker = &zombie;
    actor.OnInterfaceController();
    EXPECT_FALSE(actor.IsMirrored());
    EXPECT_FLOAT_EQ(actor.m_vVel.x, c_fDrift);
    // The attacker is still taken as the target; only the turn and the movement are held back.
    EXPECT_EQ(actor.m_pTarget.Get(), &zombie);
}

// Like Blow, but the kind of shot takes the place of the attacker and its motion.
struct Impact {
    const char* name;
    int shot;
    int victim;
    Outcome outcome;
};

// clang-format off
const Impact c_impacts[] = {
    {"blast throws infantry down", Shot::BombBlast, Zombie::Walker, {.motion = Motion::Down, .knockedDown = true}},
    {"blast staggers the heavy", Shot::BombBlast, Zombie::Catapult, {.motion = Motion::Hurt, .knockedDown = true}},
    {"a defender braces", Shot::BombBlast, Unit::Police, {}},
    {"shell staggers", Shot::TankShell, Zombie::Walker, {.motion = Motion::Hurt, .knockedDown = true}},
    {"plain bullet", Shot::Bullet, Zombie::Walker, {}},
    {"final boss's strike throws up", Shot::ColossusStrike, Unit::Fighter,
     {.motion = Motion::Hurt, .knockedHigh = true}},
    {"final boss's strike only throws a flyer back", Shot::ColossusStrike, Mech::MotorCube,
     {.motion = Motion::Hurt, .knockedDown = true}},
};
// clang-format on

TEST_F(Reactions, ShotsThrowOrStaggerByTheirKind) {
    for (const Impact& impact : c_impacts) {
        ClearField();
        CXModel& victim = StandingVictim(impact.victim, false);
        // The shot goes into the group hostile to the victim, because the table has victims from
        // both sides.
        CXShoot* shot = SpawnInGroup<CXShoot>(
            impact.shot, victim.m_iGroup == Group::Player ? Group::EnemyShot : Group::PlayerShot, victim.m_vPos);
        victim.OnShootDamaged(shot);
        ExpectOutcome(victim, impact.outcome, impact.name);
    }
}

TEST_F(Reactions, BatterHitsThePitchersBallBackUnhurt) {
    CXModel& batter = StandingVictim(Unit::Batter, true);
    const float hp = batter.m_fHP;
    CXModel& pitcher = *Enter(Zombie::Walker, c_vMidField + PVRTVec3{-200, 0, 0});
    CXShoot* ball = SpawnInGroup<CXShoot>(Shot::LobbedBaseball, Group::EnemyShot, batter.m_vPos);
    ball->SetPower(7);
    ball->m_pOwner = &pitcher;
    // Keeps hold of the pitched ball, so that it can be asked after the hit whether it was marked
    // for deletion.
    const Ref<CXShoot> pitched = ball;
    batter.SendHit(ball);
    EXPECT_FLOAT_EQ(batter.m_fHP, hp);
    EXPECT_EQ(batter.GetMotion(), Motion::Attack1);
    EXPECT_TRUE(pitched->IsDelete());

    // Makes sure the loop below finds a ball to check; over a group without one it would pass in
    // silence.
    ASSERT_EQ(CountOf(Shot::Baseball, Group::PlayerShot), 1);
    for (const CXObj* object : CXObjManager::Objects(Group::PlayerShot)) {
        const auto* batted = dynamic_cast<const CXShoot*>(object);
        if (!batted || batted->m_iCreateID != Shot::Baseball) continue;
        // The returned ball is a new shot that belongs to the batter and keeps the pitched ball's
        // power of 7. The batter faces left, so it starts 60 to the left and flies that way.
        EXPECT_EQ(batted->m_pOwner.Get(), &batter);
        EXPECT_FLOAT_EQ(batted->m_fAttackPower, 7);
        EXPECT_FLOAT_EQ(batted->m_vVel.x, -15);
        EXPECT_FLOAT_EQ(batted->m_vPos.x, batter.m_vPos.x - 60);
    }
}

}  // namespace
