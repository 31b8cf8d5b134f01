// The touch queue hands a game that polls once a frame every press, drag and release, however fast they come.
#include "host/touch_queue.h"

#include <gtest/gtest.h>

namespace {

using host::TouchPhase;

// Feeds pointer events into a TouchQueue and checks what TakeFrame hands out frame by frame. A
// pointer gives at most one record a frame, so a press and a release that arrive together are
// spread over two frames. Movement is held back until it leaves a small slop around the press, and
// is then merged into one record a frame. Each test builds its own queue, and IsEmpty tells
// whether anything still waits.
TEST(TouchQueueTest, ClickWithinOneFrameBeginsAndEndsOnSeparateFrames) {
    host::TouchQueue queue;
    queue.Press(0, {10, 10});
    queue.Move(0, {11, 10});  // a tremble, no drag
    queue.Release(0, {11, 10});

    const auto first = queue.TakeFrame();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].phase, TouchPhase::Began);
    const auto second = queue.TakeFrame();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(queue.TakeFrame().empty());
}

TEST(TouchQueueTest, FramesMovementMergesIntoOneMove) {
    host::TouchQueue queue;
    queue.Press(0, {10, 10});
    queue.TakeFrame();
    queue.Move(0, {20, 10});
    queue.Move(0, {30, 12});
    queue.Move(0, {45, 15});

    const auto frame = queue.TakeFrame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(frame[0].position.x, 45);
    // The merged record spans the whole way since the last frame, from the press at 10 to the last
    // move at 45, and the stops at 20 and 30 are gone.
    EXPECT_FLOAT_EQ(frame[0].previous.x, 10);
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(TouchQueueTest, MovesWaitForTheSlopThenFollowEveryStep) {
    host::TouchQueue queue;
    queue.Press(0, {10, 10});
    queue.TakeFrame();
    // This is about 2.2 units from the press and stays inside the slop. The next move, to (14,
    // 10), is 4 units away and gets out.
    queue.Move(0, {12, 11});
    EXPECT_TRUE(queue.TakeFrame().empty()) << "inside the slop";
    queue.Move(0, {14, 10});
    ASSERT_EQ(queue.TakeFrame().size(), 1u);
    queue.Move(0, {14.5f, 10});
    EXPECT_EQ(queue.TakeFrame().size(), 1u) << "once dragging, small steps count";
}

TEST(TouchQueueTest, FingersAreIndependentAndStrayEventsAreIgnored) {
    host::TouchQueue queue;
    queue.Move(3, {50, 50});
    queue.Release(3, {50, 50});
    EXPECT_TRUE(queue.IsEmpty());

    queue.Press(0, {10, 10});
    // Pointer 0 is already down, so a second press is dropped and the position stays at 10.
    queue.Press(0, {90, 90});
    queue.Press(1, {200, 100});
    queue.Release(1, {200, 100});
    const auto first = queue.TakeFrame();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].id, 0);
    EXPECT_FLOAT_EQ(first[0].position.x, 10);
    EXPECT_EQ(first[1].id, 1);
    // Only the release of pointer 1 is left, held back a frame behind its press. Pointer 0 is
    // still down and has nothing to report.
    EXPECT_EQ(queue.TakeFrame().size(), 1u);
}

TEST(TouchQueueTest, CancellingLetsGoOfEveryPointerWhereItIs) {
    host::TouchQueue queue;
    queue.Press(0, {10, 10});
    queue.Press(1, {100, 10});
    queue.TakeFrame();
    queue.Move(1, {150, 40});
    queue.CancelAll();

    const auto moved = queue.TakeFrame();
    // Pointer 1 has its unreported move to give first, so its cancel waits for the next frame,
    // while pointer 0 is let go at once.
    ASSERT_EQ(moved.size(), 2u);
    const auto ended = queue.TakeFrame();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].phase, TouchPhase::Cancelled);
    EXPECT_FLOAT_EQ(ended[0].position.x, 150);
    // The host may still report the release of a pointer that was cancelled. By then it counts as
    // a stray event.
    queue.Release(0, {10, 10});
    EXPECT_TRUE(queue.IsEmpty());
}

}  // namespace
