// The timetables that open the story stages: units placed on their battle frame, some of them holding their place.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/battle_hand.h"
#include "battle/screen/view_battle_manager.h"
#include "frame/app/game_state.h"

namespace {

using namespace battle_test;

int BattleFrame() {
    return CXViewBattleManager::Get().m_iFrame;
}

// The first of a kind that was placed at the spot, wherever it stands now.
const CXModel* FindPlaced(int group, int createID, const std::vector<const CXModel*>& before) {
    for (const CXModel* model : Find(group, createID)) {
        if (std::ranges::find(before, model) == before.end()) return model;
    }
    return nullptr;
}

std::vector<const CXModel*> Snapshot(int group, int createID) {
    const auto found = Find(group, createID);
    return {found.begin(), found.end()};
}

class StageScriptTest : public testing::Test {
protected:
    StageScriptTest() {
        SkipReviewPrompt();
        Slot().highestStage[0] = 2;
        WriteSave();
    }

    // Runs up to and including the given battle frame.
    void StepThrough(int frame) {
        ASSERT_TRUE(m_driver.Until([&] { return BattleFrame() > frame; }));
    }

    Driver m_driver;
};

TEST_F(StageScriptTest, RecordsRunOnTheirFrameAndHeldUnitsKeepTheirPlace) {
    // Stage 1-2 opens with a walker at (1100, 416) that holds its place, and at frame 70 sends two free ones at once.
    m_driver.OpenBattle(0, 1);
    StepThrough(0);
    EXPECT_TRUE(Find(Group::Enemy, Zombie::Walker).empty());
    StepThrough(1);
    const auto walkers = Find(Group::Enemy, Zombie::Walker);
    ASSERT_EQ(walkers.size(), 1u);
    const CXModel& held = *walkers.front();
    EXPECT_EQ(held.m_vPos.x, 1100);
    EXPECT_EQ(held.m_vPos.z, 416);
    EXPECT_TRUE(held.IsMirrored()) << "the enemy faces the player";
    EXPECT_TRUE(held.m_bHeroUpgrade);

    StepThrough(69);
    const auto before = Snapshot(Group::Enemy, Zombie::Walker);
    StepThrough(70);
    const CXModel* first = FindPlaced(Group::Enemy, Zombie::Walker, before);
    ASSERT_TRUE(first);
    EXPECT_EQ(Find(Group::Enemy, Zombie::Walker).size(), before.size() + 2) << "both records of the frame";
    const PVRTVec3 start = first->m_vPos;
    m_driver.Step(60);
    EXPECT_EQ(held.m_vPos.x, 1100);
    EXPECT_LT(first->m_vPos.x, start.x) << "a free unit walks on the player";
}

TEST_F(StageScriptTest, ArenaOnAStageWithATimetablePlacesNothingByIt) {
    // Stage 1-3 would open with two gunmen and a police officer on the player's side.
    m_driver.OpenBattle(0, 2, GameMode::Arena);
    m_driver.Step(20);
    EXPECT_TRUE(Find(Group::Player, Unit::Gunman).empty());
    EXPECT_TRUE(Find(Group::Player, Unit::Police).empty());
}

}  // namespace
