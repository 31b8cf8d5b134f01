// What a cleared stage is worth, and what it opens up.
#pragma once

#include <optional>

#include "frame/app/game_state.h"
#include "frame/save/save_records.h"

struct StageClear {
    int area = 0;
    int mini = 0;
    GameMode mode = GameMode::Story;
    Difficulty difficulty = Difficulty::Easy;
    int grade = 5;
    int battleGold = 0;
    bool replay = false;
};

// From 0, the best, to 5, by the kills in a minute of the battle's clock.
int GetGrade(int kills, int playTicks);

int GetStageReward(const StageClear& clear);

// Opens the next stage if this was the furthest that the slot had reached, and tells whether it was.
bool AdvanceProgress(TSaveStage& slot, int area, int mini);

// The story scene that follows a victory on this stage.
std::optional<int> GetScenarioAfter(int area, int mini);
