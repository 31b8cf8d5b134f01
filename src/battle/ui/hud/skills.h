// The six skills on the field: their cool-downs, the marks that show where one will strike, and the strike itself.
// Every function takes the create ID of a skill at its level.
#pragma once

#include "battle/rules/unit_costs.h"
#include "frame/geometry/vectors.h"

XAbilityIconEquipList GetSkillCoolDown(int skill);
bool IsNuclearSkill(int skill);
// A nuclear strike holds up its own cool-down until it is over.
bool IsSkillStillStriking(int skill);

void CreateSkillMarkers(int skill);
void RemoveSkillMarkers();

// At the middle of the screen.
void LaunchSkill(int skill);
