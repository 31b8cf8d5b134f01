// The host layer's frame: screens load, run and hand over by view id, and the banner shows where it should.
#include <gtest/gtest.h>

#include "frame/app/main_scene.h"
#include "frame/app/purchases.h"
#include "frame/app/render_engine.h"
#include "frame/app/view_entry.h"
#include "frame/input/system_device.h"
#include "playtest/driver.h"

namespace {

bool BannerVisible() {
    return CXPurchases::adView && CXPurchases::adView->visible;
}

TEST(MainSceneTest, FirstFrameLoadsTheLogoWithTheBannerShown) {
    Driver driver;
    ASSERT_EQ(driver.GetView(), ViewID::Logo);
    EXPECT_EQ(CXRenderEngine::GetView()->m_eState, ViewState::Loading);
    driver.Step();
    EXPECT_TRUE(BannerVisible());
}

TEST(MainSceneTest, BannerHidesWhileABattleRunsAndShowsWhileTheNextScreenLoads) {
    Driver driver;
    driver.OpenBattle(0, 1);
    driver.Step(5);
    EXPECT_FALSE(BannerVisible());

    const CXViewEntry* battle = CXRenderEngine::GetView();
    CXRenderEngine::GetView()->m_eNextView = ViewID::MapMini;
    ASSERT_TRUE(driver.Until([battle] { return CXRenderEngine::GetView() != battle; }));
    EXPECT_EQ(driver.GetView(), ViewID::MapMini);
    EXPECT_EQ(CXRenderEngine::GetView()->m_eState, ViewState::Loading);
    EXPECT_TRUE(BannerVisible());
    ASSERT_TRUE(driver.UntilView(ViewID::MapMini));
    EXPECT_FALSE(BannerVisible());
}

TEST(MainSceneTest, BackgroundAndForegroundContinueTheSameScreenAtTheSameTick) {
    Driver driver;
    ASSERT_TRUE(driver.UntilView(ViewID::Title));
    const CXViewEntry* title = CXRenderEngine::GetView();
    const int tick = driver.GetTick();
    driver.GetScene().OnBackground();
    driver.GetScene().OnForeground();
    EXPECT_EQ(CXRenderEngine::GetView(), title);
    EXPECT_EQ(driver.GetTick(), tick);
    driver.Step();
    EXPECT_EQ(driver.GetTick(), tick + 1);
}

TEST(MainSceneTest, CancelledTouchCountsAsEnded) {
    Driver driver;
    driver.GetScene().OnTouch({.phase = host::TouchPhase::Cancelled, .position = {100, 300}, .previous = {90, 300}});
    XTouchControl touch;
    EXPECT_EQ(CXSystemDevice::Get().IsTouched(Touch::Ended, {99, 19}, {2, 2}, &touch), Hit::Inside);
    EXPECT_EQ(CXSystemDevice::Get().IsTouchedOne(Touch::Ended, {99, 19}, {2, 2}), Hit::Inside);
    EXPECT_FLOAT_EQ(touch.previous.x, 90);
}

}  // namespace
