// Leaving the app stops a battle that is still being fought behind its pause menu, and nothing else.
#include <gtest/gtest.h>

#include "battle/rules/game_manager.h"
#include "battle/ui/panels/pause.h"
#include "frame/input/system_device.h"
#include "playtest/driver.h"

namespace {

TEST(DevicePauseTest, OnlyARunningBattleStops) {
    Driver driver;
    ASSERT_TRUE(driver.UntilView(ViewID::Title));
    CXSystemDevice::Get().OnPause();
    EXPECT_EQ(driver.GetView(), ViewID::Title);

    driver.OpenBattle(0, 1);
    ASSERT_TRUE(driver.UntilView(ViewID::Battle));
    ASSERT_FALSE(CXRenderPause::Get().m_bEnable);
    CXSystemDevice::Get().OnPause();
    EXPECT_TRUE(CXRenderPause::Get().m_bEnable);

    CXRenderPause::Get().SetEnable(false);
    CXGameManager::Get().m_iGameEnd = GameEnd::Lost;
    CXSystemDevice::Get().OnPause();
    EXPECT_FALSE(CXRenderPause::Get().m_bEnable) << "an ended battle has nothing to pause";
}

TEST(DevicePauseTest, ReturnBringsBackTheScreenSideThatWasLeft) {
    Driver driver;
    CXSystemDevice::Get().UIRotationLandscape(LandScape::Turned);
    CXSystemDevice::Get().UIRotationLandscape(LandScape::Normal);
    CXSystemDevice::Get().OnResume();
    EXPECT_EQ(CXDeviceRendering::m_iLandScape, LandScape::Turned);
    for (int i = 0; i < 2; ++i) CXSystemDevice::Get().UIRotationLandscape(LandScape::Normal);
}

}  // namespace
