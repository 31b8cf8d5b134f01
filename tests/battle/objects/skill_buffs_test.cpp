/*
 * Checks how long haste and cloaking last, what they change and how they merge when both run.
 * Buffed sets the levels and starts the timers, and Tick then calls MoveSkills alone, so nothing
 * else on the field moves and the durations can be counted exactly. Speed and blend are looked at
 * one tick before the end and on the last tick.
 */
#include <gtest/gtest.h>

#include "battle/objects/field_fixture.h"
#include "frame/render/render_desc.h"

namespace {

using SkillBuffs = FieldTest;

constexpr int c_iCloakedBlend = Blend::Opacity(9);

// A fighter on which the HUD has just launched skills of the given levels; -1 launches none.
CXModel& Buffed(int hasteLevel, int cloakingLevel) {
    // Base and current speed are both 2, so a haste that has ended can be seen to give the old
    // speed back.
    CXModel& fighter = *Enter(Unit::Fighter);
    fighter.m_fBaseSpeed = 2;
    fighter.m_fSpeed = 2;
    if (hasteLevel >= 0) {
        fighter.m_iHasteLevel = hasteLevel;
        fighter.m_hasteTimer.Start();
    }
    if (cloakingLevel >= 0) {
        fighter.m_iCloakingLevel = cloakingLevel;
        fighter.m_cloakingTimer.Start();
    }
    return fighter;
}

void Tick(CXModel& model, int ticks) {
    for (int tick = 0; tick < ticks; ++tick) model.MoveSkills();
}

TEST_F(SkillBuffs, HasteLastsByItsLevelAtSpeedTen) {
    for (const auto& [level, ticks] : {std::pair{0, 120}, {1, 170}, {2, 220}}) {
        SCOPED_TRACE(level);
        ClearField();
        CXModel& fighter = Buffed(level, -1);
        Tick(fighter, ticks - 1);
        EXPECT_FLOAT_EQ(fighter.m_fSpeed, 10);
        EXPECT_TRUE(fighter.m_hasteTimer.IsRunning());
        Tick(fighter, 1);
        EXPECT_FLOAT_EQ(fighter.m_fSpeed, 2);
        EXPECT_FALSE(fighter.m_hasteTimer.IsRunning());
        // One aura for the whole run, not a new one each tick.
        EXPECT_EQ(CountOf(Fx::HasteAura), 1);
    }
}

TEST_F(SkillBuffs, CloakingFadesTheUnitByItsLevel) {
    for (const auto& [level, ticks] : {std::pair{0, 140}, {1, 190}, {2, 250}}) {
        SCOPED_TRACE(level);
        ClearField();
        CXModel& fighter = Buffed(-1, level);
        Tick(fighter, ticks - 1);
        EXPECT_EQ(fighter.m_desc.blendOverride, c_iCloakedBlend);
        Tick(fighter, 1);
        EXPECT_EQ(fighter.m_desc.blendOverride, Blend::Normal);
        EXPECT_EQ(CountOf(Fx::CloakingAura), 1);
    }
}

// Two thirds of the two durations together, under one aura.
TEST_F(SkillBuffs, BothTogetherBecomeOneCombinedBuff) {
    CXModel& fighter = Buffed(0, 0);
    Tick(fighter, 1);
    // Tick does not process the manager's messages, so this is done by hand before the auras are
    // counted.
    CXObjManager::Get().OBM_MessageProc();
    EXPECT_EQ(CountOf(Fx::HasteAura), 0);
    EXPECT_EQ(CountOf(Fx::CloakingAura), 0);
    EXPECT_EQ(CountOf(Fx::CombinedAura), 1);

    // Level 0 lasts 120 and 140 ticks, and two thirds of 260 is 173 in whole numbers. With the
    // tick above this makes 172, the last on which the buff still holds.
    Tick(fighter, 171);
    EXPECT_FLOAT_EQ(fighter.m_fSpeed, 10);
    EXPECT_EQ(fighter.m_desc.blendOverride, c_iCloakedBlend);
    // The two single timers stand still at 1 while the combined one runs, and are stopped together
    // with it.
    EXPECT_EQ(fighter.m_hasteTimer.Count(), 1);
    EXPECT_EQ(fighter.m_cloakingTimer.Count(), 1);
    Tick(fighter, 1);
    EXPECT_FLOAT_EQ(fighter.m_fSpeed, 2);
    EXPECT_EQ(fighter.m_desc.blendOverride, Blend::Normal);
    EXPECT_FALSE(fighter.m_hasteTimer.IsRunning() || fighter.m_cloakingTimer.IsRunning() ||
                 fighter.m_combinedBuffTimer.IsRunning());
}

TEST_F(SkillBuffs, SecondBuffLaunchedLaterStartsTheCombinedOneAfresh) {
    CXModel& fighter = Buffed(2, -1);
    Tick(fighter, 200);
    fighter.m_cloakingTimer.Start();
    // Two thirds of 220 and 140 is 240. The 200 ticks of haste already used are not taken off, so
    // the buff holds for 239 more and ends on the next.
    Tick(fighter, (220 + 140) * 2 / 3 - 1);
    EXPECT_FLOAT_EQ(fighter.m_fSpeed, 10);
    Tick(fighter, 1);
    EXPECT_FLOAT_EQ(fighter.m_fSpeed, 2);
}

TEST_F(SkillBuffs, OnlyTheLivingOfThePlayersSideAreBuffed) {
    CXModel& zombie = *Enter(Zombie::Walker);
    zombie.m_fSpeed = 2;
    zombie.m_hasteTimer.Start();
    CXModel& fallen = Buffed(0, -1);
    fallen.m_fHP = 0;
    Tick(zombie, 1);
    Tick(fallen, 1);
    EXPECT_FLOAT_EQ(zombie.m_fSpeed, 2);
    EXPECT_FLOAT_EQ(fallen.m_fSpeed, 2);
    // Neither the zombie nor the fallen fighter gets an aura, although both have a running haste
    // timer.
    EXPECT_EQ(CountOf(Fx::HasteAura), 0);
}

}  // namespace
