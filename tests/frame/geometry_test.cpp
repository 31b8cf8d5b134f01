// The shared geometry helpers, at the bounds that decide what counts as a hit, a touch or a contact.
#include <gtest/gtest.h>

#include "frame/geometry/collision.h"
#include "frame/geometry/plane.h"
#include "frame/geometry/transform.h"

namespace {

TEST(GeometryTest, RectanglesThatTouchOverlap) {
    EXPECT_TRUE(CXCollision::IsRect2D(0, 0, 10, 10, 10, 0, 5, 5));
    EXPECT_FALSE(CXCollision::IsRect2D(0, 0, 10, 10, 10.01f, 0, 5, 5));
    EXPECT_TRUE(CXCollision::IsRect2D(0, 0, 10, 10, 2, -5, 1, 5));
    EXPECT_FALSE(CXCollision::IsRect2D(0, 0, 10, 10, 2, -5.5f, 1, 5));
    // Boxes measure depth to both sides of their centre.
    EXPECT_TRUE(CXCollision::IsRect3D({0, 0, 100}, {10, 10, 5}, {5, 5, 110}, {10, 10, 5}));
    EXPECT_FALSE(CXCollision::IsRect3D({0, 0, 100}, {10, 10, 5}, {5, 5, 110.5f}, {10, 10, 5}));
}

TEST(GeometryTest, DistancesMustStayStrictlyBelowTheirLimit) {
    EXPECT_FALSE(CXCollision::IsLength2D({0, 0}, {3, 4}, 5));
    EXPECT_TRUE(CXCollision::IsLength2D({0, 0}, {3, 4}, 5.01f));
    float length = 0;
    EXPECT_FALSE(CXCollision::IsLength3D({0, 0, 0}, {2, 3, 6}, 7, &length));
    EXPECT_FLOAT_EQ(length, 7);

    struct Ring {
        float distance, inner, outer;
        bool inside;
    };
    const Ring rings[] = {{50, 50, 100, true}, {99.9f, 50, 100, true}, {100, 50, 100, false}, {49.9f, 50, 100, false},
                          {500, 50, 50, true}, {50, 50, 20, true},     {40, 50, 20, false}};
    for (const Ring& ring : rings) {
        // Height does not count: the ring lies on the ground.
        EXPECT_EQ(CXCollision::IsDistance({0, 0, 0}, {ring.distance, 80, 0}, ring.inner, ring.outer), ring.inside)
            << ring.distance << " in " << ring.inner << " to " << ring.outer;
    }
}

TEST(GeometryTest, ApproachStepKeepsItsValueOnceThere) {
    float step = 7;
    CXTransform::Delta(5, step, 5, 0.1f);
    EXPECT_EQ(step, 7);
    CXTransform::Delta(0, step, 10, 0.1f);
    EXPECT_FLOAT_EQ(step, 1);
    CXTransform::Delta(10, step, 0, 0.1f);
    EXPECT_FLOAT_EQ(step, -1);
}

TEST(GeometryTest, PlanesSortPointsAndCutSegments) {
    _tagXPlane wall;
    CXPlane::Plane_Make(&wall, {0, 0, 0}, {0, 1, 0}, {0, 0, 1});
    float distance = 0;
    const PlaneSide front = CXPlane::Plane_CheckLoc(wall, {3, 0, 0}, distance);
    EXPECT_NE(front, PlaneSide::On);
    EXPECT_FLOAT_EQ(std::abs(distance), 3);
    EXPECT_NE(CXPlane::Plane_CheckLoc(wall, {-3, 0, 0}, distance), front);

    PVRTVec3 hit;
    EXPECT_TRUE(CXPlane::Plane_Intersect(wall, {-2, 5, 1}, {6, 5, 1}, hit));
    EXPECT_FLOAT_EQ(hit.x, 0);
    EXPECT_TRUE(CXPlane::Plane_Intersect(wall, {0, 2, 2}, {-4, 2, 2}, hit)) << "from on the plane to behind it";
    EXPECT_FLOAT_EQ(hit.x, 0);
    EXPECT_FALSE(CXPlane::Plane_Intersect(wall, {1, 0, 0}, {2, 0, 0}, hit));

    // Three points in a line make no plane: every point lies on it.
    _tagXPlane line;
    CXPlane::Plane_Make(&line, {0, 0, 0}, {1, 1, 1}, {2, 2, 2});
    EXPECT_EQ(CXPlane::Plane_CheckLoc(line, {5, -3, 8}, distance), PlaneSide::On);
}

}  // namespace
