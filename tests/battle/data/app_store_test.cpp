// The enemies' hit-point factors by area and difficulty: the defaults that every battle meets, and a server's text.
#include "battle/data/app_store.h"

#include <gtest/gtest.h>

#include "frame/app/render_engine.h"
#include "playtest/driver.h"

namespace {

// Compares exactly, so a factor has to come back as the very float that was stored.
void ExpectFactors(const std::array<float, CXAppStore::c_iDifficulties>& wanted, int area) {
    for (int difficulty = 0; difficulty < CXAppStore::c_iDifficulties; ++difficulty)
        EXPECT_EQ(CXAppStore::GetDifficultyFactor(area, difficulty), wanted[difficulty])
            << "area " << area << ", difficulty " << difficulty;
}

TEST(ServerBalance, DefaultsStandFromTheLogosLastFrameOn) {
    Driver driver;
    ASSERT_TRUE(driver.Until([] { return CXRenderEngine::IsView(ViewID::Logo) && CXRenderEngine::IsLeaving(); }));
    driver.Step();
    EXPECT_FALSE(CXAppStore::m_bOnline);
    for (int area = 0; area < CXAppStore::c_iAreas; ++area) ExpectFactors({0.8f, 1.0f, 1.4f}, area);
}

TEST(ServerBalance, TextFillsWholeAreasAndNoFactorStaysAtOrBelowZero) {
    CXAppStore::InitServerData();
    CXAppStore::GetServerData();
    // Area 0 is given 0.5, 0 and -1, and the last two read back as 1. Area 1 is given only a 2
    // behind an unclosed bracket, so its other two factors are 1 as well. Area 2 is not in the
    // text and keeps the defaults.
    CXAppStore::SetStageBalance("first = 0.5, 0, -1; second = (2");
    EXPECT_TRUE(CXAppStore::m_bOnline);
    ExpectFactors({0.5f, 1, 1}, 0);
    ExpectFactors({2, 1, 1}, 1);
    ExpectFactors({0.8f, 1.0f, 1.4f}, 2);

    // The factors are static and would outlast the test, so its two opening calls run again.
    CXAppStore::InitServerData();
    CXAppStore::GetServerData();
}

}  // namespace
