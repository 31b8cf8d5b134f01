// The host layer's frame: screens load, run and hand over by view id, and the banner shows where it should.
#include <gtest/gtest.h>

#include "frame/app/main_scene.h"
#include "frame/app/purchases.h"
#include "frame/app/render_engine.h"
#include "frame/app/view_entry.h"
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

}  // namespace
