// The battle's tutorials and scenes, played by touches alone on the baked pictures, whose motion lengths time the
// scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "battle/battle_hand.h"
#include "battle/names/create_ids.h"
#include "battle/objects/building/building.h"
#include "battle/objects/scenery/camera.h"
#include "battle/rules/build_manager.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/render/render_mode.h"
#include "frame/save/save_files.h"
#include "playtest/driver.h"

namespace {

using namespace battle_test;

CXRenderUIScript& Script() {
    return CXRenderUIScript::Get();
}

// Compares the position exactly, so the site must be computed just as the game does it. Null when
// no building of this kind stands there.
const CXBuilding* FindBuildingAt(int createID, PVRTVec3 site) {
    for (const CXBuilding* building : OwnBuildings(createID)) {
        if (building->m_vPos == site) return building;
    }
    return nullptr;
}

// Counts on both sides, as a scene may use actors of either. Models already marked for deletion
// are left out, although they are still in the lists.
int CountModels(const std::function<bool(const CXModel&)>& which) {
    int count = 0;
    for (const int group : {Group::Player, Group::Enemy}) {
        for (const CXModel* model : CXObjManager::Models(group)) count += !model->IsDelete() && which(*model);
    }
    return count;
}

int CountSceneActors() {
    return CountModels([](const CXModel& model) { return model.m_bSceneObject; });
}

class TutorialTest : public testing::Test {
protected:
    // Taps every highlight once it waits, and checks what the step did right after its tap. Answers the steps tapped.
    std::vector<int> PlayToTheEnd(const std::map<int, std::function<void()>>& afterStep = {}) {
        std::vector<int> steps;
        // Also true once the script has ended. Otherwise the wait after the last step would run to
        // its limit; the loop then checks which of the two it was.
        const auto isDue = [] { return !Script().m_bActive || Script().GetAwaitedTap(); };
        while (m_driver.Until(isDue) && Script().m_bActive) {
            // Read before the tap, because the tap may move the script on to its next step.
            const int step = Script().GetStep();
            steps.push_back(step);
            m_driver.Tap(*Script().GetAwaitedTap());
            if (afterStep.contains(step)) afterStep.at(step)();
            // Stops a script that never ends, after 21 taps. The list of steps then differs from
            // the expected one and the test fails.
            if (steps.size() > 20) break;
        }
        return steps;
    }

    // Writes the mark to the file, so it must be called before the battle that should find it is
    // opened.
    static void MarkSeen(int doneWord) {
        CXFileTutorialSystems::CurSlot().done[doneWord] = 1;
        CXFileTutorialSystems::Write();
    }

    static bool IsMarked(int doneWord) {
        // Reads the file again, so a mark set only in memory does not count. This replaces the
        // tutorial record held in memory.
        CXFileTutorialSystems::Read();
        return CXFileTutorialSystems::CurSlot().done[doneWord] != 0;
    }

    Driver m_driver;
};

TEST_F(TutorialTest, FirstBattleTeachesEachStepThenLetsTheBattleBegin) {
    m_driver.OpenBattle(0, 0);
    ASSERT_TRUE(Script().m_bActive);
    // A reference to the live counter, so the checks below see the food of their own moment. A
    // copy would stay at the opening amount.
    int& food = CXBuildManagerinGame::Get().m_food[Side::Player].current;
    int foodBefore = 0;
    // Depends on the build range and so is computed after the battle has opened. A range of 2
    // would give x = 76 + 256 = 332.
    const PVRTVec3 firstPlot = {76.0f + 128 * Hud().m_iBuildRange, c_fGroundY, 279};

    const std::map<int, std::function<void()>> checks = {
        {0, [] { EXPECT_EQ(Hud().m_pSelectBuilding.Get(), OwnBase()); }},
        {1,
         [] {
             ASSERT_EQ(OwnBase()->m_vQueue.size(), 1u);
             EXPECT_EQ(OwnBase()->m_vQueue.front()->m_iCreateID, Unit::Fighter);
         }},
        {2, [] { EXPECT_FALSE(Hud().m_pSelectBuilding); }},
        {3,
         [&] {
             EXPECT_FALSE(OwnBuildings(Ghost::SupplyDepot).empty());
             // Kept for the next two steps: step 4 expects the same amount, step 5 more, once the
             // crate is collected.
             foodBefore = food;
         }},
        {4,
         [&] {
             const CXBuilding* depot = FindBuildingAt(Building::SupplyDepot, firstPlot);
             ASSERT_TRUE(depot);
             EXPECT_EQ(depot->m_fMaxHP, 50);
             EXPECT_EQ(Hud().m_pSelectBuilding.Get(), depot);
             EXPECT_TRUE(OwnBuildings(Ghost::SupplyDepot).empty());
             EXPECT_EQ(food, foodBefore) << "the lesson's depot is free";
         }},
        {5,
         [&] {
             const CXBuilding* depot = FindBuildingAt(Building::SupplyDepot, firstPlot);
             ASSERT_TRUE(depot);
             // The depot has 50 hit points at most when placed and 150 by this step, which shows
             // that it was finished in between.
             EXPECT_EQ(depot->m_fMaxHP, 150);
             EXPECT_FALSE(depot->m_pSupplyCrate) << "the first crate is collected";
             EXPECT_GT(food, foodBefore);
         }},
        {6, [] { EXPECT_EQ(Script().m_vFocus.x, 1500); }},
        {7, [] { EXPECT_GT(Hud().m_iReadyGo, 0); }},
    };
    const auto readyGoBefore = [] { EXPECT_EQ(Hud().m_iReadyGo, 0) << "the banner waits for the last step"; };
    std::map<int, std::function<void()>> all = checks;
    // Adds the banner check to steps 0 to 6. Step 7 is left out because its own check expects the
    // banner to have started.
    for (int step = 0; step < 7; ++step) {
        // The wrapper holds its own copy of the step's check. If an ASSERT fails inside it, only
        // that check returns and the banner is still looked at.
        all[step] = [check = checks.at(step), readyGoBefore] {
            check();
            readyGoBefore();
        };
    }

    EXPECT_EQ(PlayToTheEnd(all), (std::vector{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(Script().m_bActive);
    EXPECT_TRUE(IsMarked(0));
    EXPECT_TRUE(m_driver.Until([] { return Find(Group::Player, Unit::Fighter).size() == 1; }))
        << "the unit of step 1 comes out once the battle runs";
}

TEST_F(TutorialTest, BaseUpgradeLessonBuildsUpgradesAndCallsAHero) {
    m_driver.OpenBattle(1, 2);
    ASSERT_TRUE(Script().m_bActive);
    // Here a copy is wanted: the amount at the start is compared with the one after the last step.
    const int food = CXBuildManagerinGame::Get().m_food[Side::Player].current;

    // Steps without an entry are still tapped and listed, but nothing is checked after them.
    const std::map<int, std::function<void()>> checks = {
        {1, [] { ASSERT_EQ(OwnBuildings(Building::Barracks).size(), 1u); }},
        {4,
         [] {
             const auto factories = OwnBuildings(Building::Factory);
             ASSERT_EQ(factories.size(), 1u);
             // The Barracks and the Factory must take different plots, told apart by their depth:
             // 279 and 553.
             EXPECT_EQ(factories[0]->m_vPos.z, 553);
             EXPECT_EQ(OwnBuildings(Building::Barracks)[0]->m_vPos.z, 279);
         }},
        {5, [] { EXPECT_EQ(Hud().m_pSelectBuilding.Get(), OwnBase()); }},
        {6, [] { EXPECT_EQ(OwnBase()->m_eUpgrade, BaseUpgrade::UnderWay); }},
    };
    EXPECT_EQ(PlayToTheEnd(checks), (std::vector{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_FALSE(Script().m_bActive);
    EXPECT_TRUE(IsMarked(9));
    EXPECT_EQ(OwnBase()->m_eUpgrade, BaseUpgrade::Done);
    EXPECT_EQ(CXBuildManagerinGame::Get().m_food[Side::Player].current, food) << "the whole lesson is free";
    EXPECT_TRUE(m_driver.Until([] { return !Find(Group::Player, Hero::Sword).empty(); }, 600))
        << "the hero of the last step comes out";
}

// The hero scenes fade out after their last record, and their tick runs on meanwhile.
constexpr int c_iFadeFrames = 15;

// One scene and what to expect of it. The lastTick leaves out the fade, which is added only for
// scenes that have a mark.
struct SceneCase {
    int area, mini;
    int lastTick;
    int doneWord;        // -1 when the scene is never marked.
    int castTick, cast;  // how many actors stand at that tick
};

// Scene 12 starts with a block of thirty zombies. In scene 13 a hero's blow fells eight zombies, and thirty more ring
// him.
constexpr SceneCase c_scenes[] = {
    {.area = 0, .mini = 5, .lastTick = 180, .doneWord = 10, .castTick = 2, .cast = 30},
    {.area = 1, .mini = 1, .lastTick = 400, .doneWord = 11, .castTick = 190, .cast = 31},
    {.area = 5, .mini = 4, .lastTick = 200, .doneWord = -1, .castTick = 100, .cast = 0},
};

TEST_F(TutorialTest, ScenesPlayToTheirEndByThemselvesAndClearTheirCast) {
    for (const SceneCase& scene : c_scenes) {
        SCOPED_TRACE(testing::Message() << "area " << scene.area << " stage " << scene.mini);
        m_driver.OpenBattle(scene.area, scene.mini);
        ASSERT_TRUE(Script().m_bActive);
        // The cast is counted partway through, since a scene's actors come and go. A castTick must
        // therefore lie where the number is steady.
        ASSERT_TRUE(m_driver.Until([&] { return Script().m_iTick >= scene.castTick; }));
        EXPECT_EQ(CountSceneActors(), scene.cast);
        int lastTick = 0;
        ASSERT_TRUE(m_driver.Until([&] {
            // Keeps the highest tick seen while waiting, so the result does not depend on what the
            // tick holds once the script is inactive.
            lastTick = std::max(lastTick, Script().m_iTick);
            return !Script().m_bActive;
        }));
        // The first scene must reach 180 + 15 = 195 and the second 415. The third has no mark and
        // must stop at 200.
        EXPECT_EQ(lastTick, scene.lastTick + (scene.doneWord < 0 ? 0 : c_iFadeFrames));
        EXPECT_EQ(CountSceneActors(), 0);
        // The checks below hold for the marked scenes only, and -1 would not be a valid index for
        // IsMarked.
        if (scene.doneWord < 0) continue;
        EXPECT_TRUE(std::ranges::all_of(CXObjManager::Objects(Group::WorldFx), [](const CXObj* effect) {
            return effect->m_iCreateID == Fx::Reflection;
        })) << "only the buildings' reflections outlast a scene";
        EXPECT_TRUE(IsMarked(scene.doneWord));
        // The camera has to be back at its place beside the base, wherever the scene took it.
        EXPECT_EQ(CXRenderMode::Get().m_pCamera->m_vPos.x, OwnBase()->m_vPos.x + 128);
    }
}

TEST_F(TutorialTest, HeroScenesSeenBeforeEndEarlyOnATapAlongTheBottom) {
    // Only the first two scenes have a mark. The third one's -1 would make MarkSeen write outside
    // the array.
    for (const SceneCase& scene : std::span(c_scenes).first(2)) {
        SCOPED_TRACE(testing::Message() << "area " << scene.area << " stage " << scene.mini);
        MarkSeen(scene.doneWord);
        m_driver.OpenBattle(scene.area, scene.mini);
        const PVRTVec2 skip = CXRenderUIScript::c_skipArea.Centre();

        // Taps early on purpose, then lets the scene run to tick 30 to see that this tap was not
        // remembered.
        ASSERT_TRUE(m_driver.Until([] { return Script().m_iTick >= 5; }));
        m_driver.Tap(skip);
        ASSERT_TRUE(m_driver.Until([] { return Script().m_iTick >= 30; }));
        ASSERT_TRUE(Script().m_bActive) << "a tap before the mark shows does nothing";

        m_driver.Tap(skip);
        int lastTick = 0;
        ASSERT_TRUE(m_driver.Until(
            [&] {
                lastTick = std::max(lastTick, Script().m_iTick);
                return !Script().m_bActive;
            },
            40));
        // Tapped at about tick 30, the scene must be over before 50, far short of the 195 or 415
        // ticks of a full run.
        EXPECT_LT(lastTick, 50);
        EXPECT_EQ(CountSceneActors(), 0);
    }
}

}  // namespace
