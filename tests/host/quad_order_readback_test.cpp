// The GL device draws a frame's quads in fewer calls than they were given, and every pixel still comes out as if each
// quad had been drawn in turn.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "host/headless.h"
#include "playtest/temp_dir.h"

namespace {

using Rgb = std::array<int, 3>;

constexpr Rgb c_red{255, 0, 0}, c_green{0, 255, 0}, c_blue{0, 0, 255}, c_black{0, 0, 0};

class QuadOrderReadbackTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ms_pHost = std::make_unique<host::Headless>(host::Settings{});
        ms_pRed = LoadSolid("red", c_red);
        ms_pGreen = LoadSolid("green", c_green);
    }
    static void TearDownTestSuite() {
        ms_pRed.reset();
        ms_pGreen.reset();
        ms_pHost.reset();
    }

    void SetUp() override {
        if (!ms_pHost->BeginFrame(host::Drawing::Pixels)) GTEST_SKIP() << "no OpenGL ES 2 here";
    }

    static std::unique_ptr<host::Texture> LoadSolid(const std::string& name, Rgb rgb) {
        host::Image image{2, 2, {}};
        for (int i = 0; i < 4; ++i) {
            image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                                                 static_cast<std::uint8_t>(rgb[2]), 255});
        }
        const std::string path = ms_folder / (name + ".png");
        EXPECT_TRUE(host::WritePng(image, path));
        return host::LoadTexture(path);
    }

    // A square with its lower left corner at (x, y), in design units.
    static void Square(const host::Texture& texture, float x, float y, float side) {
        host::DrawQuad(texture, {{{x, y, 0, 1}, {x + side, y, 1, 1}, {x, y + side, 0, 0}, {x + side, y + side, 1, 0}}},
                       {});
    }

    // The pixel at a design point of the frame just ended, which is drawn at 960 x 640 with y up.
    static Rgb ReadBack(const host::Image& image, float x, float y) {
        const int px = static_cast<int>(x * 2), py = static_cast<int>((host::c_fDesignHeight - y) * 2);
        const std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>((py * image.width + px) * 4)];
        return {pixel[0], pixel[1], pixel[2]};
    }
    static host::Image End() {
        ms_pHost->EndFrame();
        return ms_pHost->ReadPixels();
    }

    static inline TempDir ms_folder;
    static inline std::unique_ptr<host::Headless> ms_pHost;
    static inline std::unique_ptr<host::Texture> ms_pRed, ms_pGreen;
};

TEST_F(QuadOrderReadbackTest, QuadStaysAboveTheOtherTexturesQuadThatItOverlaps) {
    Square(*ms_pRed, 100, 100, 40);
    Square(*ms_pGreen, 120, 100, 40);
    Square(*ms_pRed, 130, 100, 10);
    Square(*ms_pRed, 300, 100, 10);  // apart from the rest, so free to join the first red batch
    const host::Image image = End();
    EXPECT_EQ(ReadBack(image, 105, 105), c_red);
    EXPECT_EQ(ReadBack(image, 125, 105), c_green);
    EXPECT_EQ(ReadBack(image, 135, 105), c_red);
    EXPECT_EQ(ReadBack(image, 305, 105), c_red);
}

// More batches than are held open at once: a chain of squares, each half over the one before, by turns red and green.
TEST_F(QuadOrderReadbackTest, LongChainOfOverlapsKeepsItsOrder) {
    constexpr int squares = 60;
    for (int i = 0; i < squares; ++i) Square(i % 2 == 0 ? *ms_pRed : *ms_pGreen, 6.0f * i, 200, 12);
    const host::Image image = End();
    for (int i = 1; i < squares; ++i) {
        EXPECT_EQ(ReadBack(image, 6.0f * i + 3, 205), i % 2 == 0 ? c_red : c_green) << "square " << i;
    }
}

TEST_F(QuadOrderReadbackTest, TextureFreedWithinTheFrameIsDrawnFirst) {
    std::unique_ptr<host::Texture> blue = LoadSolid("blue", c_blue);
    Square(*blue, 50, 50, 20);
    blue.reset();
    EXPECT_EQ(ReadBack(End(), 60, 60), c_blue);
}

// Corner indices are 16 bits wide, so a batch this long is drawn in more than one call.
TEST_F(QuadOrderReadbackTest, BatchOfTwentyThousandQuadsDrawsTheLastToo) {
    constexpr int columns = 200, quads = 20'000;
    const auto place = [](int i) { return std::array{2.4f * (i % columns), 3.2f * (i / columns)}; };
    for (int i = 0; i < quads; ++i) Square(*ms_pRed, place(i)[0], place(i)[1], 1);
    const host::Image image = End();
    for (const int i : {0, quads / 2, quads - 1}) {
        EXPECT_EQ(ReadBack(image, place(i)[0] + 0.5f, place(i)[1] + 0.5f), c_red) << "quad " << i;
    }
    EXPECT_EQ(ReadBack(image, place(quads - 1)[0] + 1.8f, place(quads - 1)[1] + 0.5f), c_black);
}

// Only a quad wholly beyond an edge may be left out.
TEST_F(QuadOrderReadbackTest, QuadReachingInOverAnEdgeIsDrawn) {
    constexpr float width = host::c_fDesignWidth, height = host::c_fDesignHeight;
    Square(*ms_pRed, -29, 100, 30);
    Square(*ms_pRed, width - 1, 150, 30);
    Square(*ms_pRed, 100, -29, 30);
    Square(*ms_pRed, 150, height - 1, 30);
    Square(*ms_pGreen, -200, 100, 30);
    const host::Image image = End();
    for (const auto [x, y] : {std::array{0.2f, 110.0f}, {width - 0.2f, 160}, {110, 0.2f}, {160, height - 0.2f}}) {
        EXPECT_EQ(ReadBack(image, x, y), c_red) << x << ", " << y;
    }
}

}  // namespace
