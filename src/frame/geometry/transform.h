// The eased step towards a target, which the caller adds to its position.
#pragma once

#include "frame/geometry/vectors.h"

class CXTransform {
public:
    // On an axis that has reached its target the step keeps its old value.
    static constexpr void Delta(float from, float& step, float to, float rate) {
        if (from < to || from > to) step = (to - from) * rate;
    }
    static constexpr void Delta(PVRTVec3 from, PVRTVec3& step, PVRTVec3 to, float rate) {
        Delta(from.x, step.x, to.x, rate);
        Delta(from.y, step.y, to.y, rate);
        Delta(from.z, step.z, to.z, rate);
    }
};

// The vectors compare exactly as they are.
using CXPVRTVec2 = PVRTVec2;
using CXPVRTVec3 = PVRTVec3;
