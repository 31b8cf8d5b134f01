/*
 * Parses short statistic texts, then checks what a model gets from its row of the table. The
 * parser tests call CXDataTxt::Parse alone, while the statistics tests open a battle and pass
 * models to CXBalanceData::SetData. That call reads the save slot and the flags on the model, so
 * both have to be set before it.
 */
#include "battle/data/data_txt.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "battle/data/balance_data.h"
#include "battle/factory/create_obj.h"
#include "battle/names/create_ids.h"
#include "battle/objects/model/model.h"
#include "frame/save/save_files.h"
#include "host/host.h"
#include "playtest/driver.h"

namespace {

// A record is hit points, speed, view angle and a number of attacks, then five values for each
// attack. The tick divisor is a whole number, so 30.9 is read as 30. The figures after the
// exclamation mark would make a second record if they were read.
TEST(StatisticText, LabelsArePassedOverAndTheEndMarkStops) {
    const auto table =
        CXDataTxt::Parse("HP=3, SPEED=2.6 120 2 (0 47 30.9 70% 0.27) (0 50 55 100 0.5) ! 9 9 9 1 1 1 1 1 1");
    EXPECT_FLOAT_EQ(table[0].speed, 2.6f);
    EXPECT_EQ(table[0].attackCount, 2);
    EXPECT_EQ(table[0].attacks[0].tickDivisor, 30);
    EXPECT_EQ(table[0].attacks[1].damage, 0.5f);
    EXPECT_EQ(table[1].attackCount, 0);
}

// The seventh attack is dropped but its five values are still consumed, otherwise the second
// record would not begin at 8. The third record breaks off after two of its attack's five values
// and so counts no attack.
TEST(StatisticText, LongRecordKeepsSixAttacksAndCutRecordIsAbsent) {
    std::string text = "1 1 1 7";
    for (int k = 0; k < 7; ++k) text += " 0 50 30 100 2";
    const auto table = CXDataTxt::Parse(text + " 8 2 90 1 0 60 30 100 4  5 2 90 1 0 60");
    EXPECT_EQ(table[0].attackCount, 6);
    EXPECT_EQ(table[1].hp, 8);
    EXPECT_EQ(table[2].attackCount, 0);
}

TEST(StatisticText, VerboseRunLogsEachValueReadOnALineOfItsOwn) {
    bool& verbose = host::GetSettings().verbose;
    const bool chosen = std::exchange(verbose, true);
    testing::internal::CaptureStderr();
    CXDataTxt::Parse("hp=3 speed=2.6 view=120 attacks=1 (0 47 30.9 70% 0.275) ! 9");
    const std::string log = testing::internal::GetCapturedStderr();
    verbose = chosen;
    // Whole-number fields are logged after truncation, and the others are rounded to two decimals,
    // so 0.275 shows as 0.28.
    EXPECT_EQ(log, "3.00 \n2.60 \n120.00 \n1 \n0.00 \n47.00 \n30 \n70 \n0.28 \nEnd Data Txt \n");
}

TEST(Statistics, RowFollowsFormLevelSideAndDifficulty) {
    Driver driver;
    driver.OpenBattle(0, 0);
    CXFileStageSystems::CurSlot().heroLevels[0] = 4;
    CXFileStageSystems::CurSlot().difficulty = Difficulty::Hard;

    const struct {
        int id, group;
        bool upgraded, converted;
        float hp, sight;
    } cases[] = {
        {Hero::Martial, Group::Player, false, false, 30, 100},
        {Hero::Martial, Group::Player, true, false, 40 * 1.4f, 100},
        {Hero::MartialMecha, Group::Player, false, false, 55 * 1.2f, 250},
        {Zombie::Walker, Group::Enemy, false, false, 2.5f * 1.4f * 0.82f, 47},
        {Unit::Fighter, Group::Enemy, false, true, 3, 50},
    };
    // The walker's product is 2.87, while the converted fighter keeps a plain 3 although it stands
    // in the enemy group.
    for (const auto& expected : cases) {
        CXModel* model = CXCreateObj::SetGroup<CXModel>(expected.id, expected.group);
        model->m_bHeroUpgrade = expected.upgraded;
        model->m_bConverted = expected.converted;
        CXBalanceData::SetData(model);
        EXPECT_FLOAT_EQ(model->m_fMaxHP, expected.hp) << expected.id;
        EXPECT_EQ(model->m_fSightRange, expected.sight) << expected.id;
    }
}

}  // namespace

// Staging is never cleared, so a unit whose row is absent takes the values of the combatant set up before it.
TEST(Statistics, AbsentRowTakesTheValuesStagedBefore) {
    Driver driver;
    driver.OpenBattle(0, 0);
    const float catalogueSight = CXCreateObj::SetGroup<CXModel>(Unit::Fighter, Group::Player)->m_fSightRange;
    CXDataTxt::Get().m_players[Unit::Fighter - Unit::First] = {};

    CXModel* before = CXCreateObj::SetGroup<CXModel>(Unit::Police, Group::Player);
    CXBalanceData::SetData(before);
    CXModel* absent = CXCreateObj::SetGroup<CXModel>(Unit::Fighter, Group::Player);
    // A value that no row would leave behind, so the full health expected below must come from
    // SetData.
    absent->m_fHP = 0.5f;
    CXBalanceData::SetData(absent);

    EXPECT_EQ(absent->m_fHP, before->m_fMaxHP) << "a new unit starts at full health";
    EXPECT_EQ(absent->m_fMaxHP, before->m_fMaxHP);
    EXPECT_EQ(absent->m_fSpeed, before->m_fSpeed);
    EXPECT_EQ(absent->m_fViewAngle, before->m_fViewAngle);
    EXPECT_TRUE(absent->m_listAttacks.empty());
    EXPECT_EQ(absent->m_fSightRange, catalogueSight);
    EXPECT_FALSE(before->m_listAttacks.empty());
}
