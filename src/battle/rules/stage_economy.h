// How rich each side is on each stage. A stage's number is area * 10 + mini stage.
#pragma once

struct StageEconomy {
    int supplyPerLevel = 0;
    int startFood = 0;
    int foodPeriod = 0;  // Frames for each point of food.
    int foodPerLevel = 50;
};

const StageEconomy& GetStageEconomy(int side, int stage);

// The enemy fields most when its base is half destroyed.
int GetEnemySupplyCap(int stage, float basePercent);
