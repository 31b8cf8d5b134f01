// What every unit of either side costs to produce.
#pragma once

struct XAbilityIconEquipList {
    int foodCost = 0;
    int supplyCost = 0;
    int chargeStep = 0;  // Charge gained in one step of production.
    int framesPerStep = 0;
};

// The row of a create ID in one side's cost table (side 0 the player, 1 the enemy); null where the table has none.
const XAbilityIconEquipList* FindUnitCost(int side, int createID);
