// The tutorial's marks land on what they point at, drawn in real GL and read back.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/ui/loadout/catalogue.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/save/save_files.h"
#include "playtest/campaign/save_fixtures.h"
#include "playtest/driver.h"

namespace {

constexpr int c_iStartUpgradeStep = 6;

bool IsGreen(const host::Image& image, PVRTVec2 at) {
    const int scale = image.width / static_cast<int>(c_fScreenWidth);
    const std::size_t pixel =
        (static_cast<std::size_t>(at.y) * scale * image.width + static_cast<std::size_t>(at.x) * scale) * 4;
    const int red = image.rgba[pixel], green = image.rgba[pixel + 1], blue = image.rgba[pixel + 2];
    return green > red + 40 && green > blue + 40;
}

// The mark of "Start Upgrade." stands from 326 to 411 across, and the button must fill it up to the price beside it.
TEST(TutorialMarkReadbackTest, StartUpgradeMarkLiesOnTheUpgradeButton) {
    Driver driver;
    WriteSaveFixture(SaveFixture::Rich, driver.GetSaveDir(), 1);
    driver.Restart();
    driver.OpenView(ViewID::Title);
    // The base upgrade is only offered with a mechanic in the loadout.
    TSaveStage& slot = CXFileStageSystems::CurSlot();
    slot.SetOwned(Catalogue::FirstMechanic, 1);
    slot.equippedMechanics[0] = Catalogue::FirstMechanic;
    CXFileStageSystems::Write();
    driver.OpenBattle(1, 2);
    ASSERT_TRUE(driver.Until([] { return CXRenderUIScript::IsPlaying(Tutorial::BaseUpgrade); }, 10));

    const auto awaitingUpgrade = [] {
        return CXRenderUIScript::Get().GetStep() == c_iStartUpgradeStep && CXRenderUIScript::Get().GetAwaitedTap();
    };
    for (int taps = 0; taps < c_iStartUpgradeStep && !awaitingUpgrade(); ++taps) {
        ASSERT_TRUE(driver.Until([] { return CXRenderUIScript::Get().GetAwaitedTap().has_value(); }, 500));
        if (awaitingUpgrade()) break;
        driver.Tap(*CXRenderUIScript::Get().GetAwaitedTap());
        driver.Step(2);
    }
    ASSERT_TRUE(driver.Until(awaitingUpgrade, 500));

    const host::Image image = driver.Capture();
    ASSERT_FALSE(image.rgba.empty()) << "no GL";
    for (const PVRTVec2 inside : {PVRTVec2{336, 248}, PVRTVec2{369, 240}, PVRTVec2{402, 248}}) {
        EXPECT_TRUE(IsGreen(image, inside)) << inside.x << ", " << inside.y;
    }
}

}  // namespace
