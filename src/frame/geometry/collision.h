// Overlap and distance tests. Rectangles and boxes that touch overlap; a distance must be strictly below its limit.
#pragma once

#include "frame/geometry/vectors.h"

class CXObj;

class CXCollision {
public:
    static constexpr bool IsRect2D(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
        return !(x1 > x2 + w2 || x2 > x1 + w1 || y1 > y2 + h2 || y2 > y1 + h1);
    }
    static constexpr bool IsRect2D(PVRTVec4 a, PVRTVec4 b) { return IsRect2D(a.x, a.y, a.z, a.w, b.x, b.y, b.z, b.w); }

    // From the corner on x and y, but to both sides on z.
    static constexpr bool IsRect3D(PVRTVec3 pos1, PVRTVec3 size1, PVRTVec3 pos2, PVRTVec3 size2) {
        return IsRect2D(pos1.x, pos1.y, size1.x, size1.y, pos2.x, pos2.y, size2.x, size2.y) &&
               !(pos1.z - size1.z > pos2.z + size2.z || pos2.z - size2.z > pos1.z + size1.z);
    }

    static bool IsCrash2D(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
        return std::abs((x1 + w1 / 2) - (x2 + w2 / 2)) <= (w1 + w2) / 2 &&
               std::abs((y1 + h1 / 2) - (y2 + h2 / 2)) <= (h1 + h2) / 2;
    }

    static bool IsLength2D(PVRTVec2 a, PVRTVec2 b, float radius) { return (a - b).Length() < radius; }
    static bool IsLength3D(PVRTVec3 a, PVRTVec3 b, float radius, float* length = nullptr) {
        const float distance = (a - b).Length();
        if (length) *length = distance;
        return distance < radius;
    }

    // Whether the two bodies overlap.
    static bool IsObjCollide(const CXObj* a, const CXObj* b, float* length = nullptr);

    // A ring on the ground plane; one whose outer radius is not the greater has no outer edge.
    static bool IsDistance(PVRTVec3 a, PVRTVec3 b, float inner, float outer) {
        const float distance = PVRTVec2{a.x - b.x, a.z - b.z}.Length();
        return distance >= inner && (inner >= outer || distance < outer);
    }
};

class CXDefined {
public:
    static constexpr bool IsInsideID(int value, int low, int high) { return low <= value && value <= high; }
};
