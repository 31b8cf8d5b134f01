// The touch device's hit tests: the first touch of the asked kinds decides, edges count, the frame's end forgets.
#include "frame/input/system_device.h"

#include <gtest/gtest.h>

namespace {

// Checks how touches put into the device singleton are answered by its rectangle and circle
// queries. Each test gets a new device, since the fixture creates it and destroys it around every
// test, so no touch carries over. Deliver puts a touch in, the queries read it, and OnTouch ends
// the frame by dropping what was recorded.
class SystemDeviceTest : public testing::Test {
protected:
    SystemDeviceTest() { CXSystemDevice::Create(); }
    ~SystemDeviceTest() override { CXSystemDevice::Destroy(); }

    // Touches come from the host with y up.
    static void Deliver(int kind, PVRTVec2 at) {
        // The device turns y over again on the way in, so a test can name points in design space:
        // with a height of 320, a wanted y of 60 goes in as 260 and is stored as 60.
        const PVRTVec2 engine{at.x, c_fScreenHeight - at.y};
        CXSystemDevice::Get().SetTouch(kind, engine, engine);
        CXSystemDevice::Get().SetTouchOne(kind, engine, engine);
    }
};

// The slack lies on the near edges only: x = 99 still hits a rectangle that starts at 100, while
// on the far side 140 hits and 140.5 does not.
TEST_F(SystemDeviceTest, RectangleEdgesAreOneUnitGenerous) {
    struct Case {
        PVRTVec2 at;
        Hit wanted;
    };
    // The rectangle is (100, 50) to (140, 70).
    const Case cases[] = {
        {{120, 60}, Hit::Inside},     {{99, 50}, Hit::Inside},  {{98.5f, 50}, Hit::Outside},  {{140, 70}, Hit::Inside},
        {{140.5f, 60}, Hit::Outside}, {{120, 49}, Hit::Inside}, {{120, 48.5f}, Hit::Outside},
    };
    for (const Case& test : cases) {
        Deliver(Touch::Began, test.at);
        EXPECT_EQ(CXSystemDevice::Get().IsTouched(Touch::Began, {100, 50}, {40, 20}), test.wanted)
            << test.at.x << ", " << test.at.y;
        EXPECT_EQ(CXSystemDevice::Get().IsTouchedOne(Touch::Began, {100, 50}, {40, 20}), test.wanted);
        // Without this the first case's touch would stay first in line and decide all the later
        // cases too.
        CXSystemDevice::Get().OnTouch();
    }
}

TEST_F(SystemDeviceTest, FirstTouchOfTheAskedKindsDecides) {
    // A record that is no began, moved or ended touch is passed over, whatever mask is asked.
    Deliver(Touch::Began | Touch::Moved, {10, 10});
    EXPECT_EQ(CXSystemDevice::Get().IsTouchedOne(Touch::Any, {0, 0}, {480, 320}), Hit::None);
    Deliver(Touch::Moved, {10, 10});
    Deliver(Touch::Began, {120, 60});
    const CXSystemDevice& device = CXSystemDevice::Get();
    EXPECT_EQ(device.IsTouched(Touch::Began, {100, 50}, {40, 20}), Hit::Inside);
    // The moved touch at (10, 10) came before the began touch, so once both kinds are asked it
    // decides and the answer is Outside. None, as for Ended below, means that no touch of the
    // asked kinds exists.
    EXPECT_EQ(device.IsTouched(Touch::Began | Touch::Moved, {100, 50}, {40, 20}), Hit::Outside);
    EXPECT_EQ(device.IsTouched(Touch::Ended, {100, 50}, {40, 20}), Hit::None);
    EXPECT_EQ(device.IsTouchedEx(Touch::Began, {120, 65}, 5.5f), Hit::Inside);
    // The touch at (120, 60) lies exactly 5 from the centre, and the comparison is strict.
    EXPECT_EQ(device.IsTouchedEx(Touch::Began, {120, 65}, 5), Hit::Outside) << "the radius is not reached";

    CXSystemDevice::Get().OnTouch();
    EXPECT_EQ(device.IsTouched(Touch::Any, {0, 0}, {480, 320}), Hit::None);
    EXPECT_EQ(device.IsTouchedOne(Touch::Any, {0, 0}, {480, 320}), Hit::None);
}

TEST_F(SystemDeviceTest, HostPositionsTurnIntoDesignSpace) {
    CXSystemDevice::Get().SetTouch(Touch::Began, {10, 300}, {10, 300});
    XTouchControl touch;
    // The touch is reported through the pointer although (10, 20) lies outside this one-unit
    // rectangle.
    CXSystemDevice::Get().IsTouched(Touch::Began, {0, 0}, {1, 1}, &touch);
    EXPECT_FLOAT_EQ(touch.position.x, 10);
    EXPECT_FLOAT_EQ(touch.position.y, 20);
}

}  // namespace
