// Draws through the game's renderer into real GL and reads the pixels back: blend types, opacities, fills and a
// mirrored, turned sprite part.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "frame/render/render_2d.h"
#include "frame/sprite/sprite.h"
#include "host/headless.h"
#include "playtest/temp_dir.h"

namespace {

using Rgb = std::array<int, 3>;

constexpr int c_iPixelsPerUnit = 2;  // The frame is drawn at 960 x 640.
constexpr int c_iTolerance = 3;

// Four 8 x 8 texel quarters, so that a picture shows which way it faces: red, green / blue, white. The lower right
// quarter is half transparent white.
host::Image MakeQuarters() {
    host::Image image{16, 16, std::vector<std::uint8_t>(16 * 16 * 4)};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool right = x >= 8, low = y >= 8;
            std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>((y * 16 + x) * 4)];
            const std::array<std::uint8_t, 4> colour = !low ? (right ? std::array<std::uint8_t, 4>{0, 255, 0, 255}
                                                                     : std::array<std::uint8_t, 4>{255, 0, 0, 255})
                                                            : (right ? std::array<std::uint8_t, 4>{255, 255, 255, 128}
                                                                     : std::array<std::uint8_t, 4>{0, 0, 255, 255});
            std::copy(colour.begin(), colour.end(), pixel);
        }
    }
    return image;
}

class RenderReadbackTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ms_pHost = std::make_unique<host::Headless>(host::Settings{});
        const std::string path = ms_folder.Path() + "/quarters.png";
        ASSERT_TRUE(host::WritePng(MakeQuarters(), path));
        ms_bitmap.texture = host::LoadTexture(path);
        ASSERT_TRUE(ms_bitmap.texture);
        ms_bitmap.width = static_cast<float>(ms_bitmap.texture->width);
        ms_bitmap.height = static_cast<float>(ms_bitmap.texture->height);
    }
    static void TearDownTestSuite() {
        ms_bitmap.texture.reset();
        ms_pHost.reset();
    }

    void SetUp() override {
        if (!ms_pHost->BeginFrame(host::Drawing::Pixels)) GTEST_SKIP() << "no OpenGL ES 2 here";
        // A mid grey ground, so that both adding and darkening show.
        CXRender2D::FillScreen({100, 100, 100}, Fill::Solid);
    }

    // Ends the frame and reads the pixel at a design point.
    static Rgb Read(float x, float y) {
        ms_pHost->EndFrame();
        return ReadBack(x, y);
    }
    static Rgb ReadBack(float x, float y) {
        const host::Image image = ms_pHost->ReadPixels();
        const int px = static_cast<int>(x * c_iPixelsPerUnit), py = static_cast<int>(y * c_iPixelsPerUnit);
        const std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>((py * image.width + px) * 4)];
        return {pixel[0], pixel[1], pixel[2]};
    }

    // One quarter of the picture, 40 units square, at (100, 100).
    static void DrawQuarter(int quarter, int type, int alpha = 255, PVRTVec3 colour = {1, 1, 1}) {
        const float u = quarter % 2 == 0 ? 0.0f : 8.0f, v = quarter < 2 ? 0.0f : 8.0f;
        const XQuad quad = {
            {{100, 100, 0, u, v}, {100, 140, 0, u, v + 8}, {140, 140, 0, u + 8, v + 8}, {140, 100, 0, u + 8, v}}};
        CXRender2D::DrawTexture(quad, {.type = type, .alpha = alpha, .bitmap = &ms_bitmap, .colour = colour});
    }

    static inline TempDir ms_folder;
    static inline std::unique_ptr<host::Headless> ms_pHost;
    static inline _MyBitmap ms_bitmap;
};

void ExpectNear(const Rgb& seen, const Rgb& wanted, const std::string& what) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(seen[static_cast<std::size_t>(i)], wanted[static_cast<std::size_t>(i)], c_iTolerance)
            << what << ", component " << i;
}

TEST_F(RenderReadbackTest, SurfaceTypesBlendAsTabled) {
    ms_pHost->EndFrame();
    struct Case {
        const char* name;
        int quarter, type, alpha;
        PVRTVec3 colour;
        Rgb wanted;
    };
    // Quarter 0 is opaque red, 3 is white at half alpha (premultiplied to 128), over grey 100.
    const Case cases[] = {
        {"normal covers", 0, Blend::Normal, 255, {1, 1, 1}, {255, 0, 0}},
        {"normal lets half through", 3, Blend::Normal, 255, {1, 1, 1}, {128 + 50, 128 + 50, 128 + 50}},
        {"glow adds by alpha", 3, Blend::Glow, 255, {1, 1, 1}, {100 + 64, 100 + 64, 100 + 64}},
        {"additive adds", 0, Blend::Additive, 255, {1, 1, 1}, {255, 100, 100}},
        {"additive takes the alpha", 0, Blend::Additive, 102, {1, 1, 1}, {100 + 102, 100, 100}},
        {"tinted multiplies", 3, Blend::Tinted, 255, {0, 1, 0}, {50, 128 + 50, 50}},
        {"tinted fades", 0, Blend::Tinted, 51, {1, 1, 1}, {51 + 80, 80, 80}},
        {"clear shows nothing", 0, Blend::Clear, 255, {1, 1, 1}, {100, 100, 100}},
        {"two thirds", 0, Blend::Opacity(10), 255, {1, 1, 1}, {170 + 33, 33, 33}},
        {"opaque", 0, Blend::Opaque, 255, {1, 1, 1}, {255, 0, 0}},
        {"beyond opaque stays opaque", 0, Blend::Opaque + 5, 255, {1, 1, 1}, {255, 0, 0}},
    };
    for (const Case& test : cases) {
        ASSERT_TRUE(ms_pHost->BeginFrame(host::Drawing::Pixels));
        CXRender2D::FillScreen({100, 100, 100}, Fill::Solid);
        DrawQuarter(test.quarter, test.type, test.alpha, test.colour);
        ExpectNear(Read(120, 120), test.wanted, test.name);
    }
}

TEST_F(RenderReadbackTest, RectanglesFillByType) {
    ms_pHost->EndFrame();
    struct Case {
        const char* name;
        Rgb rgb;
        int type;
        Rgb wanted;
    };
    const Case cases[] = {
        {"black adds nothing", {0, 0, 0}, Fill::Add, {100, 100, 100}},
        {"white adds white", {255, 255, 255}, Fill::Add, {255, 255, 255}},
        {"colour adds", {40, 0, 20}, Fill::Add, {140, 100, 120}},
        {"half grey", {0, 0, 0}, Fill::HalfGrey, {128 + 50, 128 + 50, 128 + 50}},
        {"white", {0, 0, 0}, Fill::White, {255, 255, 255}},
        {"solid", {255, 0, 0}, Fill::Solid, {255, 0, 0}},
        {"dimmer", {0, 0, 0}, Fill::Dimmer, {33, 33, 33}},
        {"opaque black", {0, 0, 0}, Blend::Opaque, {0, 0, 0}},
        {"negative is clear", {0, 0, 0}, -3, {100, 100, 100}},
    };
    for (const Case& test : cases) {
        ASSERT_TRUE(ms_pHost->BeginFrame(host::Drawing::Pixels));
        CXRender2D::FillScreen({100, 100, 100}, Fill::Solid);
        CXRender2D::DrawRect(
            100, 100, 40, 40,
            {static_cast<float>(test.rgb[0]), static_cast<float>(test.rgb[1]), static_cast<float>(test.rgb[2])},
            test.type);
        ExpectNear(Read(120, 120), test.wanted, test.name);
        ExpectNear(ReadBack(90, 90), {100, 100, 100}, std::string(test.name) + " stays inside");
    }
}

TEST_F(RenderReadbackTest, FilledRectanglesCoverWhateverWasBlendedBefore) {
    DrawQuarter(0, Blend::Additive);
    CXRender2D::DrawRect(100, 100, 20, 40, {0, 0, 0}, Blend::Opaque);  // still under the additive function
    CXRender2D::FillRect(120, 100, 20, 40, {0, 0, 0}, Blend::Opaque);
    ms_pHost->EndFrame();
    ExpectNear(ReadBack(110, 120), {255, 100, 100}, "a plain rectangle adds its black");
    ExpectNear(ReadBack(130, 120), {0, 0, 0}, "a filled one covers");
}

TEST_F(RenderReadbackTest, LinesLeaveNoPixels) {
    CXRender2D::DrawLine(0, 0, 480, 320, {255, 255, 255}, Blend::Additive);
    CXRender2D::DrawRectLine(100, 100, 40, 40, {255, 255, 255}, Blend::Normal);
    CXRender2D::DrawPoint(240, 160, {255, 255, 255}, Blend::Additive);
    ms_pHost->EndFrame();
    for (const auto& [x, y] : {std::pair{240.5f, 160.5f}, {100.5f, 120.5f}, {120.5f, 100.5f}})
        ExpectNear(ReadBack(x, y), {100, 100, 100}, "line");
}

// A one-part frame that shows the upper half of the picture, red on the left and green on the right.
_tVXSPRITE MakeOnePartSprite(_MyBitmap& bitmap, int rotation) {
    _tVXSPRITE sprite;
    sprite.name = "test";
    sprite.bitmap = &bitmap;
    sprite.drawable = true;
    _tVXSPRITEPART part{.x0 = 0, .y0 = 0, .x1 = 16, .y1 = 8, .rotation = rotation};
    sprite.motions.push_back({.ticksPerFrame = 1, .frames = {{.parts = {part}}}});
    return sprite;
}

TEST_F(RenderReadbackTest, MirroredPartIsReflectedAboutThePosition) {
    _tVXSPRITE sprite = MakeOnePartSprite(ms_bitmap, 0);
    // Scaled by 5 the part is 80 x 40 units: mirrored, it spans x 120 to 200 with the red half on the right.
    CXRender2D::DrawSpriteSDF(&sprite, {200, 100, 600}, {}, {5, 5, 1}, {.mirror = true});
    ms_pHost->EndFrame();
    ExpectNear(ReadBack(185, 120), {255, 0, 0}, "red on the right");
    ExpectNear(ReadBack(135, 120), {0, 255, 0}, "green on the left");
    ExpectNear(ReadBack(215, 120), {100, 100, 100}, "nothing right of the position");
    ExpectNear(ReadBack(110, 120), {100, 100, 100}, "nothing beyond the width");
}

TEST_F(RenderReadbackTest, PartBlendCodesCarryTheTypeOnUntilOneNamesAnother) {
    // Three red parts side by side, 40 units square: a fifth opaque, then a code that names no type, then the code
    // that stands for the plain type.
    _tVXSPRITE sprite;
    sprite.name = "test";
    sprite.bitmap = &ms_bitmap;
    sprite.drawable = true;
    _tVXSPRITEFRAME frame;
    for (const auto& [offset, code] : {std::pair{0, 2003}, {10, 12}, {20, 10000}})
        frame.parts.push_back({.x0 = 0, .y0 = 0, .x1 = 8, .y1 = 8, .offsetX = offset, .blendCode = code});
    sprite.motions.push_back({.ticksPerFrame = 1, .frames = {frame}});

    CXRender2D::DrawSpriteSDF(&sprite, {100, 100, 600}, {}, {5, 5, 1}, {});
    ms_pHost->EndFrame();
    ExpectNear(ReadBack(120, 120), {51 + 80, 80, 80}, "a fifth opaque");
    ExpectNear(ReadBack(170, 120), {51 + 80, 80, 80}, "kept from the part before");
    ExpectNear(ReadBack(220, 120), {255, 0, 0}, "plain again");

    // The description's additive override outweighs every part's own code.
    ASSERT_TRUE(ms_pHost->BeginFrame(host::Drawing::Pixels));
    CXRender2D::FillScreen({100, 100, 100}, Fill::Solid);
    CXRender2D::DrawSpriteSDF(&sprite, {100, 100, 600}, {}, {5, 5, 1}, {.blendOverride = Blend::Additive});
    ms_pHost->EndFrame();
    for (const float x : {120.0f, 170.0f, 220.0f}) ExpectNear(ReadBack(x, 120), {255, 100, 100}, "added");
}

TEST_F(RenderReadbackTest, PictureCutBeyondItsEdgeIsStretchedFromTheEdge) {
    // Asked for twice its width, the picture's upper half is still spread over the whole 160 units: red then green.
    CXRender2D::DrawSprite(&ms_bitmap, 100, 100, 160, 40, 0, 0, 32, 8);
    ms_pHost->EndFrame();
    ExpectNear(ReadBack(150, 120), {255, 0, 0}, "red to the middle");
    ExpectNear(ReadBack(200, 120), {0, 255, 0}, "green from the middle");
}

TEST_F(RenderReadbackTest, TurnedPartSwingsItsCentreAboutThePosition) {
    _tVXSPRITE sprite = MakeOnePartSprite(ms_bitmap, 90);
    // Unturned, the 80 x 40 part would span (200, 100) to (280, 140), centred at (240, 120). A quarter turn swings
    // that centre about the position to (180, 140) and stands the part upright, 160 to 200 across: red above,
    // green below.
    CXRender2D::DrawSpriteSDF(&sprite, {200, 100, 600}, {}, {5, 5, 1}, {});
    ms_pHost->EndFrame();
    ExpectNear(ReadBack(180, 120), {255, 0, 0}, "red above the centre");
    ExpectNear(ReadBack(180, 160), {0, 255, 0}, "green below the centre");
    ExpectNear(ReadBack(240, 120), {100, 100, 100}, "nothing where the unturned part was");
    ExpectNear(ReadBack(220, 140), {100, 100, 100}, "nothing right of the position");

    // Mirrored as well, the same picture is reflected about x 200.
    ASSERT_TRUE(ms_pHost->BeginFrame(host::Drawing::Pixels));
    CXRender2D::FillScreen({100, 100, 100}, Fill::Solid);
    CXRender2D::DrawSpriteSDF(&sprite, {200, 100, 600}, {}, {5, 5, 1}, {.mirror = true});
    ms_pHost->EndFrame();
    ExpectNear(ReadBack(220, 120), {255, 0, 0}, "mirrored red above");
    ExpectNear(ReadBack(220, 160), {0, 255, 0}, "mirrored green below");
    ExpectNear(ReadBack(180, 140), {100, 100, 100}, "nothing on the unmirrored side");
}

}  // namespace
