// The message box: its buttons, its closing frames, and the answer that waits for the one who asked.
#include <gtest/gtest.h>

#include "battle/battle_hand.h"
#include "frame/app/game_state.h"

namespace {

using namespace battle_test;

CXRenderPopUp& PopUp() {
    return CXRenderPopUp::Get();
}

// Neither of these is polled by the battle itself.
constexpr PopUpID c_eAsker = PopUpID::NotEnoughGold;
constexpr PopUpID c_eOther = PopUpID::UnitSlot;

class PopUpTest : public testing::Test {
protected:
    PopUpTest() {
        OpenFurthest(m_driver, 0, 6);
        m_driver.Step();
    }

    Driver m_driver;
    BattleHand m_hand{m_driver};
};

TEST_F(PopUpTest, AnswerWaitsForItsOwnerAndIsHandedOnce) {
    PopUp().Open(c_eAsker, PopUpStyle::YesNo, "Title", "Message");
    m_hand.Answer(PopUpAnswer::Yes);
    EXPECT_FALSE(PopUp().m_bEnable);

    // The box is still drawn, and still shuts out the screen, for two frames after it closes.
    EXPECT_TRUE(PopUp().IsShown());
    m_driver.Step();
    EXPECT_TRUE(PopUp().IsShown());
    m_driver.Step();
    EXPECT_FALSE(PopUp().IsShown());

    EXPECT_EQ(PopUp().IsGetID(c_eOther), PopUpAnswer::None);
    EXPECT_EQ(PopUp().IsGetID(c_eAsker), PopUpAnswer::Yes);
    EXPECT_EQ(PopUp().IsGetID(c_eAsker), PopUpAnswer::None);
}

TEST_F(PopUpTest, ButtonsFireOnReleaseWithinTheirOwnWiderBox) {
    const PVRTVec2 yes = {183, 237};
    const PVRTVec2 no = {299, 237};
    const struct {
        const char* touch;
        PopUpStyle style;
        PVRTVec2 press, release;
        PopUpAnswer answer;  // None: the box stays open
    } cases[] = {
        {"yes", PopUpStyle::YesNo, yes, yes, PopUpAnswer::Yes},
        {"no", PopUpStyle::YesNo, no, no, PopUpAnswer::No},
        {"the only button", PopUpStyle::Ok, {240, 237}, {240, 237}, PopUpAnswer::Ok},
        {"yes let go over no", PopUpStyle::YesNo, yes, {250, 237}, PopUpAnswer::Yes},
        {"yes let go far off", PopUpStyle::YesNo, yes, {400, 237}, PopUpAnswer::None},
        {"below the buttons", PopUpStyle::YesNo, {183, 262}, {183, 262}, PopUpAnswer::None},
        {"the purchase wait", PopUpStyle::Wait, {240, 237}, {240, 237}, PopUpAnswer::None},
    };
    for (const auto& [touch, style, press, release, answer] : cases) {
        SCOPED_TRACE(touch);
        PopUp().Open(c_eAsker, style, "Title", "Message");
        m_driver.Press(press);
        m_driver.Move(release);
        m_driver.Release(release);
        EXPECT_EQ(PopUp().m_bEnable, answer == PopUpAnswer::None);
        EXPECT_EQ(PopUp().IsGetID(c_eAsker), answer);
        PopUp().ResetEnable(PopUpAnswer::None);
        m_driver.Step(3);
    }
}

}  // namespace
