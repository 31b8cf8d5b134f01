/*
 * Builds planes from three points, tells on which side a point lies, and finds where a segment
 * crosses.
 */
#include "frame/geometry/plane.h"

void CXPlane::Plane_Make(_tagXPlane* plane, PVRTVec3 p0, PVRTVec3 p1, PVRTVec3 p2) {
    // The order of the points decides which side is the front: (0,0,0), (1,0,0), (0,1,0) give the
    // normal (0,0,-1).
    const PVRTVec3 normal = (p2 - p0).Cross(p1 - p0).Normalized();
    *plane = {.normal = normal, .point = p0, .d = -normal.Dot(p0)};
}

PlaneSide CXPlane::Plane_CheckLoc(const _tagXPlane& plane, PVRTVec3 point, float& distance) {
    distance = plane.normal.Dot(point) + plane.d;
    if (distance > 0) return PlaneSide::Front;
    return distance < 0 ? PlaneSide::Behind : PlaneSide::On;
}

bool CXPlane::Plane_Intersect(const _tagXPlane& plane, PVRTVec3 a, PVRTVec3 b, PVRTVec3& hit) {
    float distanceA = 0, distanceB = 0;
    // An end that lies on the plane while the other does not counts as a crossing.
    if (Plane_CheckLoc(plane, a, distanceA) == Plane_CheckLoc(plane, b, distanceB)) return false;

    const float span = plane.normal.Dot(b) - plane.normal.Dot(a);
    // With ends at distances 3 and -1 the span is -4, so the hit lies 0.75 of the way from a to b.
    hit = a + (b - a) * (-distanceA / (span == 0 ? 1 : span));
    return true;
}
