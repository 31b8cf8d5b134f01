// Food that grows with time up to a maximum, and supply that the depots raise and the enemy base's wounds set.
#include <gtest/gtest.h>

#include "battle/battle_hand.h"
#include "battle/rules/stage_economy.h"

namespace {

using namespace battle_test;

TEST(EnemySupply, CapFollowsTheBaseInFifthsOfItsHitPoints) {
    // Stage 3-4 has a different cap for each fifth.
    constexpr int stage = 23;
    const struct {
        float percent;
        int cap;
    } cases[] = {
        {100, 6},
        {80.01f, 6},
        {80, 10},
        {60.01f, 10},
        {60, 16},
        {40, 13},
        {20, 5},
        {0.01f, 5},
        // A fallen base that is still registered, and hit points above the maximum, count as sound.
        {0, 6},
        {-5, 6},
        {101, 6},
    };
    for (const auto& [percent, cap] : cases) EXPECT_EQ(GetEnemySupplyCap(stage, percent), cap) << percent;
}

class EconomyTest : public testing::Test {
protected:
    EconomyTest() {
        SkipReviewPrompt();
        // Stage 1-7: no depots to start with, 100 food, one more every 5 frames, 5 supply for each level.
        OpenFurthest(m_driver, 0, 6);
        m_driver.Step();
    }

    Driver m_driver;
};

TEST_F(EconomyTest, FoodGrowsOnceEachPeriodAndNeverStaysAboveItsMaximum) {
    EXPECT_EQ(Food().period, 5);
    EXPECT_EQ(Food().maximum, 50 + 100);
    for (int period = 0; period < 3; ++period) {
        const int food = Food().current;
        m_driver.Step(5);
        EXPECT_EQ(Food().current, food + 1);
    }

    // A refund may lift the food above its maximum, but only until the next step.
    Food().current = Food().maximum + 40;
    m_driver.Step();
    EXPECT_EQ(Food().current, Food().maximum);
}

TEST_F(EconomyTest, OnlyTheFirstFiveDepotsRaiseTheSupplyLevel) {
    CXBuildManagerinGame& economy = CXBuildManagerinGame::Get();
    ASSERT_EQ(Supply().depots, 0);
    // A loss with no depot standing leaves nothing below zero.
    economy.SubSupplyBuilding(Group::Player);
    EXPECT_EQ(Supply().depots, 0);
    EXPECT_EQ(Supply().level, 0);

    for (int i = 0; i < 6; ++i) economy.AddSupplyBuilding(Group::Player);
    m_driver.Step();
    EXPECT_EQ(Supply().depots, 6);
    EXPECT_EQ(Supply().level, 5);
    EXPECT_EQ(Supply().cap, 6 * 5);
    EXPECT_EQ(Food().maximum, 6 * 50 + 100);

    // Losing the sixth takes nothing away; losing the fifth lowers the level.
    economy.SubSupplyBuilding(Group::Player);
    EXPECT_EQ(Supply().level, 5);
    economy.SubSupplyBuilding(Group::Player);
    EXPECT_EQ(Supply().depots, 4);
    EXPECT_EQ(Supply().level, 4);
}

}  // namespace
