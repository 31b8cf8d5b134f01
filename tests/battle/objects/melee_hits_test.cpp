/*
 * Checks which models a melee attack reaches. A small hand-made sprite sheet gives one frame a
 * known attack rectangle, and each row of a table places a victim around a striker frozen on a
 * chosen frame. The collision routine is then called directly, with no field step between, so
 * whether the victim lost hit points depends on the row alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/objects/field_fixture.h"
#include "frame/sprite/sprite.h"

namespace {

using MeleeHits = FieldTest;

// Four motions of two frames; the second frame of the first attack strikes from 10 to 50 ahead, 40 high.
_tVXSPRITE& StrikingSheet() {
    // Static because the models keep only a pointer to it: the sheet must outlive every row, and
    // it is built once on first use.
    static _tVXSPRITE sheet = [] {
        _tVXSPRITE sprite;
        // The size makes Attack1 the last valid index. Frames start with an empty rectangle, so
        // the one filled in below is the only one that strikes.
        sprite.motions.assign(Motion::Attack1 + 1, {.ticksPerFrame = 2, .frames = std::vector<_tVXSPRITEFRAME>(2)});
        _tVXSPRITEFRAME& strike = sprite.motions[Motion::Attack1].frames[1];
        strike.attackLeft = 10;
        strike.attackRight = 50;
        strike.attackTop = -40;
        strike.attackBottom = 0;
        return sprite;
    }();
    return sheet;
}

// The defaults describe a swing that lands: striking frame, its first tick, an idle opponent. A
// row therefore names just its offset and what it changes.
struct Swing {
    const char* name;
    PVRTVec3 offset;  // of the one struck, from the striker
    bool facingLeft = false;
    int frame = 1;
    int subTick = 0;
    int victimMotion = Motion::Idle;
    bool opponent = true;
    bool hits = true;
};

// clang-format off
const Swing c_swings[] = {
    {.name = "ahead", .offset = {40, 0, 0}},
    {.name = "behind", .offset = {-40, 0, 0}, .hits = false},
    {.name = "behind, facing it", .offset = {-40, 0, 0}, .facingLeft = true},
    {.name = "beyond the reach", .offset = {90, 0, 0}, .hits = false},
    {.name = "far off in depth", .offset = {40, 0, 100}, .hits = false},
    {.name = "a frame that does not strike", .offset = {40, 0, 0}, .frame = 0, .hits = false},
    {.name = "the second tick of the frame", .offset = {40, 0, 0}, .subTick = 1, .hits = false},
    {.name = "lying down", .offset = {40, 0, 0}, .victimMotion = Motion::Down, .hits = false},
    {.name = "getting up", .offset = {40, 0, 0}, .victimMotion = Motion::Rise, .hits = false},
    {.name = "already hurt", .offset = {40, 0, 0}, .victimMotion = Motion::Hurt},
    {.name = "a comrade", .offset = {40, 0, 0}, .opponent = false, .hits = false},
};
// clang-format on

TEST_F(MeleeHits, TheFramesRectangleStrikesOpponentsInItsWay) {
    for (const Swing& swing : c_swings) {
        ClearField();
        CXModel& striker = *Enter(Unit::Fighter);
        striker.m_pSprite = &StrikingSheet();
        // Unit scale keeps the reach at the sheet's own numbers. A victim 40 ahead lies within 10
        // to 50 and one 90 ahead does not; mirrored, the reach runs from -50 to -10 and takes in
        // the one at -40.
        striker.m_vScale = {1, 1, 1};
        striker.SetMirrored(swing.facingLeft);
        CXModel& struck = *Enter(swing.opponent ? Zombie::Walker : Unit::Fighter, c_vMidField + swing.offset);
        // Kinds differ in hit points, so they are levelled here. With an attack power of 10 the
        // victim survives, and a hit shows as anything below 1000.
        struck.m_fHP = struck.m_fMaxHP = 1000;
        struck.m_pSprite = &StrikingSheet();
        struck.SetMotion(swing.victimMotion);

        striker.SetMotion(Motion::Attack1);
        // Frame and sub-tick are set after SetMotion, so that the change of motion cannot
        // overwrite them.
        striker.m_desc.frame = swing.frame;
        striker.m_iSubTick = swing.subTick;
        striker.m_fAttackPower = 10;
        striker.OnAttackCollide();
        EXPECT_EQ(struck.m_fHP < 1000, swing.hits) << swing.name;
    }
}

}  // namespace
