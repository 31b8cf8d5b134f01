// The mini map's offers of new items: when each comes up, where its answer leads in the shop and what it saves.
#include <gtest/gtest.h>

#include "battle/names/create_ids.h"
#include "battle/ui/loadout/loadout_panel.h"
#include "frame/app/game_state.h"
#include "frame/save/save_files.h"
#include "screen_touches.h"
#include "screens/shop/shop_manager.h"

namespace {

// Each case writes how far the save has come, opens the mini map and follows the offer box from
// its Ok button into the shop. The table gives the reached area and stage together with the
// expected box, tab, cell and offer word, and one test body runs them all. The slot's words are
// copied before the map opens, so the comparison at the end shows what the answer alone changed on
// disk. A second visit to the map then has to stay without a box.
struct OfferCase {
    const char* name;
    int area, stage;
    const char* title;  // Null: no offer comes up.
    ShopTab tab = ShopTab::Heroes;
    int cell = 0;
    // Not read when the title is null, since the test returns before it looks at the offer file.
    int offerWord = 0;  // The word of the offer file that the answer sets.
};

void PrintTo(const OfferCase& offer, std::ostream* out) {
    *out << offer.name;
}

const OfferCase c_offers[] = {
    {.name = "second unit",
     .area = 0,
     .stage = 2,
     .title = "New Unit",
     .tab = ShopTab::Units,
     .cell = 6,
     .offerWord = 1},
    {.name = "third unit",
     .area = 0,
     .stage = 3,
     .title = "New Unit",
     .tab = ShopTab::Units,
     .cell = 9,
     .offerWord = 2},
    {.name = "all units",
     .area = 0,
     .stage = 4,
     .title = "Unlock Units",
     .tab = ShopTab::Units,
     .cell = 2,
     .offerWord = 10},
    {.name = "first hero", .area = 1, .stage = 2, .title = "New Hero", .offerWord = 11},
    {.name = "all heroes", .area = 1, .stage = 3, .title = "Unlock Heroes", .offerWord = 12},
    {.name = "nothing new", .area = 0, .stage = 6, .title = nullptr},
};

// A missing file gives an empty list. The division rounds down, so the copy stays within the bytes
// that were read even if a partial word ends the file.
std::vector<std::int32_t> StoredOffers(const Driver& driver) {
    const auto bytes =
        host::ReadFile(driver.GetSaveDir() + "/xfile_tutpopups.xpp").value_or(std::vector<std::uint8_t>{});
    std::vector<std::int32_t> words(bytes.size() / 4);
    std::memcpy(words.data(), bytes.data(), words.size() * 4);
    return words;
}

class MiniMapOffersTest : public testing::TestWithParam<OfferCase> {};

TEST_P(MiniMapOffersTest, AnswerLeadsToTheItemInTheShopAndIsNotAskedAgain) {
    const OfferCase& offer = GetParam();
    Driver driver;
    driver.OpenView(ViewID::Title);
    TSaveStage& slot = CXFileStageSystems::CurSlot();
    slot.inUse = 1;
    slot.highestArea = offer.area;
    slot.highestStage[static_cast<std::size_t>(offer.area)] = offer.stage;
    CXFileStageSystems::Write();
    const SlotWords before = WordsOf(slot);

    // Whichever screen came before, the map shows the area reached.
    CSStageSystem::m_iCurStage = offer.area;
    driver.OpenView(ViewID::MapMini);
    ASSERT_TRUE(driver.UntilView(ViewID::MapMini));
    // Absence can only be shown by waiting, so ten frames without a ready box count as no offer.
    if (!offer.title) {
        EXPECT_EQ(UntilBoxReady(driver, 10), nullptr);
        return;
    }
    AnswerBox(driver, offer.title, PopUpAnswer::Ok);
    ASSERT_TRUE(driver.UntilView(ViewID::Shop));
    EXPECT_EQ(CXViewShopManager::Get().m_eTab, offer.tab);
    // The hero cases leave the cell at its default, so only the tab is checked for them.
    if (offer.tab != ShopTab::Heroes) {
        EXPECT_EQ(CXRenderUIEquip::Get().GetTab(offer.tab).selection.cell, offer.cell);
    }

    const std::vector<std::int32_t> offers = StoredOffers(driver);
    // This has to come before the loop: with a missing file the list is empty and the loop would
    // pass without comparing anything.
    ASSERT_EQ(offers.size(), sizeof(CXFileTutPopUp) / 4);
    for (std::size_t word = 0; word < offers.size(); ++word) {
        EXPECT_EQ(offers[word], word == static_cast<std::size_t>(offer.offerWord) ? 1 : 0) << "offer word " << word;
    }
    // The first hero comes as a gift, at his first tier and at the head of the loadout.
    SlotWords wanted = before;
    // Word 84 lies in the hero tiers and word 31 is the first hero place. For the other offers the
    // stage slot must stay exactly as it was.
    if (offer.offerWord == 11) {
        wanted[84] = 1;
        wanted[31] = Hero::Sword;
    }
    EXPECT_EQ(ReadStoredSlots(driver).at(0), wanted);

    driver.OpenView(ViewID::MapMini);
    ASSERT_TRUE(driver.UntilView(ViewID::MapMini));
    EXPECT_EQ(UntilBoxReady(driver, 10), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachOffer, MiniMapOffersTest, testing::ValuesIn(c_offers), [](const auto& info) {
    // GoogleTest accepts no spaces in a test name, so "second unit" becomes "secondunit".
    std::string name = info.param.name;
    std::erase(name, ' ');
    return name;
});

}  // namespace
