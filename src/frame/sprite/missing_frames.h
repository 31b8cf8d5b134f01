// Draws that asked a sheet for a motion or frame it lacks. The game draws nothing and plays on; the checks of the art
// read this list.
#pragma once

#include <compare>
#include <map>
#include <string>

struct MissingFrame {
    std::string sheet;
    int motion = 0;
    int frame = 0;

    auto operator<=>(const MissingFrame&) const = default;
};

// How often each was asked for.
inline std::map<MissingFrame, int> g_missingFrames;
