/*
 * Makes every kind that the factory knows and checks its list, its statistics and its life on the
 * field. Each test starts in a freshly opened battle. CXCreateObj only makes the object and files
 * it in a list, so Field adds the balance data that a combatant needs before it can fight.
 */
#include "battle/factory/create_obj.h"

#include <gtest/gtest.h>

#include "battle/data/balance_data.h"
#include "battle/data/data_txt.h"
#include "battle/factory/catalogue.h"
#include "battle/names/create_ids.h"
#include "battle/objects/model/model.h"
#include "battle/objects/spawn.h"
#include "battle/rules/object_manager.h"
#include "playtest/driver.h"

namespace {

class Factory : public testing::Test {
protected:
    Factory() { m_driver.OpenBattle(2, 5); }

    // Gives null for an ID that makes nothing. The group is tested before AsModel is called, so
    // only members of the first lists are treated as models, and only classes up to infantry take
    // statistics.
    static CXObj* Field(int createID, float x) {
        CXObj* object = Spawn(createID, {x, c_fGroundY, 600});
        if (object && object->m_iGroup <= Group::Enemy && object->AsModel()->m_iUnitClass <= UnitClass::Infantry)
            CXBalanceData::SetData(object);
        return object;
    }

    Driver m_driver;
};

TEST_F(Factory, BuildsEveryKindIntoItsListAndNothingElse) {
    int built = 0;
    // The range has gaps, and an ID without a kind gives null and is skipped. A new object goes to
    // the end of its list.
    for (int id = 1000; id <= 1600; ++id) {
        const CXObj* object = CXCreateObj::Set(id);
        if (!object) continue;
        ++built;
        const auto list = CXObjManager::Objects(object->m_iGroup);
        EXPECT_EQ(list[list.size() - 1], object) << id;
        EXPECT_EQ(object->m_iCreateID, id);
    }
    EXPECT_EQ(built, 516);
    EXPECT_EQ(CXCreateObj::SetGroup(Shot::LobbedDynamite, Group::PlayerShot)->m_iGroup, Group::PlayerShot);
}

// Nothing would own an object outside the ten lists, so none is made.
TEST_F(Factory, KindsForcedOutsideTheListsAreNotMade) {
    // Counts across all the lists, so an object filed under a wrong group would show up too.
    const auto census = [] {
        std::size_t objects = 0;
        for (int group = 0; group < CXObjManager::c_iListCount; ++group) objects += CXObjManager::Objects(group).size();
        return objects;
    };
    const std::size_t before = census();
    for (const int group : {-1, CXObjManager::c_iListCount, 12}) {
        EXPECT_EQ(CXCreateObj::SetGroup(Zombie::Walker, group), nullptr) << group;
        EXPECT_EQ(CXCreateObj::SetGroup(Shot::Bullet, group), nullptr) << group;
    }
    EXPECT_EQ(CXCreateObj::Set(Skill::Haste1), nullptr);
    EXPECT_EQ(census(), before);
}

TEST_F(Factory, EnemyBarracksGrowsWithTheStageAndStartsUnbuilt) {
    const CXObj* barracks = CXCreateObj::Set(Building::EnemyBarracks);
    EXPECT_FLOAT_EQ(barracks->m_fMaxHP, 46);
    EXPECT_EQ(barracks->m_fHP, 1);
}

TEST_F(Factory, EveryCombatantHasStatistics) {
    for (const FighterKind& kind : FighterKinds()) {
        const bool enemy = kind.id >= Zombie::First;
        const auto& table = enemy ? CXDataTxt::Get().m_enemies : CXDataTxt::Get().m_players;
        // Each table starts at the first ID of its own side, so the offset has to match the table
        // chosen.
        const XGameDataTxt& row = table[kind.id - (enemy ? Zombie::First : Unit::First)];
        EXPECT_GT(row.attackCount, 0) << kind.id;
        EXPECT_GT(row.hp, 0) << kind.id;
    }
    EXPECT_EQ(CXDataTxt::Get().m_enemies[Boss::Colossus - Zombie::First].hp, 800);
}

TEST_F(Factory, EveryKindRunsAmongOpponentsAndIsDestroyed) {
    CXObjManager& objects = CXObjManager::Get();
    // Each frame moves the objects first and then handles their messages, which is where a
    // requested destruction is carried out.
    const auto run = [&objects](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            objects.OnTransform();
            objects.OBM_MessageProc();
        }
    };
    for (int id = c_iFirstCreateID; id <= c_iLastCreateID; ++id) {
        // The reference turns empty once its object is gone, so a kind that ends by itself within
        // the 600 frames is not touched again.
        const Ref<CXObj> object = Field(id, 700);
        if (!object) continue;
        Field(Unit::Police, 620);
        Field(Zombie::Doorman, 780);
        run(600);
        if (object) {
            EXPECT_TRUE(std::isfinite(object->m_vPos.LengthSquared())) << id;
            object->SendDestroy();
        }
        // Clears the surviving opponents and whatever the kind brought in, so that fighters do not
        // pile up from one ID to the next.
        for (const int group : {Group::Player, Group::Enemy})
            for (CXModel* model : CXObjManager::Models(group))
                if (model->m_iUnitClass <= UnitClass::Infantry) model->SendDestroy();
        run(2);
        EXPECT_FALSE(object) << id;
    }
}

}  // namespace
