// What the enemy produces and builds on each stage.
#pragma once

#include <array>

#include "battle/ui/hud/hud.h"

// Create IDs, up to the first 0. A kind that is listed twice comes twice as often.
using ProductionList = std::array<int, 14>;

struct EnemyProduction {
    int area = 0, mini = 0;
    ProductionList barracks{};
    ProductionList factory{};
};

// Both lists are empty on a stage without production.
const EnemyProduction& GetEnemyProduction(int area, int mini);

// The buildings that may stand while the enemy base has this percentage of its hit points.
BuildingCounts GetEnemyBuildOrder(int area, int mini, float basePercent);
