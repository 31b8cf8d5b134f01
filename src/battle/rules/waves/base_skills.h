// The skills with which the enemy base clears the ground before it and calls up reinforcements.
#pragma once

#include "battle/rules/waves/event_lists.h"

class CXBuilding;

// One frame of a skill; the counter is 1 on its first.
void SetEnemySkill(BaseSkill skill, int counter, CXBuilding& base);

// The counter at which the reinforcements step out of the skill's effect.
int GetSpawnCounter(BaseSkill skill);
