// Story scenes by touches: the picture sequences cannot be hurried, a dialogue waits for a tap after each line, and
// the band at the bottom leads on once a scene is over.
#include <gtest/gtest.h>

#include <array>

#include "frame/app/game_state.h"
#include "frame/app/render_engine.h"
#include "playtest/driver.h"
#include "screens/story/story_manager.h"
#include "screens/story/story_scripts.h"

namespace {

void OpenScene(Driver& driver, int scenario) {
    CXGameScenario::SetScenario(scenario);
    driver.OpenView(ViewID::Scenario);
    ASSERT_TRUE(driver.UntilView(ViewID::Scenario));
}

void TapBand(Driver& driver) {
    driver.Tap(CXViewScenarioManager::c_tapBand.Centre());
}

// The scripts as their records are told, counted in floats: a record dropped, doubled or given the wrong number of
// arguments shows here, and so does one out of tick order or a table that runs past its closing -1.
TEST(StoryTest, EveryScriptHoldsAllItsRecordsInTickOrder) {
    constexpr std::array<std::size_t, 8> c_iFloats = {581, 201, 277, 315, 239, 239, 239, 682};
    for (int scenario = 0; scenario < 8; ++scenario) {
        SCOPED_TRACE(scenario);
        const Script script = GetStoryScene(scenario).script;
        ASSERT_EQ(script.size(), c_iFloats[scenario]);
        std::size_t at = 0;
        float tick = 0;
        while (at + 2 < script.size() && script[at] >= 0) {
            EXPECT_GE(script[at], tick);
            tick = script[at];
            at += 3 + static_cast<std::size_t>(script[at + 2]);
        }
        EXPECT_EQ(at, script.size() - 1);
        EXPECT_EQ(script.back(), -1);
    }
}

TEST(StoryTest, PictureSequencesIgnoreTapsUntilTheirEnd) {
    const struct {
        int scenario;
        ViewID next;
    } scenes[] = {{c_iIntroScene, ViewID::Battle}, {c_iEndingScene, ViewID::Title}};
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.scenario);
        Driver driver;
        OpenScene(driver, scene.scenario);
        while (!CXViewScenarioManager::Get().m_bEnded) {
            ASSERT_LT(driver.GetTick(), 1000);
            TapBand(driver);
            ASSERT_FALSE(CXRenderEngine::IsLeaving());
            driver.Step(7);
        }
        // The ending shows no button to go on, yet the band still leads on.
        TapBand(driver);
        ASSERT_TRUE(CXRenderEngine::IsLeaving());
        EXPECT_TRUE(driver.UntilView(scene.next));
    }
}

TEST(StoryTest, DialogueTakesOneTapALineThenLeadsToTheMiniMap) {
    Driver driver;
    OpenScene(driver, 1);
    const CXViewScenarioManager& story = CXViewScenarioManager::Get();
    for (int line : {0, 1, 2, 3, 4}) {
        ASSERT_TRUE(driver.Until([&] { return story.m_bWaiting; }, 10));
        EXPECT_EQ(story.m_iLine, line);
        // A tap elsewhere is no answer.
        driver.Tap({c_fScreenCentreX, 100});
        EXPECT_TRUE(story.m_bWaiting);
        TapBand(driver);
    }
    ASSERT_TRUE(driver.Until([&] { return story.m_bEnded; }, 30));
    EXPECT_EQ(story.m_iLine, 4);
    TapBand(driver);
    EXPECT_TRUE(driver.UntilView(ViewID::MapMini));
}

}  // namespace
