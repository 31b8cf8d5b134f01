// Story scenes by touches: the picture sequences cannot be hurried, a dialogue waits for a tap after each line, and
// the band at the bottom leads on once a scene is over.
#include <gtest/gtest.h>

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
