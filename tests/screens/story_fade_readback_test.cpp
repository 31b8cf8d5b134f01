// The picture sequences change their sheet in a frame that is wholly black, drawn in real GL and read back.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/app/game_state.h"
#include "playtest/driver.h"
#include "screens/story/story_scripts.h"

namespace {

std::uint8_t Brightest(const host::Image& image) {
    std::uint8_t brightest = 0;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        brightest = std::max({brightest, image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]});
    }
    return brightest;
}

TEST(StoryFadeReadbackTest, SheetsChangeBehindAnOpaqueBlackFrame) {
    // The tick at which each sequence's script starts the fade; its turn comes fourteen frames later.
    const struct { int scenario, fadeTick; } scenes[] = {{c_iIntroScene, 150}, {c_iEndingScene, 750}};
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.scenario);
        Driver driver;
        CXGameScenario::SetScenario(scene.scenario);
        driver.OpenView(ViewID::Scenario);
        const int turn = scene.fadeTick + 14;
        ASSERT_TRUE(driver.Until([&] { return driver.GetTick() == turn - 1; }));

        const host::Image before = driver.Capture();
        const host::Image black = driver.Capture();
        const host::Image after = driver.Capture();
        ASSERT_FALSE(black.rgba.empty()) << "no GL";
        EXPECT_GT(Brightest(before), 0) << "the old sheet still shows through";
        EXPECT_EQ(Brightest(black), 0);
        EXPECT_GT(Brightest(after), 0) << "the new sheet begins to show";
    }
}

}  // namespace
