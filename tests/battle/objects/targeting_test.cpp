/*
 * Checks how a model picks its target, and the neighbouring rules for counting opponents in skill
 * range, rolling for a base rush, taunting and patrolling. The tests place models at measured
 * distances from the middle of the field, call the choosing method by hand and compare the target
 * pointer. Age matters to the choice, so the searching model is usually made older than a newcomer
 * first. The order in which models enter matters too, as it decides ties and whether a building is
 * considered.
 */
#include <gtest/gtest.h>

#include "battle/objects/field_fixture.h"
#include "battle/objects/model/ai_tables.h"
#include "frame/app/game_state.h"

namespace {

// The game mode is static and outlives the field, so it goes back to Story after each test;
// otherwise the arena's longer sight could leak into the next one.
class Targeting : public FieldTest {
protected:
    void TearDown() override { CXGameMode::SetMode(GameMode::Story); }
};

// Past its first ticks, so that neither the fallback to the base nor the all-round look of a newcomer applies.
CXModel& Hunter(int createID, PVRTVec3 at = c_vMidField) {
    CXModel& hunter = *Enter(createID, at);
    hunter.m_iTick = 400;
    return hunter;
}

// The offsets count from the middle of the field, where Hunter places its model by default: a
// positive dx lies to the right, and dz shifts the model in depth.
CXModel& Prey(int createID, float dx, float dz = 0) {
    return *Enter(createID, c_vMidField + PVRTVec3{dx, 0, dz});
}

// Uses Enter instead of Hunter, so that both models are still newcomers when they choose.
TEST_F(Targeting, NewcomerGoesForTheOpposingBaseUnlessItIsSpecial) {
    CXModel& zombie = *Enter(Zombie::Walker, c_vMidField);
    zombie.SetAttackTarget();
    EXPECT_EQ(zombie.m_pTarget, CXGameManager::Get().GetBase(Side::Player));

    CXModel& brawler = *Enter(Boss::Brawler, c_vMidField);
    brawler.SetAttackTarget();
    EXPECT_EQ(brawler.m_pTarget, nullptr);
}

TEST_F(Targeting, IdleModelsLookFartherOutsideTheStory) {
    struct Look {
        GameMode mode;
        int motion;
        float distance;
        bool seen;
    };
    // Each pair of distances brackets a limit. With the sight range of 300 set below, a hurt
    // zombie sees 2 * 300 = 600, hence 590 and 610. An idle one in the story stops between 490 and
    // 510 whatever that range is, and in the arena only idling extends the view.
    constexpr Look c_looks[] = {
        {GameMode::Story, Motion::Idle, 490, true},  {GameMode::Story, Motion::Idle, 510, false},
        {GameMode::Arena, Motion::Idle, 1900, true}, {GameMode::Arena, Motion::Walk, 510, false},
        {GameMode::Story, Motion::Hurt, 590, true},  // twice the sight range
        {GameMode::Story, Motion::Hurt, 610, false},
    };
    for (const Look& look : c_looks) {
        ClearField();
        CXGameMode::SetMode(look.mode);
        // Beyond the enemy's base, so that the player's base lies out of every search radius.
        const PVRTVec3 lookout = {2000, c_fGroundY, 400};
        CXModel& zombie = Hunter(Zombie::Walker, lookout);
        // The unit stands at a smaller x, so the zombie has to face left to have it in view.
        zombie.SetMirrored(true);
        zombie.SetMotion(look.motion);
        zombie.m_fSightRange = 300;
        const CXModel& unit = *Enter(Unit::Fighter, lookout + PVRTVec3{-look.distance, 0, 0});
        zombie.SetAttackTarget();
        // Compares a bool, so an unseen unit passes whether the zombie found nothing or something
        // else.
        EXPECT_EQ(zombie.m_pTarget == &unit, look.seen) << look.distance << " in motion " << look.motion;
    }
}

TEST_F(Targeting, NearestInViewWinsAndALaterOneWinsATie) {
    CXModel& fighter = Hunter(Unit::Fighter);
    Prey(Zombie::Walker, 200);
    const CXModel& near = Prey(Zombie::Walker, 150);
    // Nearer than the other two, but outside the view angle of 60 set below, so distance alone
    // would pick the wrong one.
    const CXModel& behind = Prey(Zombie::Walker, -100);
    fighter.m_fViewAngle = 60;
    fighter.SetAttackTarget();
    EXPECT_EQ(fighter.m_pTarget, &near);

    // Same spot as the one at 150 but entered later: an equal distance replaces the earlier
    // candidate.
    const CXModel& twin = Prey(Zombie::Walker, 150);
    fighter.SetAttackTarget();
    EXPECT_EQ(fighter.m_pTarget, &twin);

    // A newcomer looks all round.
    fighter.m_iTick = 10;
    // Starts the newcomer's search without the target kept from the earlier calls.
    fighter.m_pTarget = nullptr;
    fighter.SetMirrored(true);
    fighter.SetAttackTarget();
    EXPECT_EQ(fighter.m_pTarget, &behind);
}

TEST_F(Targeting, BuildingMetAfterAUnitIsPassedOver) {
    // The barracks is nearer both times, at 100 against 300, so only the order of entering
    // differs. Entered first, it is chosen; entered after the zombie, it is skipped in spite of
    // its distance.
    for (const bool buildingFirst : {true, false}) {
        ClearField();
        CXModel& fighter = Hunter(Unit::Fighter);
        fighter.m_pTarget = CXGameManager::Get().GetBase(Side::Enemy);
        const CXModel* barracks = nullptr;
        if (buildingFirst) barracks = Enter(Building::EnemyBarracks, c_vMidField + PVRTVec3{100, 0, 0});
        const CXModel& zombie = Prey(Zombie::Walker, 300);
        if (!buildingFirst) barracks = Enter(Building::EnemyBarracks, c_vMidField + PVRTVec3{100, 0, 0});
        fighter.SetAttackTarget();
        EXPECT_EQ(fighter.m_pTarget, buildingFirst ? barracks : &zombie) << buildingFirst;
    }
}

TEST_F(Targeting, FlyerAtItsCruisingHeightCannotBeChosen) {
    CXModel& zombie = Hunter(Zombie::Walker);
    CXModel& cube = *Enter(Mech::MotorCube, c_vMidField + PVRTVec3{100, 0, 0});
    Step();
    // Faces the zombie towards the cube at greater x, whatever the step did to its direction.
    zombie.SetMirrored(false);
    // The height has to be reached first, or the refusal below would prove nothing about flying.
    ASSERT_FLOAT_EQ(cube.m_vPos.y, 180);
    zombie.m_iTick = 400;
    zombie.SetAttackTarget();
    EXPECT_NE(zombie.m_pTarget, &cube);

    // Only the height changes between the two searches, so it alone decides whether the cube can
    // be chosen.
    cube.m_vPos.y = c_fGroundY;
    zombie.SetAttackTarget();
    EXPECT_EQ(zombie.m_pTarget, &cube);
}

TEST_F(Targeting, BossOutranksTheNearestButNotTheOwnAttackerOrATouch) {
    CXModel& hero = Hunter(Hero::Martial);
    CXModel& boss = Prey(Boss::DrZero, 400);
    CXGameManager::Get().SetBoss(Side::Enemy, &boss);
    CXModel& zombie = Prey(Zombie::Walker, 100);
    hero.SetAttackTarget();
    EXPECT_EQ(hero.m_pTarget, &boss);

    // The ranks are raised one at a time: the boss at 400 beats the zombie at 100, the last
    // attacker beats the boss, and once that is cleared, a zombie at 20 beats the boss by
    // touching.
    hero.m_pLastAttacker = &zombie;
    hero.SetAttackTarget();
    EXPECT_EQ(hero.m_pTarget, &zombie);

    hero.m_pLastAttacker = nullptr;
    CXModel& toucher = Prey(Zombie::Walker, 20);
    hero.SetAttackTarget();
    EXPECT_EQ(hero.m_pTarget, &toucher);
    // The game manager is a singleton, so the boss is taken out again and no later test finds it
    // there.
    CXGameManager::Get().SetBoss(Side::Enemy, nullptr);
}

TEST_F(Targeting, InfantryAnswersTheBaseAlarmOnlyFromNearbyWhereAHeroAnswersFromAnywhere) {
    // The raider starts 1200 away, too far for the fighter, which takes the zombie about 78 away
    // instead. Moved to 900 it is answered, so the infantry's limit lies between the two. The hero
    // goes for it at 1200 already.
    CXModel& raider = Prey(Zombie::Walker, 1200);
    CXGameManager::Get().SetBaseUnderAttack(Side::Player, &raider);
    CXModel& fighter = Hunter(Unit::Fighter);
    CXModel& hero = Hunter(Hero::Martial);
    const CXModel& nearby = Prey(Zombie::Walker, 60, 50);
    fighter.SetAttackTarget();
    hero.SetAttackTarget();
    EXPECT_EQ(fighter.m_pTarget, &nearby);
    EXPECT_EQ(hero.m_pTarget, &raider);

    raider.m_vPos.x = c_vMidField.x + 900;
    fighter.SetAttackTarget();
    EXPECT_EQ(fighter.m_pTarget, &raider);
    CXGameManager::Get().SetBaseUnderAttack(Side::Player, nullptr);
}

TEST_F(Targeting, SkillRangeCountsAheadAndALittleBehind) {
    CXModel& hero = Hunter(Hero::Laser);
    hero.m_fSkillRangeForward = 350;
    hero.m_fSkillRangeBackward = 200;
    Prey(Zombie::Walker, 300);
    Prey(Zombie::Walker, -150);
    Prey(Zombie::Walker, -250);  // too far behind
    Prey(Zombie::Walker, 360);   // beyond the forward range
    Enter(Building::EnemyBarracks, c_vMidField + PVRTVec3{100, 0, 0});
    // A one-time request: SetCurTargetObj fills the list during the count and clears the flag
    // again.
    hero.m_bCollectOpponents = true;
    hero.SetCurTargetObj();
    // The laser hero counts no buildings, but still collects them.
    EXPECT_EQ(hero.m_iOpponentsInRange, 2);
    // The zombies at 300 and -150, plus the barracks at 100.
    EXPECT_EQ(hero.m_listOpponentsInRange.size(), 3u);
    EXPECT_FALSE(hero.m_bCollectOpponents);

    CXModel& martial = Hunter(Hero::Martial);
    martial.SetCurTargetObj();
    EXPECT_EQ(martial.m_iOpponentsInRange, 3);
    // This hero was never asked to collect, so it counts without filling its list.
    EXPECT_TRUE(martial.m_listOpponentsInRange.empty());
}

TEST_F(Targeting, OnlyTheRankAndFileRollToRushTheBase) {
    struct Roll {
        int createID;
        bool rolls;
    };
    const Roll rolls[] = {
        {Unit::Fighter, true},       {Zombie::Cop, true},         {Mech::Cowboy, true},     {Unit::Police, false},
        {Unit::Basketballer, false}, {Mech::Tank, false},         {Mech::MotorCube, false}, {Hero::Martial, false},
        {Boss::Gunslinger, false},   {Zombie::Juggernaut, false},
    };
    for (const Roll& roll : rolls) {
        CXModel& model = *Enter(roll.createID);
        int rushers = 0;
        for (int trial = 0; trial < 300; ++trial) {
            // Cleared before each roll, so that one success can't be counted again in the
            // following trials.
            model.m_bBaseRush = false;
            model.SetRateTargetType();
            rushers += model.m_bBaseRush;
        }
        // About a third of them.
        if (roll.rolls) {
            // A chance of one third gives about 100 of 300, with a standard deviation of about 8.
            // The bounds lie more than four deviations away on both sides, so chance alone hardly
            // ever fails the test.
            EXPECT_GT(rushers, 60) << roll.createID;
            EXPECT_LT(rushers, 135) << roll.createID;
        } else {
            EXPECT_EQ(rushers, 0) << roll.createID;
        }
    }
}

TEST_F(Targeting, TauntDrawsTheNearZombiesInForEightyTicks) {
    CXModel& hero = Hunter(Hero::Sword);
    CXModel& near = Prey(Zombie::Walker, 100);
    CXModel& far = Prey(Zombie::Walker, 600);
    hero.OnAggroCurTarget();
    ASSERT_TRUE(near.m_aggroMoveTimer.IsRunning());
    EXPECT_FALSE(far.m_aggroMoveTimer.IsRunning());

    near.OnAggroMove();
    // One call pulls the zombie 5 towards the hero, from 100 to 95.
    EXPECT_FLOAT_EQ(near.m_vPos.x, c_vMidField.x + 95);
    EXPECT_FLOAT_EQ(near.m_vPos.y, c_fGroundY);
    // The call above was the first, so these 79 complete the eighty. The next one must neither
    // move the zombie nor find the timer running.
    for (int tick = 1; tick < 80; ++tick) near.OnAggroMove();
    const float pulled = near.m_vPos.x;
    near.OnAggroMove();
    EXPECT_EQ(near.m_vPos.x, pulled);
    EXPECT_FALSE(near.m_aggroMoveTimer.IsRunning());

    // Taunted again, and let go at once.
    hero.OnAggroCurTarget();
    hero.ResetAggroCurTarget();
    near.OnAggroMove();
    EXPECT_EQ(near.m_vPos.x, pulled);
}

TEST_F(Targeting, PatrolBreaksOffForAFightAndResumesWhenOnlyTheBaseIsLeft) {
    CXModel& zombie = Hunter(Zombie::Walker);
    zombie.SetTable(OBAT_ENEMY_NONE_MOVE, false);
    zombie.OnScript();
    ASSERT_TRUE(zombie.m_actionScript->HasScript());
    // A reference into the script, so that each check below reads its current state.
    const ScriptAction& action = zombie.m_actionScript->action;

    CXModel& fighter = Prey(Unit::Fighter, -60);
    zombie.SetAttackTarget();
    EXPECT_EQ(zombie.m_pTarget.Get(), &fighter);
    EXPECT_EQ(action, ScriptAction::Engaged);

    fighter.SendDestroy();
    // Delivers the destroy message by hand, since no frame is stepped here. The script is back to
    // Idle only after the target has been chosen again on both sides of a CheckProc.
    CXObjManager::Get().OBM_MessageProc();
    zombie.SetAttackTarget();
    zombie.CheckProc();
    zombie.SetAttackTarget();
    EXPECT_EQ(zombie.m_pTarget.Get(), CXGameManager::Get().GetBase(Side::Player));
    EXPECT_EQ(action, ScriptAction::Idle);
}

}  // namespace
