// How the scripts bring a combatant onto the field.
#pragma once

#include "frame/geometry/vectors.h"

class CXObj;

// Builds and places it; a fighting model also gets its statistics and its roll for rushing the base.
CXObj* SpawnCombatant(int createID, PVRTVec3 position);

// The point of the ground line at a distance from the centre. 0 degrees lies to the right, 90 into the depth.
PVRTVec3 PointOnRing(PVRTVec3 centre, float distance, float degrees);
