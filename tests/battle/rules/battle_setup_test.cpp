// How each kind of stage lays out its battlefield: the game mode it forces, both bases, the starting depots, the light,
// the water and the sky.
#include <gtest/gtest.h>

#include "battle/battle_hand.h"
#include "battle/names/sprite_ids.h"
#include "battle/screen/view_battle_manager.h"
#include "frame/app/game_state.h"
#include "frame/sprite/sprite_store.h"

namespace {

using namespace battle_test;

// Adds up the matches from all of the manager's lists, so a check need not know which group an
// object was put in, and a count of zero rules it out in every one.
int CountEverywhere(int createID) {
    int count = 0;
    for (int group = 0; group < CXObjManager::c_iListCount; ++group) count += CountObjects(group, createID);
    return count;
}

int CountFarSky() {
    int count = 0;
    for (const CXObj* layer : CXObjManager::Objects(Group::FarSky)) {
        // Relies on the far sky's create IDs forming one unbroken run from FarHome to
        // FarMiddleNight; each comparison adds 1 or 0. A layer with an ID outside that run would
        // go uncounted.
        count += layer->m_iCreateID >= Sky::FarHome && layer->m_iCreateID <= Sky::FarMiddleNight;
    }
    return count;
}

bool IsRegistered(int spriteID) {
    return CVxSprite::GetAppendSDF(spriteID) != nullptr;
}

// One row of the table. Area and mini count from 0, so {0, 7} is stage 1-8, and enemyMaxHP is read
// only when enemyBase is not 0.
struct StageCase {
    int area, mini;
    GameMode mode;  // as the battle is fought, whatever the map asked for
    int playerBase;
    int depots;
    bool upgraded;
    int enemyBase;  // 0 for none
    float enemyMaxHP;
    bool night;
    bool water;
};

class BattleSetupTest : public testing::Test {
protected:
    BattleSetupTest() { SkipReviewPrompt(); }

    Driver m_driver;
};

TEST_F(BattleSetupTest, EachStageLaysOutItsBasesDepotsLightAndSky) {
    using namespace Building;
    // clang-format off
    const StageCase cases[] = {
        {0, 0, GameMode::Story,      Barracks, 1, false, EnemyBarracks, 250,    false, false},
        {0, 1, GameMode::Story,      Barracks, 2, false, EnemyBarracks, 126,    true,  false},
        {0, 4, GameMode::TimeAttack, Barracks, 0, false, 0,             0,      false, false},
        {0, 7, GameMode::Story,      Barracks, 0, false, EnemyBarracks, 192,    true,  false},
        {1, 1, GameMode::Story,      Factory,  0, false, EnemyFactory,  252,    true,  true},
        {1, 7, GameMode::TimeAttack, Base,     0, false, 0,             0,      false, false},
        {2, 0, GameMode::Story,      Base,     0, false, EnemyBase,     287,    false, false},
        {3, 3, GameMode::Story,      Base,     0, true,  EnemyBase,     441,    false, false},
        {5, 4, GameMode::Boss,       Base,     0, true,  0,             0,      false, false},
    };
    // clang-format on
    for (const StageCase& stage : cases) {
        // All rows share one driver, so each battle opens after the previous one and the checks
        // for absence also catch leftovers: by the second row, a night stage, the first row's day
        // sheet must be gone. The trace names the row, since a failed ASSERT ends the whole table.
        SCOPED_TRACE(testing::Message() << "area " << stage.area << " stage " << stage.mini);
        OpenFurthest(m_driver, stage.area, stage.mini);
        m_driver.Step(40);

        EXPECT_TRUE(CXGameMode::Is(stage.mode));
        ASSERT_TRUE(OwnBase());
        EXPECT_EQ(OwnBase()->m_iCreateID, stage.playerBase);
        EXPECT_EQ(OwnBase()->m_eUpgrade == BaseUpgrade::Done, stage.upgraded);
        if (stage.playerBase != Base) {
            EXPECT_EQ(OwnBase()->m_fMaxHP, stage.playerBase == Barracks ? 400 : 500);
        }
        EXPECT_EQ(OwnBuildings(SupplyDepot).size(), stage.depots);

        // The cast keeps a null pointer null, so a stage without an enemy base can still be told
        // by it.
        const auto* enemyBase = static_cast<const CXBuilding*>(Game().GetBase(Side::Enemy));
        if (stage.enemyBase == 0) {
            EXPECT_EQ(enemyBase, nullptr);
        } else {
            ASSERT_TRUE(enemyBase);
            EXPECT_EQ(enemyBase->m_iCreateID, stage.enemyBase);
            EXPECT_FLOAT_EQ(enemyBase->m_fMaxHP, stage.enemyMaxHP);
            // The enemy's upgrade goes by area alone and apart from the player's: in {2, 0} the
            // enemy base is upgraded while the player's is not.
            EXPECT_EQ(enemyBase->m_eUpgrade == BaseUpgrade::Done, stage.area >= 2);
        }

        // Only the sky of the stage's own light is loaded; the other stays without a sheet.
        const int variant = stage.night ? CXViewBattleManager::c_iNight : CXViewBattleManager::c_iDay;
        EXPECT_EQ(CXViewBattleManager::Get().m_iSceneVariant, variant);
        EXPECT_TRUE(IsRegistered(Sprite::NearSky + variant));
        // The subtraction names the other sky only as long as c_iDay is 0: by night it gives 0, by
        // day c_iNight.
        EXPECT_FALSE(IsRegistered(Sprite::NearSky + CXViewBattleManager::c_iNight - variant));

        EXPECT_EQ(CXViewBattleManager::Get().m_bWater, stage.water);
        EXPECT_EQ(IsRegistered(Sprite::Ripple), stage.water);
        EXPECT_EQ(CountEverywhere(Fx::Ripple) > 0, stage.water);

        // The last battle is fought before a wall, with no far sky behind it.
        EXPECT_EQ(CountFarSky(), stage.area == 5 && stage.mini == 4 ? 0 : 8);
    }
}

TEST_F(BattleSetupTest, FirstBattleStartsWithTheEnemyBaseTwoThirdsDown) {
    OpenFurthest(m_driver, 0, 0);
    m_driver.Step();
    const CXObj* enemyBase = Game().GetBase(Side::Enemy);
    ASSERT_TRUE(enemyBase);
    EXPECT_NEAR(enemyBase->m_fHP, 83.333f, 0.001f);
}

}  // namespace
