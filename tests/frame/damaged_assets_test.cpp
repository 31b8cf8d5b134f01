// Damaged sprite files and pictures are refused or read within their bounds, and what is read draws safely.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "frame/render/render_2d.h"
#include "frame/sprite/texture_loader.h"
#include "host/headless.h"
#include "playtest/driver.h"
#include "playtest/temp_dir.h"

namespace {

// A file that cannot be read comes back as an empty vector, which the tests assert against before
// using it.
std::vector<std::uint8_t> ReadAsset(const std::string& name) {
    return host::ReadFile(GetBuiltAssetDir() + "/" + name).value_or(std::vector<std::uint8_t>{});
}

// Makes one to eight small edits: a byte overwritten, one bit flipped, a byte removed or a 0xff
// put in. Removing and inserting shift all that follows, so later fields are read from the wrong
// place. The loop stops on an empty vector, where the modulo would divide by zero.
void Damage(std::vector<std::uint8_t>& bytes, std::mt19937& random) {
    const int damage = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < damage && !bytes.empty(); ++i) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 4) {
        case 0: bytes[at] = static_cast<std::uint8_t>(random()); break;
        case 1: bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8)); break;
        case 2: bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at)); break;
        default: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), 0xff); break;
        }
    }
    // About one file in six is also cut to a length from zero to its full size. The added one
    // makes the full size possible and keeps the divisor above zero.
    if (random() % 6 == 0) bytes.resize(random() % (bytes.size() + 1));
}

// Every frame of every motion, drawn as quads without GL, mirrored and not.
void DrawEveryFrame(const _tVXSPRITE& sprite) {
    // Both loops run one step past each end, so motions and frames that do not exist are drawn as
    // well.
    for (int motion = -1; motion <= sprite.GetMotionCount(); ++motion) {
        for (int frame = -1; frame <= sprite.GetFrameCount(motion); ++frame) {
            for (const bool mirror : {false, true}) {
                CXRender2D::DrawSpriteSDF(&sprite, {240, 160, 600}, {10, 20, 30}, {1.5f, 0.5f, 1},
                                          {.motion = motion, .frame = frame, .mirror = mirror, .project = true});
            }
        }
    }
}

TEST(DamagedAssetsTest, DamagedSpriteFilesAreRefusedOrReadWithinBounds) {
    const std::vector<std::uint8_t> good = ReadAsset("player_002_02.sdf");
    ASSERT_FALSE(good.empty()) << "the baked soldier is missing";
    host::Headless host({});
    // The picture is loaded undamaged and shared by all trials, so that only the sprite data
    // varies.
    _MyBitmap bitmap{.texture = host::LoadTexture(GetBuiltAssetDir() + "/player_002_02.png")};
    ASSERT_TRUE(bitmap.texture);
    bitmap.width = static_cast<float>(bitmap.texture->width);
    bitmap.height = static_cast<float>(bitmap.texture->height);
    // One frame stays open over all the trials, and EndFrame closes it after the last.
    ASSERT_TRUE(host.BeginFrame(host::Drawing::Quads));

    _tVXSPRITE sprite;
    ASSERT_TRUE(CXTextureLoader::ParseSprite(good, sprite));
    const int goodMotions = sprite.GetMotionCount();
    EXPECT_GT(goodMotions, 40);

    // The fixed seed gives the same damage on each run, so a trial number in a failure can be
    // played again.
    std::mt19937 random(1229);
    int refused = 0;
    for (int trial = 0; trial < 4000; ++trial) {
        std::vector<std::uint8_t> bytes = good;
        Damage(bytes, random);
        _tVXSPRITE damaged;
        damaged.bitmap = &bitmap;
        if (!CXTextureLoader::ParseSprite(bytes, damaged)) {
            ++refused;
            ASSERT_EQ(damaged.GetMotionCount(), 0) << "a refused file keeps nothing, trial " << trial;
            continue;
        }
        DrawEveryFrame(damaged);
    }
    host.EndFrame();
    // Both outcomes must occur: with no refusals the damage would be too mild, and with nothing
    // but refusals DrawEveryFrame would never run.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 4000) << "damage inside the parts' numbers still reads";
}

TEST(DamagedAssetsTest, DamagedPicturesAreRefusedOrDecodedWhole) {
    const std::vector<std::uint8_t> good = ReadAsset("button_next.png");
    ASSERT_FALSE(good.empty());
    const TempDir folder;
    // Each trial overwrites this one file, since LoadTexture reads from a path.
    const std::string path = folder / "picture.png";
    host::Headless host({});

    std::mt19937 random(8);
    int decoded = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        std::vector<std::uint8_t> bytes = good;
        Damage(bytes, random);
        ASSERT_TRUE(host::ReplaceFile(path, bytes));
        // A refused picture is a valid outcome and is passed over. One that decodes must have a
        // size from 1 to the limit of 2048 given here, even if the damage struck the numbers that
        // hold it.
        if (const auto texture = host::LoadTexture(path, 2048)) {
            ++decoded;
            EXPECT_GT(texture->width, 0);
            EXPECT_LE(texture->width, 2048);
            EXPECT_GT(texture->height, 0);
            EXPECT_LE(texture->height, 2048);
        }
    }
    EXPECT_GT(decoded, 0);
}

}  // namespace
