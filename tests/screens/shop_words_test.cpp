// What each purchase, upgrade, level-up, slot and refusal in the shop leaves in the stage file, made by touches.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "battle/names/create_ids.h"
#include "battle/ui/loadout/loadout_layout.h"
#include "frame/app/render_engine.h"
#include "frame/save/save_files.h"
#include "online/store.h"
#include "screen_touches.h"
#include "screens/shop/shop_hand_over.h"
#include "screens/shop/shop_layout.h"
#include "screens/shop/shop_manager.h"

namespace {

// The words of a slot, by their place in the file.
namespace Word {
// Each case prepares a slot, writes it, makes a purchase or another change in the shop by touches,
// and compares the stage file with a copy taken before the touches. The constants here turn a
// catalogue number into a word of the slot, so that a case can list its expected changes as pairs
// of word and value. Whatever a case does not list has to stay the same, in the other slots too,
// which is how refusals are tested. The helpers build on each other: a tab is shown first, then an
// item is selected, then its box is answered. A separate test covers the times when the shop takes
// no touches.
constexpr int Gold = 12;
constexpr int FirstUnit = 17, FirstMechanic = 24, FirstHero = 31, FirstSkill = 38;
// One word for each catalogue number: unit 2 is at word 46 and mechanic 25 at word 69.
constexpr int Owned(int number) {
    return 44 + number;
}
// Heroes stand three words apart and only the first of the three is used here, so the second
// hero's tier is at word 81.
constexpr int HeroTier(int hero) {
    return 78 + 3 * (hero - Catalogue::FirstHero);
}
// The same spacing of three as for heroes: the first skill is at word 99 and the next at word 102.
constexpr int SkillLevel(int skill) {
    return 99 + 3 * (skill - Catalogue::FirstSkill);
}
// These hold how many places the loadout has, not what stands in them.
constexpr int UnitSlots = 117, MechanicSlots = 118, HeroSlots = 119;
constexpr int HeroLevel(int hero) {
    return 120 + hero - Catalogue::FirstHero;
}
}  // namespace Word

// Cells go three to a row on every tab, and the skills stand one to a row.
constexpr int c_iFenceCell = 3;

void Touch(Driver& driver, TouchArea area) {
    driver.Tap(area.Centre());
}

void ShowTab(Driver& driver, ShopTab tab) {
    Touch(driver, ShopLayout::Tab(tab));
    ASSERT_EQ(CXViewShopManager::Get().m_eTab, tab);
}

// Turns the pages until the gunner's shows; the shop opens on the page of the first hero of the loadout.
void ShowGunnerHero(Driver& driver) {
    ShowTab(driver, ShopTab::Heroes);
    const auto shown = [] {
        return ShopLayout::HeroPages[static_cast<std::size_t>(CXViewShopManager::Get().m_iHeroPage)];
    };
    // The page count bounds the loop, so an arrow that does nothing ends in the failed check below
    // and not in an endless loop.
    for (std::size_t page = 0; page < ShopLayout::HeroPages.size() && shown() != Catalogue::GunnerHero; ++page) {
        Touch(driver, ShopLayout::Arrows[CXViewShopManager::Next]);
    }
    ASSERT_EQ(shown(), Catalogue::GunnerHero);
}

void SelectCell(Driver& driver, ShopTab tab, int cell) {
    ShowTab(driver, tab);
    Touch(driver, LoadoutLayout::Cell(tab, cell));
}

// Asks for the selected item, says yes and closes the notice that follows, if one does.
void Buy(Driver& driver, ShopTab tab, const char* question = "BUY", const char* notice = "Buy OK.") {
    // The tab must already be showing with the item selected, because only the button is touched
    // here. Pass a null notice when a refusal is to follow the question, so that the caller can
    // answer that box itself.
    Touch(driver, ShopLayout::Buy(tab));
    AnswerBox(driver, question, PopUpAnswer::Yes);
    if (notice) AnswerBox(driver, notice, PopUpAnswer::Ok);
}

// No notice is awaited after the Yes, unlike with items, so a case that lacks the gold can answer
// the refusal next.
void BuySlot(Driver& driver, CXViewShopManager::Ware ware, const char* title) {
    ShowTab(driver, ShopTab::Items);
    Touch(driver, ShopLayout::Ware(ware));
    AnswerBox(driver, title, PopUpAnswer::Yes);
}

// As on a fresh start, no other screen has asked the shop to show something first.
void OpenShop(Driver& driver) {
    CSViewShopManager::Initialize();
    driver.OpenView(ViewID::Shop);
}

void RefuseForGold(Driver& driver) {
    AnswerBox(driver, "Not Enough Gold!", PopUpAnswer::No);
}

// An empty list of changes means that the file must come out exactly as it went in.
struct ShopCase {
    const char* name;
    std::function<void(TSaveStage&)> setUp;
    std::function<void(Driver&)> touches;
    std::vector<std::pair<int, int>> changes;  // Word, value.
};

// GoogleTest finds this by its name and prints the case as its name in a failure message.
void PrintTo(const ShopCase& shop, std::ostream* out) {
    *out << shop.name;
}

// Past the second area's first stage, where the shop would play the tutorial of the first mechanic.
void ReachSecondArea(TSaveStage& slot) {
    slot.highestArea = 1;
    slot.highestStage[1] = 1;
}

// Needs at least one tier, since the loadout's number is counted up from the first form: one tier
// gives Hero::Gunner and two give the number after it. It also sets the gold, so a case that wants
// another amount must set it after this call.
void OwnGunnerHero(TSaveStage& slot, int tiers) {
    slot.highestArea = 2;
    slot.gold = 9000;
    slot.SetOwned(Catalogue::GunnerHero, tiers);
    slot.equippedHeroes[0] = Hero::Gunner + tiers - 1;
}

void OwnFence(TSaveStage& slot) {
    ReachSecondArea(slot);
    slot.gold = 5000;
    slot.SetOwned(Catalogue::Fence, 1);
    slot.equippedSkills[0] = Skill::Fence1;
}

// The fence takes the first place and the mine bomb the second, the opposite of what the first
// sort is expected to leave.
void OwnFenceAndMineBomb(TSaveStage& slot) {
    OwnFence(slot);
    slot.SetOwned(Catalogue::MineBomb, 1);
    slot.equippedSkills[1] = Skill::Mine1;
}

void SortSkills(Driver& driver) {
    Touch(driver, ShopLayout::Sort);
    AnswerBox(driver, "Slot Position", PopUpAnswer::Ok);
}

// Units are bought in the order of their tiers, so unit 2 needs a slot that has reached the fifth stage.
const ShopCase c_cases[] = {
    {.name = "unit",
     .setUp = [](TSaveStage& slot) { slot.highestStage[0] = 4, slot.gold = 1000; },
     .touches = [](Driver& d) { SelectCell(d, ShopTab::Units, 1), Buy(d, ShopTab::Units); },
     .changes = {{Word::Gold, 300}, {Word::Owned(2), 1}, {Word::FirstUnit + 1, 2}}},
    {.name = "unit, one gold short",
     .setUp = [](TSaveStage& slot) { slot.highestStage[0] = 4, slot.gold = 699; },
     .touches =
         [](Driver& d) { SelectCell(d, ShopTab::Units, 1), Buy(d, ShopTab::Units, "BUY", nullptr), RefuseForGold(d); }},
    {.name = "unit before its previous tier",
     .setUp = [](TSaveStage& slot) { slot.highestStage[0] = 4, slot.gold = 9000; },
     .touches =
         [](Driver& d) {
             // Cells count from 0 and units from 1, so this is unit 3. Unit 2 has not been given
             // to the slot, and 9000 gold keeps a shortage from being the reason for the refusal.
             SelectCell(d, ShopTab::Units, 2);
             Touch(d, ShopLayout::Buy(ShopTab::Units));
             // This refusal comes straight after the touch on the button, with no "BUY" question
             // before it.
             AnswerBox(d, "Previous Type", PopUpAnswer::Ok);
         }},
    {.name = "mechanic",
     .setUp = [](TSaveStage& slot) { ReachSecondArea(slot), slot.gold = 2000; },
     .touches = [](Driver& d) { SelectCell(d, ShopTab::Mechanics, 3), Buy(d, ShopTab::Mechanics); },
     .changes = {{Word::Gold, 200}, {Word::Owned(25), 1}, {Word::FirstMechanic, 25}}},
    {.name = "hero",
     .setUp = [](TSaveStage& slot) { slot.highestArea = 2, slot.gold = 4500; },
     .touches = [](Driver& d) { ShowGunnerHero(d), Buy(d, ShopTab::Heroes); },
     .changes = {{Word::Gold, 500}, {Word::HeroTier(Catalogue::GunnerHero), 1}, {Word::FirstHero, Hero::Gunner}}},
    {.name = "hero upgrade",
     .setUp = [](TSaveStage& slot) { OwnGunnerHero(slot, 1); },
     .touches =
         [](Driver& d) {
             ShowGunnerHero(d);
             // The argument matches the tiers already owned: 1 leads from the first tier to the
             // second. The price is 5000, which leaves 4000 of the 9000 gold.
             Touch(d, ShopLayout::Upgrade(1));
             AnswerBox(d, "UPGRADE", PopUpAnswer::Yes);
             AnswerBox(d, "Buy OK.", PopUpAnswer::Ok);
         },
     .changes = {{Word::Gold, 4000}, {Word::HeroTier(Catalogue::GunnerHero), 2}, {Word::FirstHero, Hero::GunnerMecha}}},
    {.name = "hero upgrade, short of gold",
     .setUp = [](TSaveStage& slot) { OwnGunnerHero(slot, 2), slot.gold = 19999; },
     .touches =
         [](Driver& d) {
             ShowGunnerHero(d);
             Touch(d, ShopLayout::Upgrade(2));
             // The question comes up even when the gold is short, and the refusal follows only
             // after the Yes.
             AnswerBox(d, "UPGRADE", PopUpAnswer::Yes);
             RefuseForGold(d);
         }},
    {.name = "hero level-up",
     .setUp = [](TSaveStage& slot) { OwnGunnerHero(slot, 2), slot.SetHeroLevel(Catalogue::GunnerHero, 2); },
     .touches =
         [](Driver& d) {
             ShowGunnerHero(d);
             Touch(d, ShopLayout::LevelUp);
             AnswerBox(d, "LEVEL UP", PopUpAnswer::Yes);
             // The question and the notice differ only in their capitals. AnswerBox compares
             // titles exactly, so the two cannot be mistaken for each other.
             AnswerBox(d, "Level Up", PopUpAnswer::Ok);
         },
     .changes = {{Word::Gold, 9000 - 2000 * 3}, {Word::HeroLevel(Catalogue::GunnerHero), 3}}},
    {.name = "hero level-up, short of gold",
     .setUp = [](TSaveStage& slot) { OwnGunnerHero(slot, 3), slot.gold = 1999; },
     .touches =
         [](Driver& d) {
             ShowGunnerHero(d);
             Touch(d, ShopLayout::LevelUp);
             // Going from level 2 to 3 costs 2000 * 3 in the case above. Here 1999 gold does not
             // cover even a single 2000.
             AnswerBox(d, "LEVEL UP", PopUpAnswer::Yes);
             RefuseForGold(d);
         }},
    {.name = "skill",
     .setUp = [](TSaveStage& slot) { ReachSecondArea(slot), slot.gold = 2000; },
     .touches = [](Driver& d) { SelectCell(d, ShopTab::Skills, c_iFenceCell), Buy(d, ShopTab::Skills); },
     .changes = {{Word::Gold, 0}, {Word::SkillLevel(Catalogue::Fence), 1}, {Word::FirstSkill, Skill::Fence1}}},
    {.name = "skill upgrade",
     .setUp = OwnFence,
     .touches =
         [](Driver& d) {
             // With three cells to a row and one skill in each row, cell 3 begins the second row.
             SelectCell(d, ShopTab::Skills, c_iFenceCell);
             // The upgrade button belongs to the skill's own row, so it takes the cell and not the
             // tab. The upgrade costs 4000 of the 5000 gold, and the loadout's entry moves on to
             // the second level with it.
             Touch(d, LoadoutLayout::SkillUpgradeButton(c_iFenceCell));
             AnswerBox(d, "UPGRADE", PopUpAnswer::Yes);
             AnswerBox(d, "Buy OK.", PopUpAnswer::Ok);
         },
     .changes = {{Word::Gold, 1000}, {Word::SkillLevel(Catalogue::Fence), 2}, {Word::FirstSkill, Skill::Fence2}}},
    {.name = "equipped unit",
     .setUp = [](TSaveStage& slot) { slot.highestStage[0] = 4, slot.SetOwned(Catalogue::Gunman, 1); },
     .touches =
         [](Driver& d) {
             SelectCell(d, ShopTab::Units, 3);
             // No place is chosen first, and the unit is expected in the second one, at
             // Word::FirstUnit + 1. Equipping costs nothing, so the gold is not among the changes.
             Touch(d, ShopLayout::Equip(ShopTab::Units));
         },
     .changes = {{Word::FirstUnit + 1, Catalogue::Gunman}}},
    {.name = "equipped unit taken off",
     .setUp =
         [](TSaveStage& slot) {
             slot.highestStage[0] = 4;
             slot.SetOwned(Catalogue::Gunman, 1);
             // Places count from 0, so the gunman stands in place 1, the one that is touched
             // below.
             slot.equippedUnits = {Catalogue::Fighter, Catalogue::Gunman};
         },
     .touches =
         [](Driver& d) {
             ShowTab(d, ShopTab::Units);
             // The first tap picks the place, the second takes its unit off.
             Touch(d, LoadoutLayout::Slot(1));
             Touch(d, LoadoutLayout::Slot(1));
         },
     .changes = {{Word::FirstUnit + 1, 0}}},
    {.name = "unit into a full loadout",
     .setUp =
         [](TSaveStage& slot) {
             slot.highestStage[0] = 4;
             // All six units are owned but only five are equipped, which leaves unit 4 as one that
             // could go in if there were room.
             for (int unit = 1; unit <= 6; ++unit) slot.SetOwned(unit, 1);
             slot.equippedUnits = {1, 2, 3, 5, 6};
         },
     .touches =
         [](Driver& d) {
             // Cell 3 is unit 4, the one left out. With all five places taken the touch must
             // change nothing, so this case lists no changes.
             SelectCell(d, ShopTab::Units, 3);
             Touch(d, ShopLayout::Equip(ShopTab::Units));
         }},
    {.name = "unit slot",
     .setUp = [](TSaveStage& slot) { slot.gold = 2500; },
     .touches = [](Driver& d) { BuySlot(d, CXViewShopManager::UnitSlot, "Added Unit Slot"); },
     .changes = {{Word::Gold, 500}, {Word::UnitSlots, 6}}},
    {.name = "unit slot from the equipped bar",
     .setUp = [](TSaveStage& slot) { slot.gold = 2500; },
     .touches =
         [](Driver& d) {
             ShowTab(d, ShopTab::Units);
             // Place 5 is the sixth, just past the five that are open. Touching it brings up the
             // same box as the ware on the items tab, at the same price of 2000.
             Touch(d, ShopLayout::SlotPlace(5));
             AnswerBox(d, "Added Unit Slot", PopUpAnswer::Yes);
         },
     .changes = {{Word::Gold, 500}, {Word::UnitSlots, 6}}},
    {.name = "mechanic slot",
     .setUp = [](TSaveStage& slot) { slot.gold = 2500; },
     .touches = [](Driver& d) { BuySlot(d, CXViewShopManager::MechanicSlot, "Added Slot"); },
     .changes = {{Word::Gold, 0}, {Word::MechanicSlots, 4}}},
    {.name = "hero slot",
     .setUp = [](TSaveStage& slot) { slot.gold = 10000; },
     .touches = [](Driver& d) { BuySlot(d, CXViewShopManager::HeroSlot, "Added Hero Slot"); },
     .changes = {{Word::Gold, 0}, {Word::HeroSlots, 4}}},
    {.name = "hero slot, short of gold",
     .setUp = [](TSaveStage& slot) { slot.gold = 9999; },
     .touches = [](Driver& d) { BuySlot(d, CXViewShopManager::HeroSlot, "Added Hero Slot"), RefuseForGold(d); }},
    // The mine bomb's cool-down record starts with a smaller number than the fence's, though it comes later in the
    // catalogue, so a sort by anything else would leave the two as they stand.
    {.name = "sorted skills",
     .setUp = OwnFenceAndMineBomb,
     .touches =
         [](Driver& d) {
             ShowTab(d, ShopTab::Skills);
             SortSkills(d);
             // The box has been closed by now, but its text can still be read.
             EXPECT_EQ(CXRenderPopUp::Get().m_strMessage, "Sort by Food Sequence.");
         },
     .changes = {{Word::FirstSkill, Skill::Mine1}, {Word::FirstSkill + 1, Skill::Fence1}}},
    {.name = "skills sorted twice",
     .setUp = OwnFenceAndMineBomb,
     .touches =
         [](Driver& d) {
             ShowTab(d, ShopTab::Skills);
             SortSkills(d);
             // The second sort turns the order round: fence and mine bomb become mine bomb and
             // fence, then fence and mine bomb again. The file therefore ends as it began.
             SortSkills(d);
             // The words alone could not tell two sorts from none, so the message is what shows
             // that the second one ran in reverse.
             EXPECT_EQ(CXRenderPopUp::Get().m_strMessage, "Sort by Food Reverse.");
         }},
};

class ShopWordsTest : public testing::TestWithParam<ShopCase> {};

TEST_P(ShopWordsTest, LeavesExactlyItsWordsInTheStageFile) {
    const ShopCase& shop = GetParam();
    Driver driver;
    driver.OpenView(ViewID::Title);
    shop.setUp(CXFileStageSystems::CurSlot());
    // The case has changed the slot only in memory. Writing it puts the prepared state on disk,
    // where the comparison reads it.
    CXFileStageSystems::Write();
    OpenShop(driver);
    ASSERT_TRUE(driver.UntilView(ViewID::Shop));
    // Taken once the shop is open, so that anything written on the way in is not counted as a
    // result of the touches.
    const std::vector<SlotWords> before = ReadStoredSlots(driver);
    // An unreadable file gives an empty list, and two empty lists would compare as equal.
    ASSERT_FALSE(before.empty());

    shop.touches(driver);
    // A failed ASSERT in a helper leaves only that helper, and the touches after it still run.
    // This stops the test before it compares a file that those touches may have left in a wrong
    // state.
    ASSERT_FALSE(HasFatalFailure());
    driver.Step(2);

    std::vector<SlotWords> wanted = before;
    // Only slot 0 is expected to change. The other slots keep their earlier words and are compared
    // as well.
    for (const auto& [word, value] : shop.changes) wanted[0][static_cast<std::size_t>(word)] = value;
    const std::vector<SlotWords> stored = ReadStoredSlots(driver);
    ASSERT_EQ(stored.size(), wanted.size());
    for (std::size_t slot = 0; slot < stored.size(); ++slot) {
        // Going word by word lets a failure name the exact place, which can be looked up among the
        // constants at the top.
        for (std::size_t word = 0; word < stored[slot].size(); ++word) {
            EXPECT_EQ(stored[slot][word], wanted[slot][word]) << "slot " << slot << ", word " << word;
        }
    }
}

// A pending gold purchase and the fade-in hold every touch back, so nothing can be bought meanwhile.
TEST(ShopInputTest, WaitsForTheFadeInAndForAPendingPurchase) {
    Driver driver;
    OpenShop(driver);
    // OpenShop does not wait for the view, so the fade is still running here. Without this check
    // the next touch might prove nothing.
    ASSERT_FALSE(CXRenderEngine::GetView()->m_bFadedIn);
    Touch(driver, ShopLayout::Tab(ShopTab::Skills));
    EXPECT_EQ(CXViewShopManager::Get().m_eTab, ShopTab::Units);

    ASSERT_TRUE(driver.UntilView(ViewID::Shop));
    // The flag is set by hand, so no real purchase has to be started.
    CXGameInApps::Get().m_store.m_bBusy = true;
    Touch(driver, ShopLayout::Tab(ShopTab::Skills));
    EXPECT_EQ(CXViewShopManager::Get().m_eTab, ShopTab::Units);
    // Unlike the touch during the fade, this one is answered with a box, although the tab stays
    // the same.
    EXPECT_EQ(CXRenderPopUp::Get().m_strTitle, "Please Waiting");

    CXGameInApps::Get().m_store.m_bBusy = false;
    driver.Step(2);
    // The same touch now works. This shows that the area was right all along and that the two
    // earlier touches were held back.
    ShowTab(driver, ShopTab::Skills);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ShopWordsTest, testing::ValuesIn(c_cases), [](const auto& info) {
    std::string name = info.param.name;
    // Test names may hold only letters, digits and underscores, so "unit, one gold short" becomes
    // "unitonegoldshort". Names that differ only in spaces or punctuation would collide. The cast
    // is needed because std::isalnum is undefined for negative values, which a plain char can
    // have.
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

}  // namespace
