// The options window hides what lies under it, drawn in real GL and read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/ui/panels/map_frame_layout.h"
#include "battle/ui/panels/option.h"
#include "playtest/driver.h"

namespace {

// The place of the panel's third choice, which shows nothing but the window's well.
constexpr int c_iLeft = 150, c_iTop = 185, c_iRight = 200, c_iBottom = 230;

std::vector<std::uint8_t> CutWell(const host::Image& image) {
    const int scale = image.width / static_cast<int>(c_fScreenWidth);
    std::vector<std::uint8_t> well;
    for (int y = c_iTop * scale; y < c_iBottom * scale; ++y) {
        const auto row = image.rgba.begin() + (y * image.width + c_iLeft * scale) * 4;
        well.insert(well.end(), row, row + (c_iRight - c_iLeft) * scale * 4);
    }
    return well;
}

std::vector<std::uint8_t> CaptureWellOver(ViewID view) {
    Driver driver;
    driver.OpenView(view);
    EXPECT_TRUE(driver.UntilView(view));
    driver.Tap(FrameLayout::Options.area.Centre());
    driver.Step(5);
    EXPECT_TRUE(CXRenderOption::Get().IsShown());
    const host::Image image = driver.Capture();
    if (image.rgba.empty()) return {};
    return CutWell(image);
}

TEST(WindowReadbackTest, OptionsWindowLooksAlikeOverTheWorldMapAndAMiniMap) {
    const std::vector<std::uint8_t> overWorld = CaptureWellOver(ViewID::Map);
    const std::vector<std::uint8_t> overMiniMap = CaptureWellOver(ViewID::MapMini);
    ASSERT_FALSE(overWorld.empty()) << "no GL";
    EXPECT_TRUE(overWorld == overMiniMap) << "what lies under the window shows through it";
}

}  // namespace
