// What the HUD's files ask of the battlefield.
#pragma once

#include "frame/geometry/vectors.h"

class CXBuilding;
class CXEquipIcon;
class CXObj;

// The depth of the field's middle line.
constexpr float c_fMidFieldZ = 416;
constexpr float c_fPlotWidth = 128;
constexpr int c_iPlotColumns = 7;

// Where a building stands on a side's plot. Plots are numbered row by row, from the base outward.
PVRTVec3 GetBuildingSite(int side, int plotNumber, int buildRange);

bool IsQueueFull(const CXBuilding& building);
// Null is no super base.
bool IsSuperBase(const CXObj* object);
// The queue item of a Supply Depot whose crate waits to be collected; otherwise null.
CXEquipIcon* FindWaitingCrate(const CXBuilding& building);

// The last boss while it marches on the base, which shortens the field; otherwise null.
const CXObj* FindColossus();

void MoveCameraTo(float x);
