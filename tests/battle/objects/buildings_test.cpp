/*
 * Takes buildings through their whole life: rising, being hit, falling into ruins, and turning
 * queued items into units, heroes, food and crates. Tests that need a finished building use
 * Standing, which skips construction by setting the fields directly, while construction tests
 * spawn a raw one and step it. Hits go in through SendHit without a step between them, so limits
 * that count ticks see two hits at once. The two bases, the food and supply accounts and the
 * base-under-attack record are shared and outlast ClearField, so tests that change them set the
 * values they rely on, and several put the old ones back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/objects/building/building.h"
#include "battle/objects/field_fixture.h"
#include "battle/objects/scenery/terrain.h"
#include "battle/objects/shot/shot.h"
#include "battle/rules/build_manager.h"
#include "battle/ui/loadout/equip_icon.h"
#include "frame/geometry/transform.h"

namespace {

using Buildings = FieldTest;

// Past its construction and its first twenty ticks, at full strength.
CXBuilding& Standing(int createID, PVRTVec3 at = c_vMidField) {
    CXBuilding& building = *Spawn<CXBuilding>(createID, at);
    // The first tick runs before the fields below are set, so they overwrite whatever that tick
    // sets up.
    Step();
    building.m_iTick = 300;
    building.m_eBuildState = BuildState::Idle;
    // With 100 hit points and attackers of power 10, a loss reads directly as a multiplier: 15
    // lost means one and a half times.
    building.m_fHP = building.m_fMaxHP = 100;
    return building;
}

// A hit shows one of three chip effects, so a test for "one chip" has to add up all of them.
int Chips() {
    return CountOf(Fx::Chip1) + CountOf(Fx::Chip2) + CountOf(Fx::Chip3);
}

// Fractions are dropped once per stage, not once at the end. The enemy's barracks needs 23 / 0.3 =
// 76.7 ticks a stage, cut to 76, so it stands at 152, while 46 / 0.3 in one go would give 153.
TEST_F(Buildings, RiseInTwoStagesAtTheirBuildRate) {
    // A Barracks of 50 hit points: a stage every int(25 / 0.3) ticks. The enemy's has 46 on this stage.
    struct Rise {
        int createID;
        int frameTick, builtTick;
    };
    for (const Rise rise : {Rise{Building::Barracks, 83, 166}, Rise{Building::Factory, 116, 232},
                            Rise{Building::SupplyDepot, 66, 132}, Rise{Building::EnemyBarracks, 76, 152}}) {
        ClearField();
        const CXBuilding& building = *Spawn<CXBuilding>(rise.createID, c_vMidField);
        std::vector<int> changes;
        BuildState state = BuildState::Foundation;
        float hp = 0;
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            // The step has already advanced the counter, so one is taken off to get the tick on
            // which the state changed. Recording stops after two changes, since a finished
            // building goes on to change state for other reasons.
            if (building.m_eBuildState != state && changes.size() < 2) changes.push_back(building.m_iTick - 1);
            state = building.m_eBuildState;
            EXPECT_GE(building.m_fHP, hp);
            hp = building.m_fHP;
        }
        EXPECT_EQ(changes, (std::vector<int>{rise.frameTick, rise.builtTick})) << rise.createID;
        EXPECT_TRUE(building.IsBuilt());
        EXPECT_FLOAT_EQ(building.m_fHP, building.m_fMaxHP) << rise.createID;
    }
}

// The loop stops right after the tick that completes the building, when the effect must still be
// missing. One more step brings exactly one.
TEST_F(Buildings, ShowTheyAreDoneOnTheirSecondTickStanding) {
    for (const int createID : {Building::Barracks, Building::EnemySupplyDepot}) {
        ClearField();
        const CXBuilding& building = *Spawn<CXBuilding>(createID, c_vMidField);
        for (int frame = 0; frame < 300 && !building.IsBuilt(); ++frame) Step();
        ASSERT_TRUE(building.IsBuilt()) << createID;
        EXPECT_EQ(CountOf(Fx::BuildingDone), 0) << createID;
        Step();
        EXPECT_EQ(CountOf(Fx::BuildingDone), 1) << createID;
    }
}

// Five ticks in, the foundation is still within its first twenty ticks. A hit of power 10 throws
// its chip but takes no hit points.
TEST_F(Buildings, FreshFoundationShowsAHitButLosesNothing) {
    CXBuilding& barracks = *Spawn<CXBuilding>(Building::EnemyBarracks, c_vMidField);
    Step(5);
    const float hp = barracks.m_fHP;
    CXModel& fighter = *Enter(Unit::Fighter, c_vMidField + PVRTVec3{-60, 0, 0});
    fighter.m_fAttackPower = 10;
    barracks.SendHit(&fighter);
    EXPECT_FLOAT_EQ(barracks.m_fHP, hp);
    EXPECT_EQ(Chips(), 1);
}

struct Blow {
    int attacker;
    int weapon;  // its attack type; 0 keeps the catalogue's
    float loss;
    int marker;  // 0 for none
};

// Power is 10 throughout, so the losses are multipliers: 2 for the big sleeper, 1.5 for melee and
// vehicles, 0.5 for air and 1 for gunners. The marker follows: critical above 1, resisted below 1,
// none at 1.
TEST_F(Buildings, AttackersTakeThemDownFasterOrSlowerByKindAndType) {
    // clang-format off
    constexpr Blow c_blows[] = {
        {Zombie::BigSleeper, 0, 20, Fx::Critical},
        {Zombie::Walker, AttackType::Melee, 15, Fx::Critical},
        {Mech::Cowboy, AttackType::Air, 15, Fx::Critical},  // a vehicle, whatever its type
        {Unit::Fighter, AttackType::Air, 5, Fx::Resisted},
        {Unit::Fighter, AttackType::Gunner, 10, 0},
    };
    // clang-format on
    for (const Blow& blow : c_blows) {
        ClearField();
        // Create IDs from Zombie::First upward belong to the enemy, so such an attacker is given
        // the player's barracks and any other the enemy's.
        const bool enemy = blow.attacker >= Zombie::First;
        CXBuilding& target = Standing(enemy ? Building::Barracks : Building::EnemyBarracks);
        CXModel& attacker = *Enter(blow.attacker, c_vMidField + PVRTVec3{-60, 0, 0});
        attacker.m_fAttackPower = 10;
        // Set after the attacker has entered, so that it replaces the type the catalogue gave it.
        // Zero leaves that type alone.
        if (blow.weapon != 0) attacker.m_iAttackType = blow.weapon;
        target.SendHit(&attacker);
        EXPECT_FLOAT_EQ(target.m_fHP, 100 - blow.loss) << blow.attacker;
        // The comparison with a bool counts as 1 or 0, so this allows one marker in total or none.
        // Which of the two it is gets checked below.
        EXPECT_EQ(CountOf(Fx::Critical) + CountOf(Fx::Resisted), blow.marker != 0) << blow.attacker;
        if (blow.marker != 0) {
            EXPECT_EQ(CountOf(blow.marker), 1) << blow.attacker;
        }

        // A second hit within ten ticks shows nothing more.
        target.SendHit(&attacker);
        // The ten-tick limit holds back only the display; the second hit costs as much as the
        // first.
        EXPECT_FLOAT_EQ(target.m_fHP, 100 - 2 * blow.loss) << blow.attacker;
        EXPECT_EQ(CountOf(Fx::Critical) + CountOf(Fx::Resisted), blow.marker != 0) << blow.attacker;
        EXPECT_EQ(Chips(), 1) << blow.attacker;
    }
}

// Two hits of the same shot land with no tick between them. A plain bullet takes 10 twice, a
// piercing one 10 once, and two of the rows take nothing at all.
TEST_F(Buildings, SomeShotsSpareABuilding) {
    struct Spare {
        int building;
        int shot;
        int group;
        bool pierces;
        float firstLoss, secondLoss;  // from two hits in a row
    };
    // clang-format off
    constexpr Spare c_spares[] = {
        {Building::EnemyBarracks, Shot::Bullet, Group::PlayerShot, false, 10, 10},
        {Building::EnemyBarracks, Shot::Bullet, Group::PlayerShot, true, 10, 0},  // once per thirty ticks
        {Building::EnemyBarracks, Shot::MechaKiller, Group::PlayerShot, false, 0, 0},
        {Building::EnemyBarracks, Shot::NuclearBlast, Group::PlayerShot, false, 10, 10},
        {Building::Base, Shot::NuclearBlast, Group::EnemyShot, false, 0, 0},  // a side's own nuke spares its base
    };
    // clang-format on
    for (const Spare& spare : c_spares) {
        ClearField();
        // The base is the one already on the field and keeps its own hit points instead of
        // Standing's 100, which is why losses are measured from the value read below.
        CXBuilding& building = spare.building == Building::Base
                                   ? *static_cast<CXBuilding*>(CXGameManager::Get().GetBase(Side::Player))
                                   : Standing(spare.building);
        // Standing has done this already, but the base needs it too: damage is ignored during a
        // building's first ticks.
        building.m_iTick = 300;
        const float hp = building.m_fHP;
        CXShoot& shot = *SpawnInGroup<CXShoot>(spare.shot, spare.group, building.m_vPos);
        shot.SetPower(10);
        shot.m_fHP = shot.m_fMaxHP = 100;
        shot.m_bPierce = spare.pierces;
        building.SendHit(&shot);
        EXPECT_FLOAT_EQ(hp - building.m_fHP, spare.firstLoss) << spare.shot;
        building.SendHit(&shot);
        EXPECT_FLOAT_EQ(hp - building.m_fHP, spare.firstLoss + spare.secondLoss) << spare.shot;
    }
}

// The same blow is struck twice, first with invulnerability running and then with it stopped. The
// second one costing 10 and naming its attacker shows that the first was held off by the
// invulnerability alone.
TEST_F(Buildings, InvulnerableBaseTakesNoDamageAndRecordsNoAttacker) {
    auto& base = *static_cast<CXBuilding*>(CXGameManager::Get().GetBase(Side::Enemy));
    base.m_iTick = 300;
    CXModel& fighter = *Enter(Unit::Fighter, base.m_vPos + PVRTVec3{-60, 0, 0});
    fighter.m_fAttackPower = 10;
    fighter.m_iAttackType = AttackType::Gunner;  // no multiplier
    // Emptied first, so an attacker recorded earlier cannot pass for this one.
    CXGameManager::Get().SetBaseUnderAttack(Side::Enemy, nullptr);
    const float hp = base.m_fHP;

    base.m_invulnerability.Start();
    base.SendHit(&fighter);
    EXPECT_FLOAT_EQ(base.m_fHP, hp);
    EXPECT_FALSE(CXGameManager::Get().GetBaseUnderAttack(Side::Enemy));

    base.m_invulnerability.Stop();
    base.SendHit(&fighter);
    EXPECT_FLOAT_EQ(base.m_fHP, hp - 10);
    EXPECT_EQ(CXGameManager::Get().GetBaseUnderAttack(Side::Enemy), &fighter);
    // The record lives in the shared manager, so this test's fighter is not left behind in it.
    CXGameManager::Get().SetBaseUnderAttack(Side::Enemy, nullptr);
}

// A power of 1 against 100 hit points would normally scratch it. The reference goes empty only
// after the step that follows the hit.
TEST_F(Buildings, FinalBossGunsFlattenABuildingAtOneBlow) {
    const Ref<CXBuilding> barracks = &Standing(Building::Barracks);
    CXShoot* gun = SpawnInGroup<CXShoot>(Shot::ColossusNearGun, Group::EnemyShot, c_vMidField);
    gun->SetPower(1);
    barracks->SendHit(gun);
    Step();
    EXPECT_FALSE(barracks);
}

TEST_F(Buildings, FallenWorksLeaveARuinOfTheirKind) {
    struct Fall {
        int createID;
        bool onPlot;
        int ruinMotion;  // -1 for no ruin
    };
    CXTerrain* plot = nullptr;
    // Keeps the first plot and runs on through the others without changing it.
    for (CXTerrain* each : CXObjManager::Get().m_listObj[Group::Terrain].As<CXTerrain>()) plot = plot ? plot : each;
    ASSERT_NE(plot, nullptr);
    for (const Fall fall :
         {Fall{Building::Barracks, true, 0}, Fall{Building::SupplyDepot, true, 2}, Fall{Building::Factory, false, 1},
          Fall{Building::SupplyDepot, false, -1}, Fall{Building::EnemyFactory, false, 4}}) {
        ClearField();
        // The plot is used again in each round, so the previous ruin has to be forgotten or the
        // check for a ruin would pass on old data.
        plot->m_pRuin = nullptr;
        CXBuilding& building = Standing(fall.createID, plot->m_vPos);
        // The link between building and plot runs both ways, and both ends are set by hand because
        // the building was not placed through the usual route.
        if (fall.onPlot) {
            building.m_pPlot = plot;
            plot->m_pOccupant = &building;
        }
        building.SendDestroy();
        Step();
        // Whether a ruin is left can depend on the plot: a supply depot leaves one with motion 2
        // when it stood on a plot and none when it did not. A factory off a plot still leaves one.
        ASSERT_EQ(CountOf(Fx::Ruin), fall.ruinMotion >= 0) << fall.createID;
        for (const CXObj* ruin : CXObjManager::Objects(Group::WorldFx)) {
            if (ruin->m_iCreateID == Fx::Ruin) {
                EXPECT_EQ(ruin->GetMotion(), fall.ruinMotion) << fall.createID;
            }
        }
        // The plot remembers a ruin only when the building stood on it. Its occupant is empty in
        // either case, so it no longer points at the fallen building.
        EXPECT_EQ(plot->m_pRuin != nullptr, fall.onPlot) << fall.createID;
        EXPECT_FALSE(plot->m_pOccupant);
    }
}

// At 60 of 100 hit points no hero comes; at 40 one does. Falling further to 20 must not call a
// second, so the call is made once and not on each tick below half.
TEST_F(Buildings, BarracksStandingAsTheBaseCallsOneHeroWhenHalfDown) {
    CXObj* base = CXGameManager::Get().GetBase(Side::Player);
    CXBuilding& barracks = Standing(Building::Barracks);
    CXGameManager::Get().SetBase(Side::Player, &barracks);
    barracks.m_fHP = 60;
    Step();
    EXPECT_EQ(CountOf(Hero::Sword, Group::Player), 0);
    barracks.m_fHP = 40;
    Step(3);
    barracks.m_fHP = 20;
    Step(3);
    EXPECT_EQ(CountOf(Hero::Sword, Group::Player), 1);
    // The real base goes back in, since the barracks that stood in for it belongs to this test.
    CXGameManager::Get().SetBase(Side::Player, base);
}

// Direction from the building to the model on the ground plane, in degrees from 0 up to 360. atan2
// gives negative angles for negative z, so -40 comes back as 320.
float DegreesFrom(const CXObj& building, const CXObj& model) {
    const PVRTVec3 offset = model.m_vPos - building.m_vPos;
    const float degrees = ToDegrees(std::atan2(offset.z, offset.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

// The queued ID is not always the ID made. A hero's ID plus one gives the same hero upgraded, and
// plus two gives its mecha. The enemy's barracks answers a single order with two walkers, at 220
// and 270 degrees.
TEST_F(Buildings, SendOutWhatTheirQueueFinished) {
    struct Order {
        int building;
        int item;
        int made;
        bool upgraded;
        std::vector<float> degrees;  // where each one comes out, give or take ten
    };
    const Order orders[] = {
        {Building::Barracks, Unit::Fighter, Unit::Fighter, false, {320}},
        {Building::Base, Hero::Martial + 1, Hero::Martial, true, {320}},
        {Building::Base, Hero::Martial + 2, Hero::MartialMecha, false, {320}},
        {Building::EnemyBarracks, Zombie::Walker, Zombie::Walker, false, {220, 270}},
    };
    for (const Order& order : orders) {
        ClearField();
        CXBuilding& building = order.building == Building::Base
                                   ? *static_cast<CXBuilding*>(CXGameManager::Get().GetBase(Side::Player))
                                   : Standing(order.building);
        building.m_eUpgrade = BaseUpgrade::Done;
        building.m_iQueuedCreateID = order.item;
        const int group = building.m_iGroup;
        const std::size_t before = CXObjManager::Objects(group).size();
        // Called directly, with the ID already in place, so neither the queue nor its charge plays
        // a part.
        building.OnCreateUnit();
        const auto list = CXObjManager::Objects(group);
        ASSERT_EQ(list.size() - before, order.degrees.size()) << order.item;
        for (std::size_t i = 0; i < order.degrees.size(); ++i) {
            const CXModel& model = *list[before + i]->AsModel();
            EXPECT_EQ(model.m_iCreateID, order.made) << order.item;
            EXPECT_EQ(model.m_bHeroUpgrade, order.upgraded) << order.item;
            EXPECT_NEAR(DegreesFrom(building, model), order.degrees[i], 10) << order.item;
            // The unit comes out just touching the building: the distance between the centres is
            // the sum of both radii, measured from the building's ground point and not from its
            // position.
            EXPECT_NEAR((model.m_vPos - building.GroundPoint()).Length(), building.m_body.radius + model.m_body.radius,
                        0.01f)
                << order.item;
        }
        // The player's base stays on the field from order to order, so its upgrade is undone here.
        building.m_eUpgrade = BaseUpgrade::None;
    }
}

// Nothing is paid until the tick counter reads 600 and one more step handles that tick. The next
// 599 steps pay nothing and the 600th pays again, 60 each time.
TEST_F(Buildings, EnemyDepotDropsTheAreasFoodEverySixHundredTicks) {
    FoodAccount& food = CXBuildManagerinGame::Get().m_food[Side::Enemy];
    // A high ceiling keeps the account from cutting the payments short.
    food.maximum = 10000;
    food.current = 0;
    const CXBuilding& depot = *Spawn<CXBuilding>(Building::EnemySupplyDepot, c_vMidField);
    while (depot.m_iTick < 600) Step();
    EXPECT_EQ(food.current, 0);
    Step();
    EXPECT_EQ(food.current, 60);
    Step(599);
    EXPECT_EQ(food.current, 60);
    Step();
    EXPECT_EQ(food.current, 120);
}

// An item at the head of the queue that completes on the building's next tick.
CXEquipIcon& QueueFinished(CXBuilding& building, int createID, int charge = CXEquipIcon::c_iFullCharge + 1) {
    // The building owns the item once it is enqueued, so the returned reference is good only while
    // the item stays in its queue. The charge is set afterwards, on the queued item itself.
    auto item = std::make_unique<CXEquipIcon>();
    item->m_iCreateID = createID;
    item->m_iSide = building.m_iGroup;
    CXEquipIcon& queued = building.Enqueue(std::move(item));
    queued.m_iCharge = charge;
    return queued;
}

// A finished crate item puts a crate on the depot, and collecting it pays the amount and shows two
// pictures. Their frame stands for the amount: 50 is frame 0, 25 is frame 1 and 20 is frame 2.
TEST_F(Buildings, CollectedCrateGivesItsFoodAndShowsItsAmount) {
    struct Crate {
        int amount;
        int frame;  // of both number pictures
    };
    FoodAccount& food = CXBuildManagerinGame::Get().m_food[Side::Player];
    food.maximum = 10000;
    for (const Crate crate : {Crate{50, 0}, Crate{25, 1}, Crate{20, 2}}) {
        ClearField();
        CXBuilding& depot = Standing(Building::SupplyDepot);
        CXEquipIcon& item = QueueFinished(depot, Item::SupplyCrate);
        Step();
        ASSERT_TRUE(depot.m_pSupplyCrate) << crate.amount;
        EXPECT_EQ(depot.m_pSupplyCrate->m_iCreateID, Fx::SupplyCrate);

        // Overrides the depot's own amount, so that each row can test its size of crate.
        depot.m_iCrateAmount = crate.amount;
        food.current = 0;
        depot.OnDestroySupply(&item);
        EXPECT_EQ(food.current, crate.amount);
        EXPECT_FALSE(depot.m_pSupplyCrate);
        EXPECT_EQ(depot.m_eBuildState, BuildState::Creating);
        for (const int number : {Fx::CollectedSupply, Fx::CollectedGlow}) {
            ASSERT_EQ(CountOf(number, Group::ScreenFx), 1) << crate.amount;
            for (const CXObj* picture : CXObjManager::Objects(Group::ScreenFx)) {
                if (picture->m_iCreateID == number) {
                    EXPECT_EQ(picture->GetFrame(), crate.frame) << crate.amount;
                }
            }
        }
        // A second tap finds no crate and gives nothing.
        depot.OnDestroySupply(&item);
        EXPECT_EQ(food.current, crate.amount);
        // Each row expects exactly one of each picture, so these are sent away before the next row
        // counts again.
        for (CXObj* picture : CXObjManager::Objects(Group::ScreenFx)) picture->SendDestroy();
    }
}

// With supply full, the finished hero is held in the Creating state and tried again later. As soon
// as there is room the next tick makes it, and twenty more ticks make no second one.
TEST_F(Buildings, SuperBaseKeepsAHeroThatWaitsForSupplyRoom) {
    auto& base = *static_cast<CXBuilding*>(CXGameManager::Get().GetBase(Side::Player));
    SupplyAccount& supply = CXBuildManagerinGame::Get().m_supply[Side::Player];
    const SupplyAccount kept = supply;
    base.m_eUpgrade = BaseUpgrade::Done;
    base.m_eBuildState = BuildState::Producing;
    // A hero's item completes at a charge above five, and leaves the queue at once.
    QueueFinished(base, Hero::Gunner, 6);
    // Used equal to the cap leaves no room at all.
    supply.used = supply.cap;
    Step(20);
    EXPECT_EQ(base.m_eBuildState, BuildState::Creating);
    EXPECT_EQ(CountOf(Hero::Gunner, Group::Player), 0);

    supply.used = 0;
    Step();
    EXPECT_EQ(CountOf(Hero::Gunner, Group::Player), 1);
    Step(20);
    EXPECT_EQ(CountOf(Hero::Gunner, Group::Player), 1);
    // Base and account are shared, so both go back to what they were.
    base.m_eUpgrade = BaseUpgrade::None;
    supply = kept;
}

// The item has finished but the unit is not yet made when the cancellation arrives. The order
// matters: the building ticks first with the cancelled item still queued, and only then does its
// message pass remove it. Neither that tick nor the next twenty may produce the fighter.
TEST_F(Buildings, ItemCancelledOnTheTickItFinishedIsNotMade) {
    CXBuilding& barracks = Standing(Building::Barracks);
    CXEquipIcon& item = QueueFinished(barracks, Unit::Fighter);
    // Leaves supply room, so a missing fighter can only come from the cancellation and not from a
    // full account.
    CXBuildManagerinGame::Get().m_supply[Side::Player].used = 0;
    Step();
    ASSERT_EQ(barracks.m_eBuildState, BuildState::Creating);
    // The HUD refunds it before the building's next tick, and the building lets it go once drawn.
    barracks.OBM_SendDelObjMsg(&item);
    Step();
    barracks.OBM_MessageProc();
    Step(20);
    EXPECT_EQ(CountOf(Unit::Fighter, Group::Player), 0);
    EXPECT_TRUE(barracks.m_vQueue.empty());
}

}  // namespace
