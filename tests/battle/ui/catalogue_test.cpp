/*
 * Checks the shop's lookups as plain functions, with no battle or save behind them: item number
 * and tier to create ID and back, then the prices asked for items, hero levels and slots.
 */
#include "battle/ui/loadout/catalogue.h"

#include <gtest/gtest.h>

#include "battle/names/create_ids.h"
#include "battle/ui/loadout/prices.h"

TEST(Catalogue, NumbersAndCreateIDsTranslateBothWays) {
    const struct {
        int number, tier, createID;
    } items[] = {
        {1, 0, Unit::Fighter},       {21, 2, Unit::Poseidon},   {22, 0, Mech::Cowboy},
        {33, 2, Mech::AngelCube},    {36, 1, Hero::SwordMecha}, {39, 2, Hero::GiantSpare},
        {52, 0, Skill::Helicopter1}, {53, 1, Skill::Fence2},    {57, 2, Skill::Nuclear3},
    };
    for (const auto& [number, tier, createID] : items) {
        EXPECT_EQ(Catalogue::ToCreateID(number, tier), createID);
        EXPECT_EQ(Catalogue::FromCreateID(createID), number);
        EXPECT_EQ(Catalogue::TierOfCreateID(createID), tier) << createID;
    }
    // Gaps in the numbering and IDs that are no item give 0 in both directions, so 0 can never be
    // a real item.
    for (int number : {0, 40, 51, 58, 61}) EXPECT_EQ(Catalogue::ToCreateID(number), 0) << number;
    for (int createID : {0, Ghost::Last, Hero::Reserved1, Zombie::First})
        EXPECT_EQ(Catalogue::FromCreateID(createID), 0);
}

TEST(Prices, FollowTheTierTheLevelAndTheSlotsOwned) {
    EXPECT_EQ(GetItemPrice(2), 700);
    EXPECT_EQ(GetItemPrice(27), 27000);
    EXPECT_EQ(GetItemPrice(Catalogue::SwordHero, 1), 6000);
    EXPECT_EQ(GetItemPrice(Catalogue::Fence, 1), 4000);
    EXPECT_EQ(GetHeroLevelUpPrice(Catalogue::MartialHero, 2), 10500);
    // With 6 owned, a unit slot still costs 10000 and a hero slot 0, so the count where the price
    // drops to 0 depends on the tab.
    EXPECT_EQ(GetSlotPrice(ShopTab::Units, 6), 10000);
    EXPECT_EQ(GetSlotPrice(ShopTab::Units, 7), 0);
    EXPECT_EQ(GetSlotPrice(ShopTab::Heroes, 6), 0);
}
