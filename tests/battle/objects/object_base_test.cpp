/*
 * Checks the base object without a field: its frame clock, its attack box and the vector that
 * steers it around another body. Objects are built on the stack and their fields set directly, so
 * each result follows from the numbers in the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/objects/object.h"

namespace {

// Records the frame after each call. Nothing is reset, so a second run on the same object goes on
// from the frame where the first one ended.
std::vector<int> FramesShown(CXObj& object, int ticks) {
    std::vector<int> frames;
    for (int tick = 0; tick < ticks; ++tick) {
        object.OnAnimation();
        frames.push_back(object.GetFrame());
    }
    return frames;
}

// The frame turns on the ticks that are multiples of the rate, counted from the object's creation.
TEST(ObjectBase, FrameAdvancesOnWholeMultiplesOfItsRate) {
    CXObj object;
    object.m_iFrameCount = 4;
    object.m_iTicksPerFrame = 3;
    object.m_iTick = 7;
    // The six calls see ticks 8 to 13, so the frame turns at 9 and again at 12.
    EXPECT_EQ(FramesShown(object, 6), (std::vector{0, 1, 1, 1, 2, 2}));

    // The base clock leaves the wrapping to its subclasses; a prop loops.
    object.m_iTicksPerFrame = 0;
    EXPECT_EQ(FramesShown(object, 3), (std::vector{3, 4, 5}));
    CXObject prop;
    prop.m_iFrameCount = 4;
    prop.m_iTicksPerFrame = 0;
    EXPECT_EQ(FramesShown(prop, 6), (std::vector{1, 2, 3, 0, 1, 2}));

    CXObj single;
    single.m_iFrameCount = 1;
    single.m_iTicksPerFrame = 0;
    EXPECT_EQ(FramesShown(single, 3), (std::vector{0, 0, 0}));
    prop.m_bAnimated = false;
    // The run before ended on frame 2, and a prop that is not animated stays there.
    EXPECT_EQ(FramesShown(prop, 2), (std::vector{2, 2}));
}

struct Reach {
    bool mirrored;
    float targetX;  // the target's centre; its body is 10 wide
    bool hit;
};

TEST(ObjectBase, AttackBoxReachesTheWayTheAttackerFaces) {
    CXObj attacker;
    attacker.m_vPos = {0, 230, 600};
    attacker.m_attackBox = {.x = 10, .y = -40, .width = 30, .height = 40};
    CXObj target;
    target.m_body = {10, 40, 20};

    const Reach reaches[] = {
        {false, 15, true}, {false, 45, true}, {false, 46, false}, {false, -15, false},
        {true, -15, true}, {true, -45, true}, {true, -46, false}, {true, -4, false},
    };
    // Facing right, the box spans x 10 to 40. A target at 45 covers 40 to 50 and touching counts
    // as a hit; at 46 it starts at 41 and is missed. Mirrored, the box spans -40 to -10.
    for (const Reach& reach : reaches) {
        attacker.SetMirrored(reach.mirrored);
        target.m_vPos = {reach.targetX, 230, 600};
        EXPECT_EQ(attacker.IsAttackCollide(&target), reach.hit) << reach.mirrored << " " << reach.targetX;
    }
    EXPECT_FALSE(attacker.IsAttackCollide(nullptr));
    target.m_vPos = {15, 230, 600};
    attacker.SetMirrored(false);
    attacker.m_attackBox.width = 0;
    EXPECT_FALSE(attacker.IsAttackCollide(&target));
}

TEST(ObjectBase, BodiesOnOneSpotStepApartSidewaysThenSlideForFourCalls) {
    CXObj mover, other;
    mover.m_vPos = other.m_vPos = {100, 230, 400};
    const PVRTVec3 velocity{2, 0.5f, 0};

    // Bodies on one spot have no direction between them. The first call keeps the way ahead at 1.4
    // times its speed, 2 to 2.8, adds 1.2 of depth to either side and drops the height. The next
    // four give the way ahead alone, then the sidestep returns.
    const PVRTVec3 push = mover.SlidingVector(&other, velocity);
    EXPECT_FLOAT_EQ(push.x, 2.8f);
    EXPECT_EQ(push.y, 0);
    EXPECT_FLOAT_EQ(std::abs(push.z), 1.2f);
    for (int call = 0; call < 4; ++call) EXPECT_EQ(mover.SlidingVector(&other, velocity), (PVRTVec3{2.8f, 0, 0}));
    EXPECT_FLOAT_EQ(std::abs(mover.SlidingVector(&other, velocity).z), 1.2f);
}

TEST(ObjectBase, BodyAtArmsLengthLosesTheStepTowardTheOther) {
    CXObj mover, other;
    mover.m_vPos = {0, 230, 400};
    other.m_vPos = {25, 230, 425};
    // The other stands diagonally ahead. Taking the part toward it out of (2, 0, 0) leaves (1, 0,
    // -1), which is then scaled by 1.4.
    const PVRTVec3 slide = mover.SlidingVector(&other, {2, 0, 0});
    EXPECT_NEAR(slide.x, 1.4f, 1e-5f);
    EXPECT_NEAR(slide.z, -1.4f, 1e-5f);

    // Straight at it, nothing is left.
    other.m_vPos = {35, 230, 400};
    EXPECT_EQ(mover.SlidingVector(&other, {2, 0, 0}), PVRTVec3{});
}

}  // namespace
