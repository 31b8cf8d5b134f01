// Choosing a stage on the mini map by touches: reached and unreached nodes, replays, drags and the fight button.
#include <gtest/gtest.h>

#include "frame/app/game_state.h"
#include "frame/app/render_engine.h"
#include "frame/save/save_files.h"
#include "screen_touches.h"
#include "screens/mini_map/mini_map_manager.h"

namespace {

// Past every offer and tutorial of the first area.
constexpr int c_iNewest = 6;
constexpr int c_iCleared = 5;  // In sight, clear of the frame's corners.

class MiniMapTest : public testing::Test {
protected:
    MiniMapTest() {
        m_driver.OpenView(ViewID::Title);
        TSaveStage& slot = CXFileStageSystems::CurSlot();
        slot.inUse = 1;
        slot.highestStage[0] = c_iNewest;
        CXFileStageSystems::Write();
        CSStageSystem::m_iCurStage = 0;
        m_driver.OpenView(ViewID::MapMini);
    }

    static const CXViewMapMiniManager& Map() { return CXViewMapMiniManager::Get(); }
    void TapNode(int node) { m_driver.Tap(Map().GetNodePosition(node)); }

    Driver m_driver;
};

TEST_F(MiniMapTest, ReplayIsAskedForAndItsSecondButtonZoomsBackOut) {
    ASSERT_EQ(CSStageSystem::m_iCurStageMini, c_iNewest);
    TapNode(c_iNewest + 1);
    EXPECT_EQ(CSStageSystem::m_iCurStageMini, c_iNewest) << "an unreached stage takes no tap";

    TapNode(c_iCleared);
    EXPECT_EQ(CSStageSystem::m_iCurStageMini, c_iCleared);
    m_driver.Step(21);
    // It comes to the middle, as far as the picture's bottom edge lets it.
    EXPECT_NEAR(Map().GetNodePosition(c_iCleared).x, c_fScreenCentreX, 1.5f);

    TapNode(c_iCleared);
    AnswerBox(m_driver, "START", PopUpAnswer::No);
    EXPECT_FALSE(CXRenderEngine::IsLeaving());
    m_driver.Step(5);
    EXPECT_EQ(UntilBoxReady(m_driver, 5), nullptr) << "the zoom has gone back, so it does not ask again";

    TapNode(c_iCleared);
    AnswerBox(m_driver, "START", PopUpAnswer::Yes);
    ASSERT_TRUE(m_driver.UntilView(ViewID::Battle));
    EXPECT_EQ(CSStageSystem::m_iCurStageMini, c_iCleared);
}

TEST_F(MiniMapTest, NewestStageStartsFromItsFightButtonWithoutAQuestion) {
    m_driver.Tap(Map().GetFightArea().Centre());
    ASSERT_TRUE(m_driver.Until([] { return CXRenderEngine::IsLeaving(); }, 200));
    EXPECT_EQ(UntilBoxReady(m_driver, 1), nullptr);
    ASSERT_TRUE(m_driver.UntilView(ViewID::Battle));
    EXPECT_EQ(CSStageSystem::m_iCurStageMini, c_iNewest);
}

TEST_F(MiniMapTest, DragCancelsAPressOnANode) {
    const PVRTVec2 node = Map().GetNodePosition(c_iCleared);
    m_driver.Press(node);
    m_driver.Move(node + PVRTVec2{12, 0});
    m_driver.Release(node + PVRTVec2{12, 0});
    EXPECT_EQ(CSStageSystem::m_iCurStageMini, c_iNewest);

    // A finger that moves by nothing has not dragged.
    m_driver.Press(Map().GetNodePosition(c_iCleared));
    m_driver.Move(Map().GetNodePosition(c_iCleared));
    m_driver.Release(Map().GetNodePosition(c_iCleared));
    EXPECT_EQ(CSStageSystem::m_iCurStageMini, c_iCleared);
}

}  // namespace
