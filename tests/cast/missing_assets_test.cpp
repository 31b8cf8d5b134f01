// The game plays on without a missing picture, frame or sound; what the headless host notes is what lets a check fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/names/create_ids.h"
#include "battle/names/motions.h"
#include "battle/objects/model/model.h"
#include "battle/objects/spawn.h"
#include "frame/audio/music.h"
#include "frame/sprite/missing_frames.h"
#include "host/headless.h"
#include "playtest/driver.h"

namespace {

class MissingAssets : public testing::Test {
protected:
    // A battle has to be open before a test spawns a model or steps the driver.
    MissingAssets() { m_driver.OpenBattle(0, 1); }

    Driver m_driver;
};

TEST_F(MissingAssets, DrawsOfAMotionThatASheetLacksAreCounted) {
    CXModel* soldier = Spawn<CXModel>(Unit::Soldier, {300, c_fGroundY, 400});
    ASSERT_NE(soldier->m_pSprite, nullptr) << "the soldier is drawn";
    // With the animation off, the model should stay on frame 0, the frame in the key checked
    // below.
    soldier->m_bAnimated = false;
    soldier->SetMotion(Motion::AirAttack6);
    m_driver.Step(2);
    // Two steps should note the gap twice. The extra parentheses keep the macro from splitting its
    // argument at the commas inside the braces.
    EXPECT_GE((g_missingFrames[{"player_002_02", Motion::AirAttack6, 0}]), 2) << "once a frame";
}

TEST_F(MissingAssets, SoundsThatArePlayedButMissingAreNoted) {
    const auto isNoted = [] {
        return std::ranges::any_of(host::GetRecord().missingFiles,
                                   [](const std::string& file) { return file.starts_with("no_such_sound"); });
    };
    // Must be false beforehand, or the check after SetWave would prove nothing.
    EXPECT_FALSE(isNoted());
    CXMusic::SetWave("no_such_sound");
    EXPECT_TRUE(isNoted());
}

}  // namespace
