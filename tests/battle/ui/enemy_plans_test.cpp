/*
 * Checks the enemy's plans as plain lookups, without opening a battle. One test follows the build
 * order as the base's percentage falls, and the other walks the production lists of all stages and
 * looks up the enemy's cost for what they name.
 */
#include "battle/ui/hud/enemy_plans.h"

#include <gtest/gtest.h>

#include "battle/names/groups.h"
#include "frame/app/game_state.h"

TEST(EnemyPlans, BuildOrderChangesAtEachFifthOfTheBase) {
    const struct {
        float percent;
        int depots;
    } bands[] = {{100, 2}, {80.5f, 2}, {80, 5}, {60, 6}, {40, 5}, {20, 3}, {0.1f, 3}, {0, 2}, {130, 2}};
    // A boundary belongs to the band below it: 80.5 still gives 2 depots, while exactly 80 gives
    // 5. A value above 100, such as 130, is treated like 100.
    for (const auto& [percent, depots] : bands) EXPECT_EQ(GetEnemyBuildOrder(2, 9, percent).depots, depots) << percent;
    EXPECT_EQ(GetEnemyBuildOrder(0, 0, 50).barracks, 0);
}

TEST(EnemyPlans, EveryKindThatIsProducedCanBePaidForAndCharged) {
    for (int area = 0; area < c_iAreaCount; ++area) {
        for (int mini = 0; mini < StageCountOfArea(area); ++mini) {
            const EnemyProduction& production = GetEnemyProduction(area, mini);
            for (const ProductionList& list : {production.barracks, production.factory}) {
                for (int createID : list) {
                    // A 0 in a production list names no unit, so it has no cost to look up.
                    if (createID == 0) continue;
                    const XAbilityIconEquipList* cost = FindUnitCost(Side::Enemy, createID);
                    ASSERT_TRUE(cost) << createID;
                    EXPECT_GT(cost->chargeStep, 0) << createID;
                }
            }
        }
    }
}
