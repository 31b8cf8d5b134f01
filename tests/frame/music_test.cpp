// The player's sound switches hold, whatever volumes the game's callers set.
#include <gtest/gtest.h>

#include <limits>

#include "frame/audio/music.h"
#include "frame/save/save_files.h"
#include "host/headless.h"
#include "playtest/driver.h"

namespace {

TEST(MusicTest, EffectsSwitchedOffStaySilentWhoeverSetsTheVolume) {
    Driver driver;
    ASSERT_TRUE(driver.UntilView(ViewID::Title));
    host::Record& record = host::GetRecord();

    CXFileOptionSystems::Record().effects = 0;
    CXFileOptionSystems::SetDatas();
    const int heard = record.effectsHeard;
    CXMusic::SetWave("hit01", 1);  // plays, then resets the volume as callers do
    CXMusic::SetVolumeFx(1);
    CXMusic::SetWave("hit02");
    EXPECT_EQ(record.effectsHeard, heard);
    EXPECT_EQ(record.effectVolume, 0);

    CXFileOptionSystems::Record().effects = 1;
    CXFileOptionSystems::SetDatas();
    CXMusic::SetWave("hit01");
    EXPECT_EQ(record.effectsHeard, heard + 1);
}

TEST(MusicTest, VolumesAreHeldBetweenSilenceAndFull) {
    Driver driver;
    ASSERT_TRUE(driver.UntilView(ViewID::Title));
    host::Record& record = host::GetRecord();
    struct Case {
        float asked, held;
    };
    const Case cases[] = {{0.5f, 0.5f},
                          {3, 1},
                          {-2, 0},
                          {std::numeric_limits<float>::infinity(), 1},
                          {-std::numeric_limits<float>::infinity(), 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& test : cases) {
        CXMusic::SetVolumeMusic(test.asked);
        EXPECT_EQ(record.musicVolume, test.held) << test.asked;
        CXMusic::SetVolumeFx(test.asked);
        EXPECT_EQ(record.effectVolume, test.held) << test.asked;
    }
}

}  // namespace
