// The HUD played by touches: buildings placed, cancelled, pulled down and upgraded, crates collected, production queued
// and refunded, and every skill launched at every level.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battle/battle_hand.h"
#include "battle/rules/unit_costs.h"
#include "battle/ui/hud/hud_field.h"
#include "battle/ui/hud/hud_icons.h"
#include "battle/ui/loadout/catalogue.h"

namespace {

using namespace battle_test;

// The cost entry is dereferenced unchecked, so the ID must be one the player has a cost for.
int FoodCost(int createID) {
    return FindUnitCost(Side::Player, createID)->foodCost;
}

// Adds up all groups, so a caller need not know which group a skill puts its objects in.
int CountEverywhere(int createID) {
    int count = 0;
    for (int group = 0; group < Group::Count; ++group) count += CountObjects(group, createID);
    return count;
}

// The search result is dereferenced unchecked, so the number must be in the list. The answer
// refers to the list's own icon, which lets a test watch its charge change while the battle runs.
const CXEquipIcon& IconOf(EquipList list, int number) {
    const auto& icons = GetIcons(list);
    return **std::ranges::find_if(icons, [&](const auto& icon) { return icon->m_iNumber == number; });
}

// A stage with room to build, a base that can be upgraded and food enough for one hero.
class HudTouchTest : public testing::Test {
protected:
    // The equipment is written to the save before the battle opens, so that the battle starts with
    // it. Changing the slot afterwards would come too late for this stage.
    HudTouchTest() {
        Slot().equippedUnits = {Catalogue::Fighter};
        Slot().equippedMechanics = {Catalogue::Cowboy};
        Slot().equippedHeroes = {Hero::Sword};
        WriteSave();
        m_driver.OpenBattle(1, 3);
        m_driver.Step(10);
    }

    bool WaitForFood(int amount) {
        return m_driver.Until([&] { return Food().current >= amount; });
    }

    // Starts the placement with the building's icon; answers the ghosts that came.
    std::vector<CXBuilding*> ShowGhosts(int createID) {
        // A selected building is let go first. The bar follows the selection, and the building
        // icons have to be the ones on show for the next tap.
        if (Hud().m_pSelectBuilding) m_hand.Tap(HudLayout::CancelButton);
        // Catalogue numbers, building IDs and ghost IDs are taken to run in the same order, so the
        // distance from Barracks converts one into another. For the Barracks itself the distance
        // is 0.
        m_hand.Tap(IconOf(EquipList::Buildings, Catalogue::Barracks + createID - Building::Barracks));
        return OwnBuildings(Ghost::Barracks + createID - Building::Barracks);
    }

    // Goes the player's whole way: waits for the price, shows the ghosts, taps the first one. Null
    // means that the food did not come in time, no ghost appeared, the tap failed or no building
    // resulted. With several buildings of a kind, the last in the list is taken as the new one.
    CXBuilding* Place(int createID) {
        if (!WaitForFood(GetBuildingPrice(createID))) return nullptr;
        const auto ghosts = ShowGhosts(createID);
        if (ghosts.empty() || !m_hand.Tap(*ghosts.front())) return nullptr;
        const auto built = OwnBuildings(createID);
        return built.empty() ? nullptr : built.back();
    }

    // Place answers a building still under construction. This one waits until it is built, as the
    // tests that queue production need.
    CXBuilding* PlaceAndFinish(int createID) {
        CXBuilding* building = Place(createID);
        if (!building || !m_driver.Until([&] { return building->IsBuilt(); })) return nullptr;
        return building;
    }

    // Taps the production bar's icon of this catalogue number.
    void Produce(int number) {
        // The bar depends on the selected building, so select the producer first. A failed ASSERT
        // here leaves only this helper, and the calling test runs on.
        const EquipIcons* bar = Hud().GetBarIcons();
        ASSERT_TRUE(bar);
        const auto icon = std::ranges::find_if(*bar, [&](const auto& each) { return each->m_iNumber == number; });
        ASSERT_NE(icon, bar->end());
        m_hand.Tap(**icon);
    }

    // Taps the place where the queued icon is drawn, so the building should be the selected one.
    // An index past the end throws from at().
    void RemoveQueued(const CXBuilding& building, std::size_t index) {
        const CXEquipIcon& item = *building.m_vQueue.at(index);
        m_hand.Tap(PVRTVec2{item.m_vPos.x, item.m_vPos.y});
    }

    // Must stay declared before m_hand, which is constructed from it; members are initialised in
    // the order of their declaration.
    Driver m_driver;
    BattleHand m_hand{m_driver};
};

TEST_F(HudTouchTest, BuildingsArePlacedCancelledAndPulledDown) {
    const auto ghosts = ShowGhosts(Building::Barracks);
    ASSERT_FALSE(ghosts.empty());
    EXPECT_EQ(Hud().m_iBlendKind, Catalogue::Barracks);
    // The box holds left, top, width and height, so x + z is the right edge. Both edges have to
    // lie on the screen.
    const PVRTVec4 inView = GetTapBox(*ghosts.back());
    EXPECT_GT(inView.x, 0) << "the view goes to the last ghost";
    EXPECT_LT(inView.x + inView.z, c_fScreenWidth);

    m_hand.Tap(HudLayout::CancelButton);
    EXPECT_TRUE(OwnBuildings(Ghost::Barracks).empty());
    EXPECT_EQ(Hud().m_iBlendKind, 0);

    ASSERT_TRUE(WaitForFood(GetBuildingPrice(Building::Barracks)));
    const int food = Food().current;
    // The position is copied rather than the ghost kept, because Place below starts the placement
    // again and the ghosts are gone once the building stands.
    const PVRTVec3 site = ShowGhosts(Building::Barracks).front()->m_vPos;
    CXBuilding* barracks = Place(Building::Barracks);
    ASSERT_TRUE(barracks);
    EXPECT_EQ(barracks->m_vPos, site);
    EXPECT_EQ(Hud().m_pSelectBuilding.Get(), barracks);
    EXPECT_TRUE(OwnBuildings(Ghost::Barracks).empty());
    // The 3 allows for food that comes in between the two readings. Starting from 100, at most 23
    // may be left.
    EXPECT_LE(Food().current, food - 80 + 3) << "the food grows by one every few frames meanwhile";

    // What is left does not pay for a second one.
    ASSERT_LT(Food().current, GetBuildingPrice(Building::Barracks));
    // The new Barracks is selected at this point, so ShowGhosts first cancels that selection.
    const auto more = ShowGhosts(Building::Barracks);
    ASSERT_FALSE(more.empty());
    ASSERT_TRUE(m_hand.Tap(*more.front()));
    EXPECT_EQ(Hud().m_iBuildMessage, BuildMessage::NotEnoughFood);
    EXPECT_EQ(OwnBuildings(Building::Barracks).size(), 1u);
    EXPECT_FALSE(OwnBuildings(Ghost::Barracks).empty()) << "the placement goes on";

    CXBuilding* depot = Place(Building::SupplyDepot);
    ASSERT_TRUE(depot);
    ASSERT_FALSE(depot->IsBuilt());
    // The depot is still selected from being placed, so the button beside its panel acts on it.
    // Unfinished, it is pulled down and pays 37 back, with one more allowed for income: 10 food
    // becomes 47 or 48. The depot pointer must not be used after the tap.
    const int beforeDemolition = Food().current;
    m_hand.Tap(HudLayout::BuildingButton);
    EXPECT_TRUE(OwnBuildings(Building::SupplyDepot).empty());
    EXPECT_GE(Food().current, beforeDemolition + 37);
    EXPECT_LE(Food().current, beforeDemolition + 37 + 1);
}

TEST_F(HudTouchTest, FinishedDepotRaisesTheCapAtOnceAndItsCratesFeedTheBase) {
    const int cap = Supply().cap;
    CXBuilding* depot = Place(Building::SupplyDepot);
    ASSERT_TRUE(depot);
    ASSERT_TRUE(m_driver.Until([&] { return depot->IsBuilt(); }));
    // The limit of 1 replaces the usual long wait, so a cap that rose noticeably later than the
    // end of construction would fail here.
    EXPECT_TRUE(m_driver.Until([&] { return Supply().cap > cap; }, 1));
    // The depot adds as much as the cap was at the start, hence exactly double.
    EXPECT_EQ(Supply().cap, 2 * cap);

    // The first crate by a tap on the depot, the second by the button beside its panel.
    for (const bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "by the button" : "on the field");
        if (byButton) {
            ASSERT_TRUE(m_hand.Select(*depot));
        }
        // For the second pass this waits for a new crate, since the first pass ended with none
        // waiting.
        ASSERT_TRUE(m_driver.Until([&] { return FindWaitingCrate(*depot) != nullptr; }));
        // Food and amount are read before the tap that takes the crate away.
        const int food = Food().current;
        const int amount = depot->m_iCrateAmount;
        EXPECT_TRUE(amount == 20 || amount == 25 || amount == 50) << amount;
        if (byButton) {
            m_hand.Tap(HudLayout::BuildingButton);
        } else {
            ASSERT_TRUE(m_hand.Tap(*depot));
        }
        EXPECT_FALSE(FindWaitingCrate(*depot));
        // Food stops at its maximum. With 90 food, a crate of 25 and a maximum of 100, reaching
        // 100 is enough. There is no upper bound because income may add to it.
        EXPECT_GE(Food().current, std::min(food + amount, Food().maximum));
    }
}

TEST_F(HudTouchTest, QueuesTakeFoodHoldFiveAndRefundInFull) {
    CXBuilding* barracks = PlaceAndFinish(Building::Barracks);
    CXBuilding* factory = PlaceAndFinish(Building::Factory);
    ASSERT_TRUE(barracks && factory);

    // The Barracks is asked for one more than its queue holds; the Factory's mechanic costs too much for more than one.
    const struct {
        CXBuilding* building;
        int number;
        int taps, queued;
    } producers[] = {{barracks, Catalogue::Fighter, 6, 5}, {factory, Catalogue::Cowboy, 1, 1}};
    for (const auto& [building, number, taps, queued] : producers) {
        SCOPED_TRACE(number);
        const int cost = FoodCost(Catalogue::ToCreateID(number));
        // Selecting the producer puts its units on the bar, where Produce looks for the icon.
        ASSERT_TRUE(m_hand.Select(*building));
        // Waits for the price of all the units that should be accepted, so the expected queue does
        // not depend on income during the taps.
        ASSERT_TRUE(WaitForFood(queued * cost));
        const int food = Food().current;
        for (int tap = 0; tap < taps; ++tap) Produce(number);
        EXPECT_EQ(std::ssize(building->m_vQueue), queued);
        // Only accepted units may be charged for: six taps on the Fighter cost five times its
        // price. The 3 covers income meanwhile.
        EXPECT_LE(Food().current, food - queued * cost + 3);

        const int beforeRefund = Food().current;
        // Removes the last item. For the Factory that is index 0, which leaves its queue empty.
        RemoveQueued(*building, building->m_vQueue.size() - 1);
        EXPECT_EQ(std::ssize(building->m_vQueue), queued - 1);
        // The full price must come back, unless the maximum cuts it short. Income can only raise
        // the figure, so only a lower bound is checked.
        EXPECT_GE(Food().current, std::min(beforeRefund + cost, Food().maximum));
    }
}

TEST_F(HudTouchTest, UpgradedBaseCallsAHeroOnceItHasCooled) {
    ASSERT_TRUE(PlaceAndFinish(Building::Barracks));
    ASSERT_TRUE(PlaceAndFinish(Building::Factory));
    ASSERT_TRUE(m_hand.Select(*OwnBase()));
    ASSERT_TRUE(WaitForFood(c_iBaseUpgradePrice));
    // Read before the upgrade starts, so the gain of 100 can be measured against it afterwards.
    const float hitPoints = OwnBase()->m_fMaxHP;
    m_hand.Tap(HudLayout::UpgradeButton);
    ASSERT_EQ(OwnBase()->m_eUpgrade, BaseUpgrade::UnderWay);
    // The wait above ends as soon as the price is reached, so paying it leaves next to nothing.
    EXPECT_LE(Food().current, 2);
    ASSERT_TRUE(m_driver.Until([] { return IsSuperBase(OwnBase()); }));
    EXPECT_EQ(OwnBase()->m_fMaxHP, hitPoints + 100);

    const CXEquipIcon& hero = IconOf(EquipList::Heroes, Catalogue::SwordHero);
    ASSERT_FALSE(hero.IsCharged());
    Produce(Catalogue::SwordHero);
    EXPECT_TRUE(OwnBase()->m_vQueue.empty()) << "a cooling hero cannot be called";

    // Waits for the charge and the food together, so a refused call after this cannot be put down
    // to either of them.
    ASSERT_TRUE(m_driver.Until([&] { return hero.IsCharged() && Food().current >= FoodCost(Hero::Sword); }));
    Produce(Catalogue::SwordHero);
    ASSERT_EQ(OwnBase()->m_vQueue.size(), 1u);
    // Queuing the hero empties its charge at once, not when the hero comes out.
    EXPECT_EQ(hero.m_iCharge, 0);
    const int food = Food().current;
    RemoveQueued(*OwnBase(), 0);
    EXPECT_TRUE(OwnBase()->m_vQueue.empty());
    EXPECT_TRUE(hero.IsCharged()) << "a removed hero is ready again";
    EXPECT_GE(Food().current, std::min(food + FoodCost(Hero::Sword), Food().maximum));

    // No wait is needed here: removing the hero from the queue gave back both the charge and the
    // food.
    Produce(Catalogue::SwordHero);
    EXPECT_TRUE(m_driver.Until([] { return !Find(Group::Player, Hero::Sword).empty(); }));
}

TEST_F(HudTouchTest, OnlyAShortStillTouchSelectsABuilding) {
    // The middle of the base, kept clear of the strip and the bars.
    const auto onBase = [] {
        // Worked out anew for each touch, since the base's box on the screen moves with the view.
        const PVRTVec4 box = GetTapBox(*OwnBase());
        const PVRTVec4 field = BattleHand::c_vOpenField;
        // Keeps the touch ten pixels inside the field. If the field began at y 60 and were 140
        // high, the touch would land between 70 and 190.
        return PVRTVec2{box.x + box.z / 2, std::clamp(box.y + box.w / 2, field.y + 10, field.y + field.w - 10)};
    };
    const struct {
        const char* gesture;
        std::function<void(PVRTVec2)> touch;
        bool selects;
    } cases[] = {
        {"tap", [&](PVRTVec2 on) { m_driver.Tap(on); }, true},
        {"drag",
         [&](PVRTVec2 on) {
             m_driver.Drag(on, on + PVRTVec2{60, 0}, 4);
         },
         false},
        {"hold",
         [&](PVRTVec2 on) {
             m_driver.Press(on);
             // The finger does not move here, so only the length of the touch can rule it out.
             m_driver.Step(25);
             m_driver.Release(on);
         },
         false},
        {"release off it",
         [&](PVRTVec2 on) {
             // Pressed on the base but let go 150 to the right, without a move reported in
             // between.
             m_driver.Press(on);
             m_driver.Release(on + PVRTVec2{150, 0});
         },
         false},
    };
    for (const auto& [gesture, touch, selects] : cases) {
        SCOPED_TRACE(gesture);
        // Clears what the case before selected. Otherwise the base would still be selected and a
        // drag or hold would seem to select it.
        m_hand.Tap(HudLayout::CancelButton);
        ASSERT_FALSE(Hud().m_pSelectBuilding);
        touch(onBase());
        EXPECT_EQ(Hud().m_pSelectBuilding.Get() == OwnBase(), selects);
    }
}

TEST_F(HudTouchTest, PortraitBringsTheSelectedBuildingOrElseTheBaseIntoView) {
    const auto isInView = [](const CXObj& building) {
        const PVRTVec4 box = GetTapBox(building);
        // Any overlap with the screen counts. A box 100 wide at x -50 is in view, but at x -100
        // its right edge is 0 and it is not.
        return box.x + box.z > 0 && box.x < c_fScreenWidth;
    };
    CXBuilding* barracks = Place(Building::Barracks);
    ASSERT_TRUE(barracks);
    const struct {
        const char* goal;
        bool selected;
        const CXObj* building;
    } cases[] = {{"selected", true, barracks}, {"base", false, OwnBase()}};
    for (const auto& [goal, selected, building] : cases) {
        SCOPED_TRACE(goal);
        if (selected) {
            ASSERT_TRUE(m_hand.Select(*barracks));
        } else {
            m_hand.Tap(HudLayout::CancelButton);
        }
        // Moves the view away from both buildings. The check after it makes sure that the portrait
        // really has something to bring back.
        m_hand.LookAt(1500);
        ASSERT_FALSE(isInView(*building));
        m_hand.Tap(HudLayout::Portrait);
        // The view does not jump, so a few steps are allowed for it to arrive.
        EXPECT_TRUE(m_driver.Until([&] { return isInView(*building); }, 10)) << "the view eases there";
    }
}

TEST(SkillBarTest, TappingTheArmedSkillDisarmsItAndTheOtherSwitches) {
    Driver driver;
    BattleHand hand(driver);
    // As in the fixture above, the skills are saved before the battle opens. Their order here
    // decides which slot each takes.
    Slot().equippedSkills = {Skill::Helicopter1, Skill::Fence1};
    WriteSave();
    driver.OpenBattle(0, 7);
    driver.Step();
    // Both skills must be charged before the taps, or arming them could be refused. The wait is
    // given its own limit to suit the cool-down.
    ASSERT_TRUE(driver.Until(
        [] {
            return std::ranges::all_of(GetIcons(EquipList::Skills), [](const auto& icon) { return icon->IsCharged(); });
        },
        4100));

    const auto markers = [] {
        return std::pair{CountObjects(Group::ScreenFx, Fx::ArmHelicopter), CountObjects(Group::ScreenFx, Fx::ArmFence)};
    };
    hand.Tap(HudLayout::SkillIcon(0));
    EXPECT_EQ(Hud().m_iSkillArmed, Skill::Helicopter1);
    EXPECT_EQ(markers(), std::pair(1, 0));
    hand.Tap(HudLayout::SkillIcon(0));
    EXPECT_EQ(Hud().m_iSkillArmed, 0);
    // The marker of a disarmed skill is only expected to be gone after a step, whereas that of a
    // newly armed one is counted right after its tap.
    driver.Step();
    EXPECT_EQ(markers(), std::pair(0, 0));

    hand.Tap(HudLayout::SkillIcon(0));
    hand.Tap(HudLayout::SkillIcon(1));
    EXPECT_EQ(Hud().m_iSkillArmed, Skill::Fence1);
    driver.Step();
    EXPECT_EQ(markers(), std::pair(0, 1));
    // The charge is spent on launch, so a full one shows that the first skill was only put down.
    EXPECT_TRUE(GetIcons(EquipList::Skills)[0]->IsCharged()) << "switching launches nothing";
}

// What a launch leaves on the field, counted by create ID.
struct SkillCase {
    int skill;
    int made;      // objects of the counted kind
    int kind = 0;  // the skill's own create ID when 0
};

// The order matters: three levels in a row for each skill, and skills in pairs that are equipped
// together. The test below finds its rows by position, so a new skill needs all its levels and a
// partner.
constexpr SkillCase c_skillCases[] = {
    {Skill::Helicopter1, 1, Fx::Helicopter},
    {Skill::Helicopter2, 1, Fx::Gunship},
    {Skill::Helicopter3, 2, Fx::Gunship},
    {Skill::Fence1, 9},
    {Skill::Fence2, 9},
    {Skill::Fence3, 9},
    {Skill::Haste1, 1},
    {Skill::Haste2, 1},
    {Skill::Haste3, 1},  // hasted units
    {Skill::Cloaking1, 1},
    {Skill::Cloaking2, 1},
    {Skill::Cloaking3, 1},
    {Skill::Mine1, 3},
    {Skill::Mine2, 5},
    {Skill::Mine3, 9},
    {Skill::Nuclear1, 1},
    {Skill::Nuclear2, 1},
    {Skill::Nuclear3, 1},
};

int CountBuffed(int skill) {
    // Levels count from 0, and the IDs of one skill follow each other: Haste3 gives 2. Only the
    // haste and cloaking IDs make sense here, with cloaking numbered above haste.
    const int level = skill >= Skill::Cloaking1 ? skill - Skill::Cloaking1 : skill - Skill::Haste1;
    int count = 0;
    for (const CXModel* model : CXObjManager::Models(Group::Player)) {
        const bool haste = skill < Skill::Cloaking1;
        // The level alone is not enough, because 0 is a real level. A unit counts only while the
        // matching timer runs.
        const bool running = haste ? model->m_hasteTimer.IsRunning() : model->m_cloakingTimer.IsRunning();
        count += running && (haste ? model->m_iHasteLevel : model->m_iCloakingLevel) == level;
    }
    return count;
}

TEST(SkillTouchTest, EverySkillLaunchesAtEveryLevel) {
    Driver driver;
    BattleHand hand(driver);
    for (std::size_t pair = 0; pair < std::size(c_skillCases); pair += 2 * Catalogue::Tiers) {
        for (int level = 0; level < Catalogue::Tiers; ++level) {
            // With three levels, pair 6 and level 1 pick rows 7 and 10, which are Haste2 and
            // Cloaking2. Each such pair gets a battle of its own.
            const SkillCase cases[] = {c_skillCases[pair + level], c_skillCases[pair + Catalogue::Tiers + level]};
            Slot().equippedSkills = {cases[0].skill, cases[1].skill};
            WriteSave();
            // A quiet stage whose base is a Barracks, for units to haste and cloak.
            driver.OpenBattle(0, 7);
            driver.Step();

            for (int slot = 0; slot < 2; ++slot) {
                const auto& [skill, made, kind] = cases[slot];
                SCOPED_TRACE(skill);
                const CXEquipIcon& icon = *GetIcons(EquipList::Skills)[slot];
                // Makes sure the slots kept the order in which the skills were equipped, since the
                // icon is taken by slot.
                ASSERT_EQ(icon.m_iCreateID, skill);
                ASSERT_TRUE(driver.Until([&] { return icon.IsCharged(); }, 7100));

                // Covers haste and cloaking at all levels, as their IDs lie together in this
                // range.
                const bool isBuff = skill >= Skill::Haste1 && skill <= Skill::Cloaking3;
                if (isBuff) {
                    // A buff needs a unit to act on. The base makes a Fighter, and the view is
                    // moved to it because the skill reaches units near the middle of the screen.
                    ASSERT_TRUE(hand.Select(*OwnBase()));
                    hand.Tap(*Hud().GetBarIcons()->front());
                    ASSERT_TRUE(driver.Until([] { return !Find(Group::Player, Unit::Fighter).empty(); }));
                    hand.LookAt(Find(Group::Player, Unit::Fighter).back()->m_vPos.x);
                }

                hand.Tap(HudLayout::SkillIcon(slot));
                ASSERT_EQ(Hud().m_iSkillArmed, skill);
                hand.Tap(HudLayout::LaunchButton);
                EXPECT_EQ(Hud().m_iSkillArmed, 0);
                EXPECT_EQ(icon.m_iCharge, 0) << "the cool-down starts again";
                if (isBuff) {
                    // At least, not exactly: when cloaking is launched, the Fighter made for haste
                    // may still be standing nearby.
                    EXPECT_GE(CountBuffed(skill), made) << "units near the middle of the screen";
                } else {
                    // A kind of 0 falls back to the skill's ID. Helicopter3 thus looks for two
                    // Gunship objects, while Fence1 looks for nine objects with its own ID.
                    EXPECT_EQ(CountEverywhere(kind ? kind : skill), made);
                }
            }
        }
    }
}

}  // namespace
