// The planes of the obstacle polygons.
#pragma once

#include "frame/geometry/vectors.h"

// Its points p satisfy dot(normal, p) + d = 0.
struct _tagXPlane {
    PVRTVec3 normal;
    PVRTVec3 point;
    float d = 0;
};

enum class PlaneSide { On, Front, Behind };

class CXPlane {
public:
    static void Plane_Make(_tagXPlane* plane, PVRTVec3 p0, PVRTVec3 p1, PVRTVec3 p2);
    static PlaneSide Plane_CheckLoc(const _tagXPlane& plane, PVRTVec3 point, float& distance);
    // False when both ends are on the same side, or both on the plane.
    static bool Plane_Intersect(const _tagXPlane& plane, PVRTVec3 a, PVRTVec3 b, PVRTVec3& hit);
};
