// The title's notice of a newer version, which only a news service could raise.
#include <gtest/gtest.h>

#include "online/news_in_game.h"
#include "screen_touches.h"
#include "screens/title/title_layout.h"
#include "screens/title/title_manager.h"

namespace {

// Near the top right corner, 60 units in from the edge.
constexpr PVRTVec2 c_vOnBadge = {c_fScreenWidth - 60, 20};

// The tenths and hundredths of the float become the second and third numbers, so 12.75 reads
// 12.7.5 and 1.1 reads 1.1.0.
TEST(NewsVersionTest, IsWrittenAsThreeNumbers) {
    EXPECT_EQ(CXNewsinGame::GetVersion(1.0f), "1.0.0");
    EXPECT_EQ(CXNewsinGame::GetVersion(2.5f), "2.5.0");
    EXPECT_EQ(CXNewsinGame::GetVersion(1.1f), "1.1.0");
    EXPECT_EQ(CXNewsinGame::GetVersion(12.75f), "12.7.5");
}

class TitleNewsTest : public testing::Test {
protected:
    // Without this, the news object made by one test would still be there for the next, which may
    // count on having none.
    ~TitleNewsTest() override { CXNewsinGame::Destroy(); }

    // The tap at the centre opens the door, and the menu takes touches only after the opening has
    // run, so the state is awaited.
    void OpenMenu() {
        ASSERT_TRUE(m_driver.UntilView(ViewID::Title));
        m_driver.Tap({c_fScreenCentreX, c_fScreenCentreY});
        ASSERT_TRUE(m_driver.Until([] { return CXViewTitleManager::Get().m_eState == TitleState::Menu; }));
    }

    Driver m_driver;
};

TEST_F(TitleNewsTest, WithoutANewsServiceTheBadgePlaceIsDead) {
    OpenMenu();
    m_driver.Tap(c_vOnBadge);
    // No news object has been created yet at this point, so this half covers its absence.
    EXPECT_EQ(UntilBoxReady(m_driver, 10), nullptr);

    // Nor does a service that knows of no newer version raise anything.
    CXNewsinGame::Create().m_fServerVersion = CXNewsinGame::c_fVersion;
    m_driver.Tap(c_vOnBadge);
    EXPECT_EQ(UntilBoxReady(m_driver, 10), nullptr);
}

TEST_F(TitleNewsTest, NewerVersionIsOfferedFromTheBadge) {
    CXNewsinGame& news = CXNewsinGame::Create();
    news.m_fServerVersion = 1.1f;
    OpenMenu();
    EXPECT_EQ(news.m_iRenderID[CXNewsinGame::BadgeSheet], TitleSprite::NewsBadge);
    EXPECT_EQ(news.m_iRenderID[CXNewsinGame::ButtonSheet], TitleSprite::NewsButton);

    m_driver.Tap(c_vOnBadge);
    const CXRenderPopUp* box = UntilBoxReady(m_driver, 10);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_strTitle, "UPDATE");
    EXPECT_EQ(box->m_strMessage, "Would you like to update |from ver 1.0.0 (Current) |to ver ^1.01.00.01.1.0");
    AnswerBox(m_driver, "UPDATE", PopUpAnswer::Yes);
    EXPECT_FALSE(box->IsShown());
    EXPECT_EQ(m_driver.GetView(), ViewID::Title);
}

}  // namespace
