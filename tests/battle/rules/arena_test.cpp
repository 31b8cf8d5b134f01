// The arena, which no screen leads to yet: its field, its endless waves, and its only end, the result chosen from the
// pause menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "battle/battle_hand.h"
#include "battle/names/sprite_ids.h"
#include "battle/rules/unit_costs.h"
#include "battle/screen/view_battle_manager.h"
#include "battle/ui/hud/hud_field.h"
#include "battle/ui/hud/hud_icons.h"
#include "battle/ui/loadout/catalogue.h"
#include "battle/ui/panels/panel_layout.h"
#include "battle/ui/panels/pause.h"
#include "frame/app/game_state.h"
#include "frame/app/render_engine.h"
#include "frame/sprite/sprite_store.h"

namespace {

using namespace battle_test;
using namespace Zombie;

// The running frames drawn so far, which is also the waves' own count.
int BattleFrame() {
    return CXViewBattleManager::Get().m_iFrame;
}

std::set<const CXObj*> EnemyObjects() {
    const auto& list = CXObjManager::Objects(Group::Enemy);
    return {list.begin(), list.end()};
}

const CXEquipIcon& FindIcon(const EquipIcons& icons, int number) {
    return **std::ranges::find_if(icons, [&](const auto& icon) { return icon->m_iNumber == number; });
}

const CXEquipIcon& FindIcon(EquipList list, int number) {
    return FindIcon(GetIcons(list), number);
}

class ArenaTest : public testing::Test {
protected:
    ArenaTest() { SkipReviewPrompt(); }

    void Open(int area, int mini) { OpenFurthest(m_driver, area, mini, GameMode::Arena); }

    Driver m_driver;
    BattleHand m_hand{m_driver};
};

TEST_F(ArenaTest, ArenaKeepsItsModeOnAnyStageAndFightsWithoutAnEnemyBase) {
    const struct {
        int area, mini;
        int baseKind;
    } cases[] = {
        {0, 2, Building::Base},      // a story stage there would have a Barracks for a base
        {0, 4, Building::Barracks},  // and this one would be a time attack
        {2, 7, Building::Base},
    };
    for (const auto& [area, mini, baseKind] : cases) {
        SCOPED_TRACE(testing::Message() << "area " << area << " stage " << mini);
        Open(area, mini);
        m_driver.Step();
        EXPECT_TRUE(CXGameMode::Is(GameMode::Arena));
        ASSERT_TRUE(OwnBase());
        EXPECT_EQ(OwnBase()->m_iCreateID, baseKind);
        EXPECT_EQ(Game().GetBase(Side::Enemy), nullptr);
        const _tVXSPRITE* result = CVxSprite::GetAppendSDF(Sprite::StageClear);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->name, "station_clear");

        // The field is short: the view goes no farther than the middle.
        m_hand.Tap({HudLayout::StripRight, HudLayout::Strip.Centre().y});
        m_driver.Step(5);
        EXPECT_EQ(CameraX(), std::min(1000.0f, 1710.0f - 128 * Hud().m_iBuildRange));
    }
}

TEST_F(ArenaTest, WavesComeAfterAQuietStartAndFillTheFieldUpToTheirCap) {
    // Left alone, nobody kills the enemies, so each wave brings just what its larger cap allows.
    const struct {
        int area, mini;
        int waveLength;
        int waves;
        bool halvedCap;
        std::vector<int> row;  // The start of the area's arena row.
    } cases[] = {
        {0, 2, 800, 3, false, {Walker, Cop, Doorman, Builder, Chemist, Arsonist}},
        // A stage with long waves keeps them in the arena, with half as many enemies at once.
        {2, 2, 2400, 2, true, {Convict, Waiter, Wrestler, Warden}},
    };
    for (const auto& [area, mini, waveLength, waves, halvedCap, row] : cases) {
        SCOPED_TRACE(testing::Message() << "area " << area << " stage " << mini);
        Open(area, mini);
        ASSERT_TRUE(m_driver.Until([] { return BattleFrame() > 0; }));

        ASSERT_TRUE(m_driver.Until([] { return !CXObjManager::Objects(Group::Enemy).empty(); }, 700));
        EXPECT_EQ(BattleFrame(), 601) << "the first 600 frames are quiet";

        std::vector<int> fullest(waves);
        std::set<const CXObj*> before;
        while (BattleFrame() <= 600 + waves * waveLength) {
            // The frame's logic sees the count of frames drawn before it.
            const int wave = (BattleFrame() - 1 - 600) / waveLength;
            const int draws = 2 * (wave + 1);
            const int cap = halvedCap ? draws / 2 : draws;
            const std::set<const CXObj*> now = EnemyObjects();
            ASSERT_LE(std::ssize(now), cap) << "frame " << BattleFrame();
            fullest[wave] = std::max(fullest[wave], static_cast<int>(now.size()));

            for (const CXObj* object : now) {
                if (before.contains(object)) continue;
                const auto* model = object->AsModel();
                ASSERT_NE(model, nullptr);
                const auto drawn = std::span(row).first(std::min<std::size_t>(draws, row.size()));
                EXPECT_NE(std::ranges::find(drawn, model->m_iCreateID), drawn.end())
                    << model->m_iCreateID << " in wave " << wave + 1;
                EXPECT_GE(model->m_vHome.x, 1201);
                EXPECT_LE(model->m_vHome.x, 1500);
                EXPECT_GE(model->m_vHome.z, 116);
                EXPECT_LE(model->m_vHome.z, 715);
                EXPECT_EQ(model->m_vHome.y, c_fGroundY);
            }
            before = now;
            m_driver.Step();
        }
        for (int wave = 0; wave < waves; ++wave) {
            EXPECT_EQ(fullest[wave], halvedCap ? wave + 1 : 2 * (wave + 1)) << "wave " << wave + 1;
        }
        EXPECT_FALSE(Game().IsNext()) << "the arena has no end of its own";
    }
}

TEST_F(ArenaTest, ChosenResultEndsTheArenaKeepsAThirdOfItsGoldAndLeadsToTheMap) {
    Slot().equippedUnits = {Catalogue::Fighter};
    Slot().gold = 1000;
    Open(0, 2);
    m_driver.Step(10);

    // Fighters from a Barracks earn the gold of what they kill.
    ASSERT_TRUE(m_driver.Until([] { return Food().current >= GetBuildingPrice(Building::Barracks); }));
    m_hand.Tap(FindIcon(EquipList::Buildings, Catalogue::Barracks));
    const auto ghosts = OwnBuildings(Ghost::Barracks);
    ASSERT_FALSE(ghosts.empty());
    ASSERT_TRUE(m_hand.Tap(*ghosts.front()));
    const auto barracks = OwnBuildings(Building::Barracks);
    ASSERT_FALSE(barracks.empty());
    ASSERT_TRUE(m_driver.Until([&] { return barracks.front()->IsBuilt(); }));
    while (Game().m_iGold == 0 && OwnBase() && m_driver.GetFrameCount() < 20000) {
        m_driver.Step(20);
        if (!m_hand.Select(*barracks.front()) || !barracks.front()->m_vQueue.empty()) continue;
        if (Food().current >= FindUnitCost(Side::Player, Unit::Fighter)->foodCost)
            m_hand.Tap(FindIcon(*Hud().GetBarIcons(), Catalogue::Fighter));
    }
    ASSERT_GT(Game().m_iGold, 0);
    ASSERT_FALSE(Game().IsNext());

    m_hand.Tap(MenuLayout::PauseButton);
    m_hand.Tap(MenuLayout::ChoiceButton(CXRenderPause::GiveUp));
    ASSERT_TRUE(CXRenderPopUp::Get().IsShown());
    EXPECT_EQ(CXRenderPopUp::Get().m_strTitle, "RESULT");
    m_hand.Answer(PopUpAnswer::No);
    m_driver.Step(30);
    EXPECT_FALSE(Game().IsNext());
    EXPECT_TRUE(CXRenderPause::Get().m_bEnable);

    m_hand.Tap(MenuLayout::ChoiceButton(CXRenderPause::GiveUp));
    ASSERT_TRUE(CXRenderPopUp::Get().IsShown());
    // Nothing fights while the menu is open.
    const int battleGold = Game().m_iGold;
    const int kills = Game().m_iKills;
    m_hand.Answer(PopUpAnswer::Yes);
    ASSERT_TRUE(m_driver.Until([] { return Game().IsNext(); }, 50));
    ASSERT_EQ(Game().m_iGameEnd, GameEnd::Lost);
    EXPECT_FALSE(CXRenderPause::Get().m_bEnable) << "the menu closes on the battle's result";
    EXPECT_FALSE(CXRenderEngine::IsLeaving());
    EXPECT_EQ(Game().m_iGold, static_cast<int>(battleGold * 0.35));
    EXPECT_EQ(Slot().gold, 1000 + Game().m_iGold);
    EXPECT_EQ(Slot().kills, kills);
    EXPECT_EQ(Slot().highestStage[0], 2) << "the arena opens no stage";
    m_driver.Step(10);
    EXPECT_EQ(CameraX(), 90 + 128 * Hud().m_iBuildRange) << "the view sweeps home";

    // No wave follows the end.
    const std::set<const CXObj*> atTheEnd = EnemyObjects();
    ASSERT_TRUE(m_driver.Until([] { return Game().m_iResultFrames > 50; }));
    for (const CXObj* object : EnemyObjects()) EXPECT_TRUE(atTheEnd.contains(object));

    // The panel offers no retry, only its one button to the map.
    m_hand.Tap(ResultLayout::LeftButton + PVRTVec2{20, 20});
    m_driver.Step(5);
    EXPECT_FALSE(CXRenderEngine::IsLeaving());
    ASSERT_TRUE(m_hand.TapResultButton(ResultLayout::LoneButton));
    EXPECT_TRUE(m_driver.UntilView(ViewID::MapMini));
}

}  // namespace
