// The campaign player reaches the ending by touches alone, no faster than a finger.
#include <gtest/gtest.h>

#include <sstream>

#include "playtest/campaign/campaign.h"
#include "playtest/campaign/hand.h"
#include "playtest/campaign/save_fixtures.h"
#include "playtest/driver.h"
#include "playtest/temp_dir.h"

namespace {

// From everything done and bought, the last stage, the ending and the title follow. The whole campaign from an empty
// folder is played by `playtest campaign`, which is too long for the tests.
TEST(CampaignTest, FromTheLastStageTheEndingIsReachedByTouches) {
    TempDir folder;
    WriteSaveFixture(SaveFixture::Finished, folder.Path(), 0);
    Driver driver({.saveDir = folder.Path(), .seed = 3});
    std::ostringstream log;
    const CampaignResult result =
        PlayCampaign(driver, {.difficulty = Difficulty::Easy, .seed = 3, .maxBattles = 6}, log);

    EXPECT_TRUE(result.finished) << log.str();
    EXPECT_GE(result.battles, 1);
    EXPECT_EQ(result.battles - result.losses, 1) << "one victory on the last stage ends the game";
    EXPECT_LE(result.touches * Hand::c_iFramesBetweenTouches, result.frames) << "more than five touches a second";
}

}  // namespace
