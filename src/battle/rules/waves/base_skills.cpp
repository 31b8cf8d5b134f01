/*
 * Plays out the enemy base's skill as steps tied to a counter that the caller supplies: an opening
 * effect, a mark on the ground, a blast and a second blast 100 counts after the first. Nothing is
 * remembered between calls and steps are matched by equality, so SetEnemySkill needs one call for
 * each value: a skipped value loses its step and a repeated one plays it again. The skills differ
 * in their opening effect and in the timings from GetTiming, which GetSpawnCounter also reads.
 */
#include "battle/rules/waves/base_skills.h"

#include "battle/names/create_ids.h"
#include "battle/objects/building/building.h"
#include "battle/objects/scenery/polygon.h"
#include "battle/objects/shot/shot.h"
#include "battle/objects/spawn.h"
#include "frame/app/game_state.h"
#include "frame/app/random.h"

namespace {

struct SkillBlast {
    float attackPower;
    float extraDamagePercent;  // Only the second blast has it.
};

// One line an area.
// clang-format off
constexpr SkillBlast c_fEnemySkillBlast[] = {
    { 2,  0}, { 2,  0}, { 2,  5}, { 2,  5}, { 2,  5}, { 3, 10}, { 3, 10}, { 3, 10}, { 3, 10}, { 3, 15},
    { 4, 20}, { 4, 20}, { 4, 20}, { 4, 20}, { 4, 20}, { 4, 20}, { 4, 20}, { 4, 20}, { 4, 20}, { 4, 25},
    { 5, 30}, { 5, 30}, { 5, 35}, { 5, 35}, { 5, 35}, { 5, 40}, { 5, 40}, { 5, 40}, { 5, 40}, { 5, 45},
    { 7, 40}, { 7, 40}, { 7, 40}, { 7, 40}, { 7, 40}, { 8, 50}, { 8, 50}, { 8, 50}, { 9, 50}, { 9, 55},
    {10, 50}, {10, 50}, {10, 50}, {10, 50}, {10, 50}, {12, 60}, {12, 60}, {12, 60}, {12, 60}, {12, 65},
    {15, 60}, {15, 60}, {15, 60}, {15, 60}, {15, 70}, { 5, 50}, { 5, 50}, { 5, 50}, { 5, 50}, { 5, 50},
};
// clang-format on

// The counters at which a skill does its deeds; 0 for never.
struct SkillTiming {
    int marker = 0;
    int blast = 0;
    int spawns = 10;
};

// Counted from the first blast, so Graves strikes at 12 and 112, and Ufo at 60 and 160.
constexpr int c_iSecondBlastDelay = 100;
constexpr float c_fBlastDistance = 220;

// Fields left out keep their defaults: Blast has no marker, and NoSkill, Blast and Swing all keep
// 10 for spawns.
constexpr SkillTiming GetTiming(BaseSkill skill) {
    switch (skill) {
    case BaseSkill::NoSkill: break;
    case BaseSkill::Blast: return {.blast = 1};
    case BaseSkill::Graves: return {.marker = 1, .blast = 12, .spawns = 20};
    case BaseSkill::Ufo: return {.marker = 45, .blast = 60, .spawns = 70};
    case BaseSkill::Swing: return {.marker = 1, .blast = 10};
    case BaseSkill::Ambulances: return {.marker = 40, .blast = 45, .spawns = 50};
    }
    return {};
}

// The graves are scattered from 450 to 50 left of the base, and up to 200 to either side of it in
// depth.
void RaiseGraves(PVRTVec3 base) {
    for (int i = 0; i < 20; ++i) {
        const float x = base.x - 450 + Random(400);
        const float z = base.z - 200 + Random(400);
        Spawn(Fx::GraveRising, {x, c_fGroundY, z});
    }
}

// They start 100 to 500 to the right of the base, and their negative x velocity carries them left,
// towards and past it.
void SendAmbulances(PVRTVec3 base) {
    for (int i = 0; i < 7; ++i) {
        const float x = base.x + 100 + Random(400);
        const float z = base.z - 400 + Random(800);
        CXObj* ambulance = Spawn(Fx::AmbulanceArrivingEmpty, {x, c_fGroundY, z});
        ambulance->m_vVel = {-7, 0, 0};
        ambulance->SetMirrored(true);
    }
}

void Announce(BaseSkill skill, PVRTVec3 base) {
    switch (skill) {
    case BaseSkill::NoSkill:
    case BaseSkill::Blast: break;
    case BaseSkill::Graves: RaiseGraves(base); break;
    case BaseSkill::Ufo: Spawn(Fx::UfoDescending, {base.x - 200, -20, base.z + 0.1f})->SetMirrored(true); break;
    case BaseSkill::Swing:
        Spawn(Fx::ColossusSwing, {base.x - 200, c_fGroundY, base.z - 0.1f})->SetMirrored(true);
        break;
    case BaseSkill::Ambulances: SendAmbulances(base); break;
    }
}

// Lays a square of 500 by 500 around the same point, 220 left of the base, at which Blast places
// its shot.
void MarkGround(PVRTVec3 base) {
    auto* marker = Spawn<CXPolygon>(Polygon::RangeEnemy, {base.x - c_fBlastDistance, c_fGroundY - 1, base.z});
    marker->m_vCorners = {{{-250, 0, 250}, {-250, 0, -250}, {250, 0, -250}, {250, 0, 250}}};
}

void Blast(PVRTVec3 base, bool second) {
    // The index isn't checked and must stay within the table's 60 entries. Index 20 reads {5, 30}:
    // both blasts have power 5, and the second adds the 30 percent.
    const SkillBlast& strength = c_fEnemySkillBlast[CSStageSystem::GetIndex()];
    auto* blast =
        SpawnInGroup<CXShoot>(Shot::MechaKiller, Group::EnemyShot, {base.x - c_fBlastDistance, c_fGroundY, base.z});
    blast->m_body = {600, 200, 600};
    blast->m_fAttackPower = strength.attackPower;
    blast->m_fExtraDamagePercent = second ? strength.extraDamagePercent : 0;
    blast->SetAttackCollideBase();
}

}  // namespace

void SetEnemySkill(BaseSkill skill, int counter, CXBuilding& base) {
    if (skill == BaseSkill::NoSkill) return;
    const SkillTiming timing = GetTiming(skill);
    const bool secondBlast = counter == timing.blast + c_iSecondBlastDelay;

    // Every skill shields the base at its start; Blast alone renews the shield for its second
    // strike, at counter 101.
    if (counter == 1 || (secondBlast && skill == BaseSkill::Blast)) base.m_invulnerability.Start();
    if (counter == 1) Announce(skill, base.m_vPos);
    // The counter has to start from 1, because a marker of 0 means never only as long as no call
    // passes 0.
    if (counter == timing.marker) MarkGround(base.m_vPos);
    if (counter == timing.blast || secondBlast) Blast(base.m_vPos, secondBlast);
}

int GetSpawnCounter(BaseSkill skill) {
    return GetTiming(skill).spawns;
}
