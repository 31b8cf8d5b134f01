// The story stages' set pieces, set off as the enemy base's hit points first fall into a band of ten percent.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "battle/battle_hand.h"
#include "frame/app/game_state.h"

namespace {

using namespace battle_test;

CXObj& EnemyBase() {
    return *Game().GetBase(Side::Enemy);
}

void SetEnemyBaseShare(float percent) {
    EnemyBase().m_fHP = EnemyBase().m_fMaxHP * percent / 100;
}

// The view stops short of the ends of the field by the plots that the stage cuts off.
float FieldInset() {
    return 128.0f * Hud().m_iBuildRange;
}

std::set<const CXObj*> Objects(int group) {
    const auto& list = CXObjManager::Objects(group);
    return {list.begin(), list.end()};
}

// The kinds of the enemy-side models that came in since the snapshot, with how many of each.
std::map<int, int> CountNewEnemies(const std::set<const CXObj*>& before) {
    std::map<int, int> counts;
    for (const CXObj* object : CXObjManager::Objects(Group::Enemy)) {
        if (!before.contains(object)) ++counts[object->m_iCreateID];
    }
    return counts;
}

class EventScriptTest : public testing::Test {
protected:
    EventScriptTest() { SkipReviewPrompt(); }

    void Open(int area, int mini) {
        OpenFurthest(m_driver, area, mini);
        // The stage's own timetable places its first units in the opening frames.
        m_driver.Step(100);
        ASSERT_TRUE(Game().GetBase(Side::Enemy));
    }

    Driver m_driver;
};

TEST_F(EventScriptTest, BandSendsItsWaveOnItsTenthStepAndItsHeroOnTheSixtieth) {
    Open(0, 1);
    SetEnemyBaseShare(25);
    m_driver.Step(9);

    const auto before = Objects(Group::Enemy);
    m_driver.Step();
    const auto wave = CountNewEnemies(before);
    EXPECT_EQ(wave.at(Zombie::Walker), 9);
    EXPECT_EQ(wave.at(Zombie::Doorman), 5);
    EXPECT_EQ(wave.at(Zombie::Patient), 6);
    // The wave stands in a half ring on the player's side of the base, and the view goes to see it.
    for (const CXObj* unit : CXObjManager::Objects(Group::Enemy)) {
        if (before.contains(unit) || unit->m_iCreateID != Zombie::Doorman) continue;
        EXPECT_LE(unit->m_vPos.x, EnemyBase().m_vPos.x + 0.01f);
        EXPECT_LE((unit->m_vPos - EnemyBase().m_vPos).Length(), EnemyBase().m_body.radius + 250);
    }
    EXPECT_EQ(CameraX(), std::min(EnemyBase().m_vPos.x, 1710.0f - FieldInset()));

    m_driver.Step(49);
    EXPECT_TRUE(Find(Group::Player, Hero::Sword).empty());
    m_driver.Step();
    const auto heroes = Find(Group::Player, Hero::Sword);
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_TRUE(heroes[0]->m_bNoDamage);
    EXPECT_TRUE(heroes[0]->m_bHeroUpgrade);
    EXPECT_TRUE(heroes[0]->m_bEntranceOff);
    EXPECT_EQ(CameraX(), std::max(OwnBase()->m_vPos.x, 90.0f + FieldInset()));
}

TEST_F(EventScriptTest, BandThatTheHitPointsJumpOverNeverArms) {
    // This stage's set pieces lie in the bands of 60 to 70 and 20 to 30 percent.
    Open(0, 2);
    SetEnemyBaseShare(75);
    m_driver.Step();
    SetEnemyBaseShare(55);
    const auto before = Objects(Group::Enemy);
    const auto effectsBefore = Objects(Group::WorldFx);
    m_driver.Step(30);
    EXPECT_FALSE(CountNewEnemies(before).contains(Zombie::Builder));
    for (const CXObj* effect : CXObjManager::Objects(Group::WorldFx)) {
        EXPECT_FALSE(!effectsBefore.contains(effect) && effect->m_iCreateID == Fx::ColossusSwing);
    }

    // Falling into the next band with an event sets it off as usual.
    SetEnemyBaseShare(25);
    m_driver.Step(20);
    EXPECT_GT(CountNewEnemies(before).at(Zombie::Drifter), 0);
}

}  // namespace
