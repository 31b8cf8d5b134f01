#include <gtest/gtest.h>

#include "battle/names/create_ids.h"
#include "battle/objects/model/model.h"
#include "battle/objects/scenery/camera.h"
#include "battle/objects/spawn.h"
#include "battle/rules/game_manager.h"
#include "frame/render/render_mode.h"
#include "playtest/driver.h"

namespace {

// The counters that run while a model lies dead count its first tick as 1, so each waits its full length.
class ModelCountersTest : public testing::Test {
protected:
    ModelCountersTest() {
        m_driver.OpenBattle(2, 5);
        m_driver.Until([] { return CXRenderMode::Get().m_pCamera != nullptr; });
    }

    static CXModel& MakeFallen(int createID) {
        CXModel& model = *Spawn<CXModel>(createID, {900, c_fGroundY, 400});
        model.m_fHP = 0;
        return model;
    }

    Driver m_driver;
};

TEST_F(ModelCountersTest, FallenColossusWinsTheStageFiftyTicksAfterItsFirstDeadTick) {
    CXModel& colossus = MakeFallen(Boss::Colossus);
    const GameEnd& end = CXGameManager::Get().m_iGameEnd;
    for (int tick = 0; tick < 50; ++tick) colossus.OnMoveScriptOnly();
    EXPECT_EQ(end, GameEnd::Running);
    colossus.OnMoveScriptOnly();
    EXPECT_EQ(end, GameEnd::Won);
}

TEST_F(ModelCountersTest, BodyWhoseDeathNeverEndsFadesAfterTwoHundredTicks) {
    CXModel& walker = MakeFallen(Zombie::Walker);
    // Frozen, so that only the linger counter can start the fade.
    walker.m_bMotionLock = true;
    walker.m_iTick = 1000;
    const auto lie = [&walker](int ticks) {
        for (int tick = 0; tick < ticks; ++tick) {
            walker.OnTransform();
            walker.OnTickProc();
        }
    };
    lie(200);
    EXPECT_EQ(walker.m_iReleaseTick, 0);
    lie(1);
    EXPECT_EQ(walker.m_iReleaseTick, 1200);
}

}  // namespace
