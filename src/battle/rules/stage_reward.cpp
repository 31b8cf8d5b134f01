/*
 * Grades a battle, works out its gold and moves a save slot's progress on. A reward is the
 * battle's own gold plus a clear bonus built from area, mini stage, grade and mode, halved for a
 * replay and then raised by half on hard. The area and grade index tables unchecked, so both must
 * be in range.
 */
#include "battle/rules/stage_reward.h"

#include "battle/rules/mini_stage_set.h"

namespace {

struct AreaReward {
    int base;
    int perStage;
    int milestoneBonus;
    MiniStageSet milestones;
};

constexpr AreaReward c_areaRewards[c_iAreaCount] = {
    {.base = 300, .perStage = 20, .milestoneBonus = 300, .milestones = {6, 9}},
    {.base = 400, .perStage = 20, .milestoneBonus = 500, .milestones = {9}},
    {.base = 700, .perStage = 25, .milestoneBonus = 1000, .milestones = {3, 9}},
    {.base = 900, .perStage = 25, .milestoneBonus = 1000, .milestones = {2, 6, 9}},
    {.base = 1200, .perStage = 30, .milestoneBonus = 1000, .milestones = {7, 9}},
    {.base = 1800, .perStage = 35, .milestoneBonus = 1000, .milestones = {3, 9}},
};

// The kills a minute that each grade asks for, from the best on.
constexpr float c_fGradePace[] = {17.28f, 14.400001f, 12, 10, 8.333333f};
constexpr int c_iGradeBonus[] = {100, 50, 0, 0, 0, 0};
constexpr int c_iBossBonus = 2000;

int GetClearBonus(const StageClear& clear) {
    if (clear.mode == GameMode::Arena) return 0;

    // Area 0, mini 6 and grade 0 in Story give 300 + 20 * 6 + 100, and 300 more for the milestone,
    // 820 in all.
    const AreaReward& area = c_areaRewards[clear.area];
    int bonus = area.base + area.perStage * clear.mini + c_iGradeBonus[clear.grade];
    if (area.milestones.Has(clear.mini)) bonus += area.milestoneBonus;
    if (clear.mode != GameMode::Story && clear.mode != GameMode::TimeAttack) bonus += c_iBossBonus;
    return bonus;
}

}  // namespace

int GetGrade(int kills, int playTicks) {
    // Guards the division below; a battle of no length gets the best grade.
    if (playTicks == 0) return 0;
    // Twenty ticks make a second: 30 kills in 2400 ticks are 15 a minute, short of 17.28 but not
    // of 14.4, so grade 1.
    const float pace = kills / (playTicks / 20.0f / 60.0f);
    int grade = 0;
    while (grade < std::ssize(c_fGradePace) && pace < c_fGradePace[grade]) ++grade;
    return grade;
}

int GetStageReward(const StageClear& clear) {
    int total = SaturatingAdd(clear.battleGold, GetClearBonus(clear));
    if (clear.replay) total /= 2;
    if (clear.difficulty == Difficulty::Hard) total = SaturatingAdd(total, total / 2);
    return total;
}

bool AdvanceProgress(TSaveStage& slot, int area, int mini) {
    auto& furthest = slot.highestStage[slot.highestArea];
    if (area < slot.highestArea || mini < furthest) return false;

    if (furthest + 1 < StageCountOfArea(slot.highestArea)) {
        ++furthest;
    } else if (slot.highestArea + 1 < c_iAreaCount) {
        ++slot.highestArea;
    }
    // Also true on the last stage of the last area, where nothing is left to open and the slot
    // stays unchanged.
    return true;
}

std::optional<int> GetScenarioAfter(int area, int mini) {
    if (area == 0 && mini == 0) return 1;
    // The end of area 0 gives scene 2, since 1 belongs to the very first stage.
    if (mini == StageCountOfArea(area) - 1 || mini == c_iStagesPerArea - 1) return area + 2;
    return std::nullopt;
}
