// The view and a unit under the player's direct control, played by touches: the swipe that pans the view, the pilot
// that a followed machine throws out, its joystick and buttons, and the view's return to the free camera.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "battle/battle_hand.h"
#include "battle/data/balance_data.h"
#include "battle/objects/model/model.h"
#include "battle/objects/spawn.h"
#include "battle/rules/controller.h"
#include "frame/app/game_state.h"

namespace {

using namespace battle_test;

constexpr PVRTVec2 c_vPad = {75, 240};
constexpr PVRTVec2 c_vToggleButton = {260, 275};
constexpr PVRTVec2 c_vLeaveButton = {28, 75};
constexpr PVRTVec2 c_vEjectButton = {66, 95};

CXController& Controller() {
    return CXController::Get();
}

CXRenderMode& View() {
    return CXRenderMode::Get();
}

bool IsCameraFree() {
    return View().m_pFocus.Get() == View().m_pCamera.Get();
}

TEST(ViewTest, SidewaysSwipeAcrossTheFieldPansTheCamera) {
    // The camera takes the swipe's speed at once, and the view eases after it.
    const struct {
        const char* swipe;
        PVRTVec2 from, to;
        float panned;
    } cases[] = {
        {"a hundred to the left", {300, 150}, {200, 150}, 550},
        {"a hundred to the right", {200, 150}, {300, 150}, -550},
        {"too steep", {300, 100}, {200, 140}, 0},
        {"too short", {300, 150}, {295, 150}, 0},
        {"below the field", {300, 280}, {200, 280}, 0},
        {"over the lower left corner", {78, 258}, {8, 258}, 0},
        {"over the production bar", {470, 250}, {370, 250}, 0},
    };
    Driver driver;
    BattleHand hand(driver);
    WriteSave();
    driver.OpenBattle(1, 3);
    driver.Step(10);
    ASSERT_LE(Hud().m_iBuildRange, 2) << "room for the swipes both ways";
    for (const auto& [swipe, from, to, panned] : cases) {
        SCOPED_TRACE(swipe);
        hand.LookAt(900);
        driver.Step(30);
        const float start = CameraX();
        driver.Press(from);
        driver.Move(to);
        EXPECT_FLOAT_EQ(CameraX(), start + panned);
        driver.Release(to);
        driver.Step(30);
        EXPECT_FLOAT_EQ(CameraX(), start + panned) << "one swipe, one push";
        EXPECT_NEAR(Controller().m_vCamera.x, CameraX(), 1);
        EXPECT_EQ(View().m_vOrigin.z, -400) << "the view comes no nearer";
    }
}

// A quiet field: the arena's waves hold off for their first 600 frames.
class ControlledUnitTest : public testing::Test {
protected:
    ControlledUnitTest() {
        WriteSave();
        m_driver.OpenBattle(0, 2, GameMode::Arena);
        m_driver.Step(10);
    }

    // A hero's machine that the camera follows throws out its pilot when it falls, and the pilot is the player's to
    // steer. No screen hands the camera to a machine yet, so the test does.
    CXModel* TakeControl() {
        CXModel& mecha = *Spawn<CXModel>(Hero::MartialMecha, {400, c_fGroundY, 400});
        CXBalanceData::SetData(&mecha);
        if (!m_driver.Until([&] { return mecha.m_bShown && !mecha.m_bEntranceRunning; })) return nullptr;
        View().m_pFocus = &mecha;
        mecha.m_fHP = 1;
        mecha.SendHit(nullptr);
        if (!m_driver.Until([] { return View().GetPlayer() != nullptr; }, 200)) return nullptr;

        CXModel* pilot = View().GetPlayer()->AsModel();
        if (!pilot || !m_driver.Until([&] { return !pilot->IsAirborne() && pilot->IsBasic(); })) return nullptr;
        return pilot;
    }

    Driver m_driver;
};

TEST_F(ControlledUnitTest, FollowedMachineThatFallsLeavesItsPilotUnderControl) {
    CXModel* pilot = TakeControl();
    ASSERT_TRUE(pilot);
    EXPECT_EQ(pilot->m_iCreateID, Hero::Martial);
    EXPECT_EQ(View().m_pFocus.Get(), pilot);
    EXPECT_EQ(Controller().m_iCameraReturn, 0) << "the machine's fall does not take the view back";

    m_driver.Step(60);
    EXPECT_NEAR(Controller().m_vCamera.x, pilot->m_vPos.x + 50 * pilot->FacingSign(), 1) << "the view leads the pilot";
}

TEST_F(ControlledUnitTest, StickWalksTheUnitWhereItPointsAndTheViewFollows) {
    // Up the screen is deeper into the field.
    const struct {
        const char* direction;
        PVRTVec2 push;
        float angle;
        PVRTVec3 heading;
    } cases[] = {
        {"right", {60, 0}, 0, {1, 0, 0}},
        {"left", {-60, 0}, 180, {-1, 0, 0}},
        {"up", {0, -60}, -90, {0, 0, 1}},
        {"down", {0, 60}, 90, {0, 0, -1}},
    };
    CXModel* pilot = TakeControl();
    ASSERT_TRUE(pilot);
    for (const auto& [direction, push, angle, heading] : cases) {
        SCOPED_TRACE(direction);
        m_driver.Press(c_vPad);
        m_driver.Move(c_vPad + push);
        EXPECT_FLOAT_EQ(Controller().m_fJoyLength, 60);
        EXPECT_NEAR(Controller().m_fJoyAngle, angle, 1e-3);
        const PVRTVec3 start = pilot->m_vPos;
        m_driver.Step(10);
        const PVRTVec3 walked = pilot->m_vPos - start;
        EXPECT_NEAR(walked.x, 120 * heading.x, 1) << "full speed";
        EXPECT_NEAR(walked.z, 120 * heading.z, 1);

        m_driver.Release(c_vPad + push);
        EXPECT_EQ(Controller().m_fJoyLength, 0);
        m_driver.Step(2);
        const PVRTVec3 stopped = pilot->m_vPos;
        m_driver.Step(60);
        EXPECT_EQ(pilot->m_vPos, stopped) << "a released stick stops the unit";
        EXPECT_NEAR(Controller().m_vCamera.x, pilot->m_vPos.x + 50 * pilot->FacingSign(), 1);
    }
}

TEST_F(ControlledUnitTest, ActionButtonsHoldTheirKeyForTheFrameOfThePress) {
    const PVRTVec2 c_vKeyButtons[] = {{335, 275}, {405, 275}, {440, 213}, {440, 100}};
    CXModel* pilot = TakeControl();
    ASSERT_TRUE(pilot);
    for (int key = 0; key < 4; ++key) {
        SCOPED_TRACE(key);
        m_driver.Press(c_vKeyButtons[key]);
        std::array<bool, 4> pressed{};
        pressed[key] = true;
        EXPECT_EQ(pilot->m_bActionKeys, pressed);
        m_driver.Step();
        EXPECT_EQ(pilot->m_bActionKeys, (std::array<bool, 4>{}));
        m_driver.Release(c_vKeyButtons[key]);
    }

    // The mode button flips the unit's mode, and rests a moment before it flips it again.
    m_driver.Tap(c_vToggleButton);
    EXPECT_TRUE(pilot->m_bModeToggle);
    m_driver.Tap(c_vToggleButton);
    EXPECT_TRUE(pilot->m_bModeToggle);
    m_driver.Step(10);
    m_driver.Tap(c_vToggleButton);
    EXPECT_FALSE(pilot->m_bModeToggle);

    // The ejector seat is only a heavy machine's.
    m_driver.Tap(c_vEjectButton);
    m_driver.Step(20);
    EXPECT_EQ(View().GetPlayer(), pilot);
    EXPECT_FALSE(pilot->IsDelete());
}

TEST_F(ControlledUnitTest, EjectorSeatGivesUpAHeavyMachine) {
    // No crew that comes out is heavy, so the test puts the machine under control itself.
    CXModel& bike = *Spawn<CXModel>(Mech::Cowboy, {400, c_fGroundY, 400});
    CXBalanceData::SetData(&bike);
    View().m_pFocus = &bike;
    View().SetPlayer(&bike);
    m_driver.Step(5);

    const Ref<CXObj> kept = &bike;
    m_driver.Tap(c_vEjectButton);
    EXPECT_TRUE(m_driver.Until([&] { return !kept; }, 3)) << "the machine goes";
    EXPECT_TRUE(m_driver.Until(IsCameraFree, 12));
    EXPECT_EQ(View().GetPlayer(), nullptr);
}

TEST_F(ControlledUnitTest, ViewReturnsToTheFreeCameraWhenTheUnitIsLeftOrFalls) {
    const struct {
        const char* end;
        std::function<void(Driver&, CXModel&)> leave;
    } cases[] = {
        {"the leave button", [](Driver& driver, CXModel&) { driver.Tap(c_vLeaveButton); }},
        {"a fall",
         [](Driver&, CXModel& pilot) {
             pilot.m_fHP = 1;
             pilot.SendHit(nullptr);
         }},
    };
    for (const auto& [end, leave] : cases) {
        SCOPED_TRACE(end);
        CXModel* pilot = TakeControl();
        ASSERT_TRUE(pilot);
        m_driver.Step(30);

        leave(m_driver, *pilot);
        // The fallen pilot lies on the field for longer than this.
        int frames = 0;
        float x = pilot->m_vPos.x;
        for (; !IsCameraFree() && frames < 30; ++frames) {
            x = pilot->m_vPos.x;
            m_driver.Step();
        }
        EXPECT_EQ(frames, 10);
        EXPECT_EQ(View().GetPlayer(), nullptr);
        EXPECT_FLOAT_EQ(CameraX(), x) << "the free camera takes over where the unit stood";
        EXPECT_FLOAT_EQ(View().m_pCamera->m_vPos.z, 250);
    }
}

}  // namespace
