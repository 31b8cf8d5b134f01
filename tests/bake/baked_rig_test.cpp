// Bakes a small rig and reads it back through the game's own loader and sprite drawing: the joints stand where the
// poses put them, and mirrored sprites reflect them about the origin.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "frame/render/render_2d.h"
#include "frame/sprite/texture_loader.h"
#include "host/headless.h"
#include "playtest/temp_dir.h"

namespace {

constexpr int c_iPixelsPerUnit = 2;
constexpr PVRTVec2 c_vOrigin = {240, 200};

struct Marker {
    std::uint8_t r, g, b;
};
constexpr Marker c_elbow = {0, 255, 0};
constexpr Marker c_tip = {255, 0, 0};

// The centre of the pixels of a marker's colour, in design units from the origin; none when nothing shows it.
std::optional<PVRTVec2> FindMarker(const host::Image& image, Marker marker) {
    double x = 0, y = 0;
    int count = 0;
    for (int py = 0; py < image.height; ++py) {
        for (int px = 0; px < image.width; ++px) {
            const std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>((py * image.width + px) * 4)];
            const auto near = [](int seen, int wanted) { return std::abs(seen - wanted) < 40; };
            if (!near(pixel[0], marker.r) || !near(pixel[1], marker.g) || !near(pixel[2], marker.b)) continue;
            x += px + 0.5, y += py + 0.5, ++count;
        }
    }
    if (count == 0) return std::nullopt;
    return PVRTVec2{static_cast<float>(x / count / c_iPixelsPerUnit) - c_vOrigin.x,
                    static_cast<float>(y / count / c_iPixelsPerUnit) - c_vOrigin.y};
}

class BakedRigTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string command =
            std::string(BAKE_PROGRAM) + " --root " + FIXTURE_DIR + " --assets " + ms_assets.Path() + " > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        ms_pHost = std::make_unique<host::Headless>(host::Settings{.assetDir = ms_assets.Path()});
        ms_sprite.name = "probe";
        ms_sprite.bitmap = CXTextureLoader::OnPNG("probe");
        ASSERT_TRUE(ms_sprite.bitmap);
        ASSERT_TRUE(CXTextureLoader::On2D("probe", ms_sprite));
    }
    static void TearDownTestSuite() {
        CXTextureLoader::Release();
        ms_pHost.reset();
    }

    static host::Image Draw(int motion, bool mirror) {
        if (!ms_pHost->BeginFrame(host::Drawing::Pixels)) return {};
        CXRender2D::DrawSpriteSDF(&ms_sprite, {c_vOrigin.x, c_vOrigin.y, 600}, {}, {1, 1, 1},
                                  {.motion = motion, .mirror = mirror});
        ms_pHost->EndFrame();
        return ms_pHost->ReadPixels();
    }

    static inline TempDir ms_assets;
    static inline std::unique_ptr<host::Headless> ms_pHost;
    static inline _tVXSPRITE ms_sprite;
};

TEST_F(BakedRigTest, JointsStandWherePosesPutThem) {
    if (Draw(0, false).rgba.empty()) GTEST_SKIP() << "no OpenGL ES 2 here";
    // The shoulder is 20 above the origin, the elbow 20 further right, the tip 20 beyond that. Angles turn
    // clockwise on the screen, and a child turns with its parent.
    struct Case {
        int motion;
        const char* pose;
        PVRTVec2 elbow, tip;
    };
    const Case cases[] = {
        {0, "at rest", {20, -20}, {40, -20}},
        {1, "arm:-90", {0, -40}, {0, -60}},
        {2, "arm:45", {14.14f, -5.86f}, {28.28f, 8.28f}},
        {3, "fore:-90", {20, -20}, {20, -40}},
        {4, "arm:-90 fore:-90", {0, -40}, {-20, -40}},
    };
    for (const Case& test : cases) {
        for (const bool mirror : {false, true}) {
            const host::Image image = Draw(test.motion, mirror);
            const float sign = mirror ? -1.0f : 1.0f;
            for (const auto& [marker, wanted, name] :
                 {std::tuple{c_elbow, test.elbow, "elbow"}, std::tuple{c_tip, test.tip, "tip"}}) {
                const auto seen = FindMarker(image, marker);
                ASSERT_TRUE(seen) << test.pose << ": no " << name;
                EXPECT_NEAR(seen->x, sign * wanted.x, 1) << test.pose << (mirror ? ", mirrored: " : ": ") << name;
                EXPECT_NEAR(seen->y, wanted.y, 1) << test.pose << (mirror ? ", mirrored: " : ": ") << name;
            }
        }
    }
}

}  // namespace
