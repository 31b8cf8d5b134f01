/*
 * Checks what a cleared stage pays, how it is graded and what it opens, by calling the rules
 * directly without running a battle. Rewards and grades come from tables of independent rows.
 * Progress is one long run instead: a single save slot is carried through the stages in order, so
 * each clear depends on the one before.
 */
#include "battle/rules/stage_reward.h"

#include <gtest/gtest.h>

#include <limits>

TEST(StageReward, AddsUpThenHalvesAReplayThenRaisesForHard) {
    constexpr int most = std::numeric_limits<int>::max();
    // The arena row pays just its 40 battle gold, whatever its stage and grade. The last row
    // starts 10 short of the largest int, and the sum must stop there instead of overflowing.
    const struct {
        StageClear clear;
        int reward;
    } cases[] = {
        {{.area = 0, .mini = 0}, 300},
        {{.area = 0, .mini = 6, .grade = 1}, 770},
        {{.area = 1, .mini = 9, .battleGold = 15}, 1095},
        {{.area = 2, .mini = 3, .difficulty = Difficulty::Hard, .grade = 0, .battleGold = 100, .replay = true}, 1480},
        {{.area = 3, .mini = 2, .mode = GameMode::TimeAttack}, 1950},
        {{.area = 5, .mini = 4, .mode = GameMode::BossScene2}, 3940},
        {{.area = 4, .mini = 7, .mode = GameMode::Arena, .grade = 0, .battleGold = 40}, 40},
        {{.difficulty = Difficulty::Hard, .battleGold = most - 10}, most},
    };
    for (const auto& [clear, reward] : cases) EXPECT_EQ(GetStageReward(clear), reward);
}

TEST(StageReward, GradeFollowsTheKillsInAClockMinute) {
    constexpr int minute = 1200;
    const std::pair<int, int> gradeByKills[] = {{0, 5}, {8, 5}, {9, 4}, {10, 3}, {12, 2}, {15, 1}, {17, 1}, {18, 0}};
    for (const auto& [kills, grade] : gradeByKills) EXPECT_EQ(GetGrade(kills, minute), grade) << kills;
    // No kills in a full minute give 5, but a battle of zero length gives 0 and must not divide by
    // its time.
    EXPECT_EQ(GetGrade(0, 0), 0);
}

TEST(StageReward, ClearingEachStageInTurnOpensTheNextAndTellsTheStory) {
    TSaveStage slot;
    std::vector<int> scenes;
    for (int area = 0; area < c_iAreaCount; ++area) {
        for (int mini = 0; mini < StageCountOfArea(area); ++mini) {
            ASSERT_EQ(slot.highestArea, area);
            ASSERT_EQ(slot.highestStage[area], mini);
            EXPECT_TRUE(AdvanceProgress(slot, area, mini));
            // Replaying the first stage must report no progress and leave the slot alone, or the
            // two assertions of the next round fail.
            EXPECT_FALSE(AdvanceProgress(slot, 0, 0));
            if (const auto scene = GetScenarioAfter(area, mini)) scenes.push_back(*scene);
        }
    }
    EXPECT_EQ(slot.highestArea, 5);
    EXPECT_EQ(slot.highestStage[5], 4);
    EXPECT_EQ(scenes, (std::vector{1, 2, 3, 4, 5, 6, 7}));
}
