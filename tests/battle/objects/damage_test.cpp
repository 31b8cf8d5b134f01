/*
 * Puts a victim and an attacker on an emptied field, sets their statistics by hand, passes the
 * attacker or its shot to the victim's SendHit, and compares the hit points lost with a worked
 * value. Most cases read the loss straight after the call, because damage is taken inside SendHit
 * and not in a later frame. Frames are stepped only where a countdown, a fade or the effects
 * matter. The battle and its singletons are shared by the tests, so whatever a test reads from
 * them, such as the food account, is set by that test first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "battle/objects/field_fixture.h"
#include "battle/objects/shot/shot.h"
#include "battle/rules/build_manager.h"
#include "battle/ui/tutorial/render_ui_script.h"

namespace {

using Damage = FieldTest;

// Far above the powers of 10 to 30 used here, so a victim left at the default outlives its test's
// blows.
constexpr float c_fPlenty = 1000;

// A victim that neither moves nor fights back, with a round number of hit points.
CXModel& Victim(int createID, float maxHP = c_fPlenty) {
    CXModel& victim = *Enter(createID);
    victim.m_fHP = victim.m_fMaxHP = maxHP;
    victim.m_bAIOff = true;
    victim.m_fSpeed = 0;
    return victim;
}

// Stands 40 to the left of the victim's default place. With its AI off it starts no attack of its
// own, so the blows that count are those a test sends in its name.
CXModel& Attacker(int createID, float power) {
    CXModel& attacker = *Enter(createID, c_vMidField + PVRTVec3{-40, 0, 0});
    attacker.m_fAttackPower = power;
    attacker.m_bAIOff = true;
    return attacker;
}

// Gives the loss as a positive number, and 0 when the hit is turned away. The sender may be a
// model, a shot or null.
float LossFrom(CXModel& victim, CXObj* sender) {
    const float before = victim.m_fHP;
    victim.SendHit(sender);
    return before - victim.m_fHP;
}

TEST_F(Damage, HitCostsTheAttackPowerPlusAShareOfTheVictimsMaximum) {
    CXModel& hero = Victim(Hero::Martial, 100);
    CXModel& zombie = Attacker(Zombie::Walker, 10);
    EXPECT_FLOAT_EQ(LossFrom(hero, &zombie), 10);

    hero.m_hitTimer.Stop();
    zombie.m_fExtraDamagePercent = 5;
    // The attack power of 10 plus 5 percent of the victim's maximum of 100.
    EXPECT_FLOAT_EQ(LossFrom(hero, &zombie), 15);

    // A hit without a sender has no attack power to read, yet still costs this victim 1 point.
    EXPECT_FLOAT_EQ(LossFrom(hero, nullptr), 1);
    // A spent shot or a dead attacker still lands, but costs nothing.
    zombie.m_fHP = 0;
    EXPECT_FLOAT_EQ(LossFrom(hero, &zombie), 0);
}

// One expected pairing. The first row, an ice weapon of the fighter against a defender's armour,
// halves a blow of 10 to 5.
struct Matchup {
    int victim;  // the tier is the create ID's place in its line
    int armour;
    int attacker;
    int weapon;
    float factor;
};

// clang-format off
constexpr Matchup c_matchups[] = {
    {Zombie::Walker, AttackType::Defender, Unit::Fighter, AttackType::Ice, 0.5f},
    {Zombie::Walker, AttackType::Bike, Unit::Cyborg, AttackType::Gunner, 2},
    {Zombie::Walker, AttackType::Bike, Unit::Gangster, AttackType::Gunner, 1},
    {Zombie::Walker, AttackType::Melee, Unit::Fighter, AttackType::Hammer, 2},
    {Zombie::Walker + 2, AttackType::Defender, Unit::Fighter, AttackType::Tank, 0.5f},
    {Zombie::Walker, AttackType::Defender, Unit::Fighter, AttackType::Tank, 1},
    {Zombie::Walker, AttackType::Hero, Unit::Gangster, AttackType::Hammer, 1.5f},
    {Zombie::Walker, AttackType::Hero, Unit::Fighter, AttackType::Hammer, 1},
    {Zombie::Walker, AttackType::Tank, Unit::Cyborg, AttackType::Melee, 2},
    {Zombie::Walker, AttackType::Air, Unit::Fighter, AttackType::Fire, 2},
    {Zombie::Walker, AttackType::None, Unit::Fighter, AttackType::Hammer, 1},
    {Unit::Fighter, AttackType::Melee, Zombie::Clerk, AttackType::None, 1.8f},
    {Unit::Gangster, AttackType::Melee, Zombie::Clerk, AttackType::None, 1},
};
// clang-format on

TEST_F(Damage, AttackTypesScaleTheDamageOfBlowsAndOfShotsByTheirOwner) {
    for (const Matchup& row : c_matchups) {
        ClearField();
        CXModel& victim = Victim(row.victim);
        // Set after the model has its statistics, which would otherwise decide the type and
        // override the row.
        victim.m_iAttackType = row.armour;
        CXModel& attacker = Attacker(row.attacker, 10);
        attacker.m_iAttackType = row.weapon;
        EXPECT_FLOAT_EQ(LossFrom(victim, &attacker), 10 * row.factor) << row.victim << " by " << row.attacker;

        const int shotGroup = attacker.GetShotGroup();
        CXShoot* shot = SpawnInGroup<CXShoot>(Shot::Bullet, shotGroup, victim.m_vPos);
        // The shot brings only its power. Its weapon type has to come from its owner, so the same
        // factor is expected as for the owner's own blow.
        shot->SetPower(10);
        shot->m_pOwner = &attacker;
        victim.m_hitTimer.Stop();
        // The fighter's banes are named by the hitting object itself, which a shot is not.
        const float shotFactor = row.victim == Unit::Fighter ? 1 : row.factor;
        // For the clerk against the fighter the blow costs 18 and the shot 10. In the other rows
        // both cost the same.
        EXPECT_FLOAT_EQ(LossFrom(victim, shot), 10 * shotFactor) << row.victim << " shot by " << row.attacker;
    }
}

TEST_F(Damage, NoDamageWhileInTheAirDownOrRising) {
    for (const int motion :
         {Motion::Jump, Motion::Fall, Motion::Down, Motion::DownAlt, Motion::DownHeavy, Motion::Rise, Motion::Hurt}) {
        ClearField();
        CXModel& victim = Victim(Zombie::Walker);
        victim.SetMotion(motion);
        // No frame runs between setting the motion and the hit, so the victim is struck in exactly
        // that motion. Being hurt is the one motion in the list that leaves it open to damage.
        EXPECT_EQ(LossFrom(victim, &Attacker(Unit::Fighter, 10)), motion == Motion::Hurt ? 10 : 0) << motion;
    }
}

struct Shelter {
    const char* name;
    int victim;
    // Brings a fresh victim into the sheltered state just before the hit, with no frame in between
    // that could end it.
    std::function<void(CXModel&)> set;
};

TEST_F(Damage, SomeVictimsAreNotTouchedAtAll) {
    const Shelter shelters[] = {
        {"hidden", Zombie::Walker, [](CXModel& m) { m.m_bShown = false; }},
        {"cloaked", Zombie::Walker, [](CXModel& m) { m.m_cloakingTimer.Start(); }},
        {"super skill", Hero::Martial, [](CXModel& m) { m.SetMotion(Motion::Super3); }},
        {"wizard vanishing", Unit::Wizard, [](CXModel& m) { m.SetMotion(Motion::Attack2); }},
        {"bloater's fuse", Zombie::Bloater, [](CXModel& m) { m.m_iBombCountdown = 50; }},
    };
    for (const Shelter& shelter : shelters) {
        ClearField();
        CXModel& victim = Victim(shelter.victim);
        shelter.set(victim);
        const int opposing = victim.m_iGroup == Group::Player ? Zombie::Walker : Unit::Fighter;
        EXPECT_EQ(LossFrom(victim, &Attacker(opposing, 10)), 0) << shelter.name;
        // A blow that merely cost nothing could still start the hit timer. Its standing still
        // shows that the victim did not react at all.
        EXPECT_FALSE(victim.m_hitTimer.IsRunning()) << shelter.name;
    }
}

TEST_F(Damage, TwoHitsInARowShowOneMarkerAndOneSetOfSparks) {
    CXModel& victim = Victim(Zombie::Walker);
    victim.m_iAttackType = AttackType::Melee;
    CXModel& attacker = Attacker(Unit::Fighter, 10);
    attacker.m_iAttackType = AttackType::Hammer;
    victim.SendHit(&attacker);
    Step();
    victim.SendHit(&attacker);
    EXPECT_EQ(CountOf(Fx::Critical), 1);
    EXPECT_EQ(CountOf(Fx::EnemyFlash), 1);
    EXPECT_EQ(CountOf(Fx::Spark1) + CountOf(Fx::Spark2), 1);
    // Both blows count in full: the hammer doubles 10 to 20 against melee armour, and two of them
    // make 40. Only the effects are held back on the second hit, not the damage.
    EXPECT_FLOAT_EQ(victim.m_fHP, c_fPlenty - 40);
}

TEST_F(Damage, PiercingShotHurtsAModelOnceInThirtyTicks) {
    CXModel& victim = Victim(Zombie::Walker);
    CXModel& owner = Attacker(Unit::Fighter, 10);
    CXShoot* shot = Spawn<CXShoot>(Shot::Bullet, victim.m_vPos);
    shot->SetPower(10);
    shot->m_pOwner = &owner;
    shot->m_bPierce = true;
    int hurts = 0;
    for (int tick = 0; tick < 60; ++tick) {
        // The timer and the motion are reset before each try, so that the victim's memory of this
        // piercing shot is the only thing left to refuse it.
        victim.m_hitTimer.Stop();
        victim.SetMotion(Motion::Idle);
        hurts += LossFrom(victim, shot) > 0;
        // Called by hand in place of a full step, which would also move the shot. This lets the
        // victim's tick counts run on.
        victim.OnCheckTickProc();
    }
    // One hit in each half of the 60 ticks.
    EXPECT_EQ(hurts, 2);
}

TEST_F(Damage, SelfBomberHoldsAtFortyPercentAndBlowsUpAFifthOfItsMaximum) {
    // The reference turns empty once the drone is deleted, which is how the end of its fuse is
    // seen below.
    const Ref<CXModel> drone = &Victim(Zombie::Drone, 100);
    drone->m_fHP = 50;
    CXModel& attacker = Attacker(Unit::Fighter, 30);
    LossFrom(*drone, &attacker);
    // A power of 30 would take it from 50 to 20, but it is held at 40 percent of its maximum of
    // 100.
    EXPECT_FLOAT_EQ(drone->m_fHP, 40);
    // Out of the blast, which would spend itself on the attacker.
    attacker.m_vPos.x -= 1000;
    Step(2);
    EXPECT_EQ(CountOf(Fx::BombCountdown), 1);
    Step(99);
    ASSERT_TRUE(drone);
    Step();
    // The drone still stands after 101 steps and is gone after the 102nd.
    EXPECT_FALSE(drone);
    int blasts = 0;
    for (const CXObj* shot : CXObjManager::Objects(Group::EnemyShot)) {
        if (shot->m_iCreateID != Shot::BombBlast) continue;
        ++blasts;
        // A fifth of the drone's maximum of 100, whatever hit points it had left.
        EXPECT_FLOAT_EQ(shot->m_fAttackPower, 20);
    }
    EXPECT_EQ(blasts, 2);
}

TEST_F(Damage, KillsFeedThePlayerByTheUnitClassOfTheDead) {
    struct Kill {
        int createID;
        int food;
    };
    FoodAccount& food = CXBuildManagerinGame::Get().m_food[Side::Player];
    food.maximum = 1000;
    for (const Kill kill : {Kill{Zombie::Walker, 2}, Kill{Boss::Brawler, 20}, Kill{Zombie::Catapult, 8},
                            Kill{Building::EnemyBarracks, 10}, Kill{Building::Obstacle1, 0}}) {
        ClearField();
        // Emptied after the field is cleared, not before, because ClearField itself sends destroy
        // messages to enemies, and those can pay.
        food.current = 0;
        Victim(kill.createID).SendDestroy();
        EXPECT_EQ(food.current, kill.food) << kill.createID;
    }

    ClearField();
    food.current = 0;
    // While this script is active a kill pays nothing. The flag sits in a singleton that outlives
    // the test, so it has to be taken back.
    CXRenderUIScript::Get().m_bActive = true;
    Victim(Zombie::Walker, 5).SendDestroy();
    CXRenderUIScript::Get().m_bActive = false;
    EXPECT_EQ(food.current, 0);
}

TEST_F(Damage, ModelKilledInTheAirIsPaidForOnceItsFadeEnds) {
    FoodAccount& food = CXBuildManagerinGame::Get().m_food[Side::Player];
    food.maximum = 1000;
    food.current = 0;
    const Ref<CXModel> walker = &Victim(Zombie::Walker, 5);
    // Thrown back on its feet: a throw that takes it down would leave it out of reach of the blow.
    CXModel& martial = Attacker(Hero::Martial, 10);
    martial.SetMotion(Motion::Combo1C);
    // Called directly to get the throw without the damage, since the walker must still be alive
    // when it leaves the ground.
    walker->OnAttackDamaged(&martial);
    ASSERT_TRUE(walker->IsAirborne());
    walker->SendHit(&martial);
    // A blow of 10 against 5 hit points stops at zero. Nothing is paid yet, although the walker is
    // already dead.
    EXPECT_EQ(walker->m_fHP, 0);
    EXPECT_EQ(food.current, 0);

    for (int frame = 0; frame < 300 && walker; ++frame) Step();
    EXPECT_FALSE(walker);
    // The same 2 that a walker pays when destroyed on the ground, so the blow and the later
    // removal together pay once.
    EXPECT_EQ(food.current, 2);
}

TEST_F(Damage, ShieldSendsOneShotBackTakesTheNextAndRecoversAfterFiveHundredTicks) {
    CXModel& robot = Victim(Mech::RobotMk2);
    CXModel& zombie = Attacker(Zombie::Walker, 10);
    // Each call fires a new shot, so a result depends on the state of the shield and not on a shot
    // already spent.
    const auto shoot = [&] {
        CXShoot* shot = Spawn<CXShoot>(Shot::EnemyBullet, robot.m_vPos);
        shot->SetPower(10);
        shot->m_pOwner = &zombie;
        robot.m_hitTimer.Stop();
        return LossFrom(robot, shot);
    };
    EXPECT_EQ(shoot(), 0);
    // The shot sent back keeps its create ID but now counts among the player's shots.
    EXPECT_EQ(CountOf(Shot::EnemyBullet, Group::PlayerShot), 1);
    EXPECT_EQ(shoot(), 10);
    // Each call stands for one tick of recovery. After 499 the shield is still down, and the hit
    // taken then does not restart the count, since one more call restores it.
    for (int tick = 0; tick < 499; ++tick) robot.OnShieldBroken();
    EXPECT_EQ(shoot(), 10);
    robot.OnShieldBroken();
    EXPECT_EQ(shoot(), 0);
}

}  // namespace
