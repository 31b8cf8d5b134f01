/*
 * Checks what a fighter's attack motions create: shots, summoned zombies and the group each of
 * them joins. Play drives OnAttack directly, setting motion, frame and sub-tick by hand, so no
 * world step runs and nothing else moves or dies meanwhile. It returns the objects added to one
 * chosen group, so a test that cares about two groups either plays the motion again or reads the
 * other group's list itself. State kept on the fighter, such as its special ammunition, carries
 * over from one Play to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/names/create_ids.h"
#include "battle/objects/model/model.h"
#include "battle/objects/spawn.h"
#include "battle/rules/object_manager.h"
#include "playtest/driver.h"

namespace {

class AttackEventsTest : public testing::Test {
protected:
    AttackEventsTest() { m_driver.OpenBattle(2, 5); }

    // Spawns at a fixed spot, x 500 and z 600, which the expected shot positions are measured
    // from. The group is left to Spawn.
    static CXModel& Make(int createID) { return *Spawn<CXModel>(createID, {500, c_fGroundY, 600}); }

    // Plays one motion at two ticks a frame, and answers what joined the group meanwhile.
    static std::vector<CXObj*> Play(CXModel& fighter, int motion, int frames, int group) {
        // New objects go to the end of the group's list, so everything from this index on was made
        // by the motion. This holds as long as nothing leaves the group while it plays.
        const std::size_t before = CXObjManager::Objects(group).size();
        fighter.m_desc.motion = motion;
        fighter.m_iFrameCount = frames;
        fighter.m_iTicksPerFrame = 2;
        // Frame and sub-tick are derived from one counter: tick 5 is frame 2, sub-tick 1. OnAttack
        // therefore sees every frame twice, and an event that ignored the sub-tick would fire
        // twice and spoil the counts.
        for (int tick = 0; tick < 2 * frames; ++tick) {
            fighter.m_desc.frame = tick / 2;
            fighter.m_iSubTick = tick % 2;
            fighter.OnAttack();
        }
        const auto list = CXObjManager::Objects(group);
        std::vector<CXObj*> made;
        for (std::size_t i = before; i < list.size(); ++i) made.push_back(list[i]);
        return made;
    }

    Driver m_driver;
};

// Seven frames mean fourteen calls but three shots. Mirrored, the marine at x 500 fires from 450
// with a speed of -12, so both the muzzle offset and the direction are turned round.
TEST_F(AttackEventsTest, EachMomentFiresOnceTheWayTheFighterFaces) {
    CXModel& marine = Make(Unit::Marine);
    marine.SetMirrored(true);
    const auto shots = Play(marine, Motion::Attack1, 7, Group::PlayerShot);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0]->m_vPos.x, 450);
    EXPECT_EQ(shots[0]->m_vVel.x, -12);
}

// From a fighter at z 600, the first shot starts at 610 and the second at 570, so the starting
// depth moves between the shots of one burst.
TEST_F(AttackEventsTest, BurstSweepsInDepthAndJoinsItsSidesShots) {
    const auto shots = Play(Make(Zombie::TurnedMarine), Motion::Attack2, 6, Group::EnemyShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0]->m_vPos.z, 610);
    EXPECT_EQ(shots[1]->m_vPos.z, 570);
}

// The sky cube's missiles keep the player's group; an infected copy's must not come back at it.
TEST_F(AttackEventsTest, InfectedSkyCubesMissilesJoinTheZombiesShots) {
    CXModel& loyal = Make(Mech::SkyCube);
    EXPECT_EQ(Play(loyal, Motion::Attack2, 5, Group::PlayerShot).size(), 4u);

    // Both marks of an infected copy are set: it stands in the enemy's group and is flagged as
    // converted.
    CXModel& infected = *SpawnInGroup<CXModel>(Mech::SkyCube, Group::Enemy, {700, c_fGroundY, 600});
    infected.m_bConverted = true;
    EXPECT_EQ(Play(infected, Motion::Attack2, 5, Group::EnemyShot).size(), 4u);
    EXPECT_TRUE(Play(infected, Motion::Attack2, 5, Group::PlayerShot).empty());
}

// With one special round left, the first play adds one object to the enemy's group and uses the
// round up. The second play of the same motion then finds none and adds two enemy shots instead.
TEST_F(AttackEventsTest, CarrierThrowsDynamiteOnceItIsEmpty) {
    CXModel& carrier = Make(Zombie::Carrier);
    carrier.m_iSpecialAmmo = 1;
    EXPECT_EQ(Play(carrier, Motion::Attack3, 7, Group::Enemy).size(), 1u);
    EXPECT_EQ(Play(carrier, Motion::Attack3, 7, Group::EnemyShot).size(), 2u);
}

// With 14 enemy models on the field the boss still calls ten. Those ten bring the crowd to 24, and
// the same motion then calls nobody.
TEST_F(AttackEventsTest, BossStopsSummoningOnACrowdedField) {
    CXModel& boss = Make(Boss::DrZero);
    while (CXObjManager::Models(Group::Enemy).size() < 14) Make(Zombie::Walker);
    EXPECT_EQ(Play(boss, Motion::Attack3, 9, Group::Enemy).size(), 10u);
    EXPECT_EQ(Play(boss, Motion::Attack3, 9, Group::Enemy).size(), 0u);
}

// The carriers come with the sleepers that the same summons raise, and take the statistics last given out.
TEST_F(AttackEventsTest, BossesHoppersTakeTheStatisticsOfTheZombiesCalledWithThem) {
    CXModel& boss = Make(Boss::DrZero);
    const std::size_t enemies = CXObjManager::Models(Group::Enemy).size();
    const auto hoppers = Play(boss, Motion::Attack3, 9, Group::EnemyShot);
    ASSERT_EQ(hoppers.size(), 10u);
    // Play reported the enemy's shots, so the zombies called by the same motion are read from the
    // enemy's own list. They sit at its end, and the last of them is the one whose statistics the
    // hoppers share.
    const auto called = CXObjManager::Objects(Group::Enemy);
    ASSERT_EQ(called.size(), enemies + 10);
    const CXObj& lastCalled = *called[called.size() - 1];
    ASSERT_NE(lastCalled.m_fMaxHP, 1);
    for (const CXObj* hopper : hoppers) {
        EXPECT_EQ(hopper->m_iCreateID, Shot::Hopper);
        EXPECT_EQ(hopper->m_fHP, lastCalled.m_fMaxHP);
        EXPECT_EQ(hopper->m_fMaxHP, lastCalled.m_fMaxHP);
        EXPECT_EQ(hopper->m_fViewAngle, lastCalled.m_fViewAngle);
    }
}

}  // namespace
