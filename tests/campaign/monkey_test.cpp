// Random touches, two fingers, backgrounding and purchase reports, from every kind of save, find nothing broken.
#include <gtest/gtest.h>

#include "playtest/campaign/monkey.h"
#include "playtest/driver.h"

namespace {

constexpr long c_iFrames = 12'000;

TEST(MonkeyTest, RandomPlayFromEveryKindOfSaveFindsNoFault) {
    for (const long seed : {1, 2}) {
        const MonkeyReport report = RunMonkey({.seed = seed}, c_iFrames);
        EXPECT_FALSE(report.fault) << "seed " << seed << ", " << GetName(report.save) << " save, frame " << report.frame
                                   << ": " << report.fault.value_or("");
        EXPECT_GE(report.frames, c_iFrames);
    }
}

}  // namespace
