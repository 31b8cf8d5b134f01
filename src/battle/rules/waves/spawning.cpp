/*
 * Creates combatants for the battle scripts and works out positions on a ring.
 */
#include "battle/rules/waves/spawning.h"

#include "battle/data/balance_data.h"
#include "battle/objects/model/model.h"
#include "battle/objects/spawn.h"

CXObj* SpawnCombatant(int createID, PVRTVec3 position) {
    CXObj* object = Spawn(createID, position);
    // An object that is no model, or no object at all, is returned just as Spawn gave it.
    if (object && object->IsModel()) {
        CXBalanceData::SetData(object);
        object->AsModel()->SetRateTargetType();
    }
    return object;
}

PVRTVec3 PointOnRing(PVRTVec3 centre, float distance, float degrees) {
    const float angle = ToRadians(degrees);
    return {centre.x + distance * std::cos(angle), c_fGroundY, centre.z + distance * std::sin(angle)};
}
