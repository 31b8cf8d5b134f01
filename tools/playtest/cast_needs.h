// What the rules ask of each fighter's sheet: the motions they can reach, how many frames each must have, where a
// melee blow must land and how far it must reach, where shots leave, and the parts that the costume rules take off.
// Everything is read from the game's own tables and, where a rule is code, by running that code on a probe.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/geometry/vectors.h"

struct KindUse {
    int id = 0;
    PVRTVec3 scale;
    float width = 0, height = 0, radius = 0;
};

struct MotionNeed {
    int leastFrames = 1;
    std::set<int> namedFrames;  // frames that sounds, attack slots and watched moments name
    std::set<int> shotFrames;   // frames on which a slot fires its shots
    bool strikes = false;       // a melee attack: some frame must carry an attack rectangle
    float reach = 0;            // in sheet units; 0 where no statistic says how far
    std::set<std::string> reasons;
};

struct SheetNeed {
    std::string sheet;  // empty when the battle does not load the id
    int sprite = 0;
    std::vector<KindUse> kinds;
    std::map<int, MotionNeed> motions;
    // Top-left corners in the baked sheet's texels: of parts that the costume rules take off in some state, and of
    // places where a part would never be shown.
    std::vector<PVRTVec2> corners;
    std::vector<PVRTVec2> hiddenCorners;
};

class Driver;

// Opens a battle in the driver, probes every kind there, and answers one entry a sheet in sprite-id order.
std::vector<SheetNeed> FindCastNeeds(Driver& driver);
