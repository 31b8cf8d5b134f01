/*
 * Checks what a hit does to its victim besides the damage: tints, things stuck to it, grabs,
 * swallowing, freezing and turning. A table pairs an attacker, either a model put into a set
 * motion or a shot, with a victim and a predicate, and one test plays each row on a cleared field.
 * Two more tests cover effects that a single row can't show, because they need a second blow. Each
 * hit goes straight in through SendHit, and the tests look for its effect at once, without
 * stepping a frame.
 */
#include <gtest/gtest.h>

#include <functional>

#include "battle/objects/field_fixture.h"
#include "battle/objects/shot/shot.h"

namespace {

using SpecialHits = FieldTest;

// The predicate gets the attacker as a plain CXObj because a shot may be one. The rows whose
// attacker is a model reach its model fields through AsModel.
struct Special {
    const char* name;
    int attacker;
    int motion;  // the attacker's; -1 for a shot
    int victim;
    std::function<bool(const CXModel& victim, const CXObj& attacker)> happened;
};

bool IsTinted(const CXModel& victim, TintColour colour) {
    return victim.m_damageTintTimer.IsRunning() && victim.m_eDamageTint == colour;
}

// Compares the kind of the attached object, not its identity. The swallow and grab rows compare
// addresses instead, since there the attacker itself is attached.
bool IsStuckWith(const CXModel& victim, int createID) {
    return victim.m_pAttached && victim.m_pAttached->m_iCreateID == createID;
}

// Health is left out on purpose: a victim that only lost hit points still counts as untouched.
bool IsUntouched(const CXModel& victim) {
    return !victim.m_pAttached && victim.m_bShown && !victim.m_damageTintTimer.IsRunning();
}

// clang-format off
const Special c_specials[] = {
    {"fire burns even a defender", Unit::Fireman, Motion::Attack1, Zombie::Doorman,
     [](const CXModel& v, const CXObj&) { return IsTinted(v, TintColour::Red) && CountOf(Fx::Ignite) == 1; }},
    {"belch poisons", Zombie::Belcher, Motion::Attack1, Unit::Fighter,
     [](const CXModel& v, const CXObj&) { return IsTinted(v, TintColour::Green); }},
    {"snowball freezes", Shot::Snowball, -1, Zombie::Walker,
     [](const CXModel& v, const CXObj&) { return IsStuckWith(v, Shot::Frost) && IsTinted(v, TintColour::Blue); }},
    {"giants stand the cold", Shot::Snowball, -1, Zombie::BigWalker,
     [](const CXModel& v, const CXObj&) { return IsUntouched(v); }},
    {"leech sucks a tenth of the victim's power", Shot::Leech, -1, Unit::Fighter,
     [](const CXModel& v, const CXObj&) {
         // The test gives the shot a power of 1, so the expected value comes from the victim: a
         // power of 50 needs a stuck leech of 5.
         return IsStuckWith(v, Shot::StuckLeech) && v.m_pAttached->m_fAttackPower == v.m_fAttackPower * 0.1f;
     }},
    {"devourer swallows", Zombie::Devourer, Motion::Attack2, Unit::Fighter,
     [](const CXModel& v, const CXObj& a) {
         return v.m_pAttached == &a && !v.m_bShown && a.GetMotion() == Motion::Attack3;
     }},
    {"clinger grabs", Zombie::Clinger, Motion::Attack2, Unit::Fighter,
     [](const CXModel& v, const CXObj& a) {
         return v.m_pAttached == &a && a.AsModel()->m_pAttached == &v && a.AsModel()->m_grabTimer.IsRunning();
     }},
    {"clinger spares a defender", Zombie::Clinger, Motion::Attack2, Unit::Police,
     [](const CXModel& v, const CXObj&) { return IsUntouched(v); }},
    {"clinger leaves the heavy", Zombie::Clinger, Motion::Attack2, Mech::Tank,
     [](const CXModel& v, const CXObj&) { return IsUntouched(v); }},
    {"clinger grabs only in its seizing motion", Zombie::Clinger, Motion::Attack1, Unit::Fighter,
     [](const CXModel& v, const CXObj&) { return IsUntouched(v); }},
};
// clang-format on

TEST_F(SpecialHits, SomeHitsBurnPoisonFreezeGrabOrSwallow) {
    // The field is cleared for each row, as the burning row counts the ignite effects on the whole
    // field and expects exactly one.
    for (const Special& special : c_specials) {
        ClearField();
        CXModel& victim = *Enter(special.victim);
        victim.m_bAIOff = true;
        // Raised together, so that the hit can't kill the victim and its health still equals its
        // maximum.
        victim.m_fHP = victim.m_fMaxHP = 1000;
        const PVRTVec3 beside = c_vMidField + PVRTVec3{-40, 0, 0};
        CXObj* attacker = nullptr;
        if (special.motion < 0) {
            // A shot must belong to the side against the victim: a player's unit is hit by an
            // enemy shot, a zombie by a player's.
            const int group = victim.m_iGroup == Group::Player ? Group::EnemyShot : Group::PlayerShot;
            attacker = SpawnInGroup(special.attacker, group, beside);
            attacker->m_fAttackPower = 1;
        } else {
            CXModel* model = Enter(special.attacker, beside);
            model->m_bAIOff = true;
            model->SetMotion(special.motion);
            attacker = model;
        }
        victim.SendHit(attacker);
        EXPECT_TRUE(special.happened(victim, *attacker)) << special.name;
    }
}

TEST_F(SpecialHits, MammothStopsItsVictimThenFreezesItSolid) {
    CXModel& mammoth = *Enter(Unit::Mammoth, c_vMidField + PVRTVec3{-40, 0, 0});
    mammoth.m_bAIOff = true;
    mammoth.SetMotion(Motion::Attack2);
    CXModel& walker = *Enter(Zombie::Walker);
    walker.m_bAIOff = true;
    walker.m_fHP = walker.m_fMaxHP = 1000;
    walker.SetMotion(Motion::Walk);
    walker.SendHit(&mammoth);
    EXPECT_EQ(walker.GetMotion(), Motion::Idle);
    EXPECT_TRUE(walker.m_bShown);

    // Frames count from 0, so this is the motion's last one. The first blow only stopped the
    // walker; the blow on this frame freezes it.
    mammoth.m_desc.frame = mammoth.m_iFrameCount - 1;
    // Keeps a hit timer left running by the first blow from influencing the second.
    walker.m_hitTimer.Stop();
    walker.SendHit(&mammoth);
    EXPECT_FALSE(walker.m_bShown);
    EXPECT_TRUE(IsStuckWith(walker, Fx::IceBlock));
}

TEST_F(SpecialHits, NurseTurnsHerFirstVictimAndOnlyHerFirst) {
    CXModel& nurse = *Enter(Zombie::Nurse, c_vMidField + PVRTVec3{-40, 0, 0});
    nurse.m_bAIOff = true;
    nurse.SetMotion(Motion::Attack3);
    // Held by a Ref, because the hit marks this fighter for deletion and the test still asks it
    // afterwards.
    const Ref<CXModel> fighter = Enter(Unit::Fighter);
    fighter->m_fHP = fighter->m_fMaxHP = 1000;
    fighter->SendHit(&nurse);
    EXPECT_TRUE(fighter->IsDelete());

    int turned = 0;
    // The turned fighter keeps its unit's ID but stands in the enemy group, so the ID tells it
    // from the nurse.
    for (const CXModel* model : CXObjManager::Models(Group::Enemy)) {
        if (model->m_iCreateID != Unit::Fighter) continue;
        ++turned;
        EXPECT_TRUE(model->m_bConverted);
        EXPECT_FLOAT_EQ(model->m_vPos.x, c_vMidField.x);
    }
    EXPECT_EQ(turned, 1);
    EXPECT_EQ(CountOf(Fx::Marionette), 1);

    CXModel& second = *Enter(Unit::Fighter);
    second.m_fHP = second.m_fMaxHP = 1000;
    second.SendHit(&nurse);
    EXPECT_GT(second.m_fHP, 0);
}

}  // namespace
