// The small records that a fighting model is made of: its attacks, its action script and the state of special kinds.
#pragma once

#include <span>

#include "battle/objects/count_up_timer.h"
#include "frame/app/script_cursor.h"
#include "frame/geometry/vectors.h"

// One entry of a model's attack table. Entry k plays motion k + 3.
struct XModelAttack {
    float minRange = 0;
    float maxRange = 0;
    int motion = 0;
    int tickDivisor = 0;  // the attack starts when the attack counter is a multiple of it
    int chance = 0;       // percent
    float damage = 0;
};

// The action script that runs while the hit points are above lowPercent and at most highPercent.
struct XModelHpBand {
    float lowPercent = 0;
    float highPercent = 0;
    Script script;
};

using AITableBands = std::span<const XModelHpBand>;

// The numbers are those of the script records.
enum class ScriptAction {
    Idle = 0,
    Engaged = 1,
    WalkToPoint = 2,
    Move = 3,
    MoveUntil = 4,
    Hold = 5,
    Loop = 6,
    CountedLoop = 7,
};

struct XModelActionScript {
    Script script;
    ScriptCursor cursor;
    int baseTick = 0;  // the value of tick at the script's time 0
    int tick = 0;
    ScriptAction action = ScriptAction::Idle;
    PVRTVec3 point;
    PVRTVec3 velocity;
    int endTick = 0;  // against the model's own tick counter; 0 for none
    bool looping = false;
    int loopsLeft = 0;

    bool HasScript() const { return !script.empty(); }
};

struct WalkBounds {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

// How a model flies while its jump arc runs.
struct JumpParameters {
    float speed = 0;  // along the way it faces
    float height = 3;
    float arcStep = 20;  // degrees per tick
};

// A flying mechanic can stay up only so long before it has to land for a while.
struct FlyerState {
    int airTicks = 0;
    CountUpTimer landed;
};

struct FinalBossState {
    CountUpTimer cycle;  // started by the boss's guns
    CountUpTimer death;
    CountUpTimer shots;
};

enum class TintColour { Red, Blue, Green, Orange };
enum class RangedStyle { Melee, RangedInLine, Ranged };  // RangedInLine must first line up in depth
enum class MovementLayer { Ground = 1, Flying = 2 };
enum class SpecialHit { None, RemoveVictim };
