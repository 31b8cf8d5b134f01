// What fighters do at given frames of their attacks: the sounds they make and the shots they fire. The rows are in
// player_events.cpp and enemy_events.cpp, and one interpreter plays both.
#pragma once

#include <initializer_list>
#include <span>

#include "frame/geometry/vectors.h"

class CXModel;
class CXShoot;

struct Moment {
    int motion;
    int frame;
};

// Plays on the first tick of its frame.
struct SoundCue {
    int motion;
    int frame;
    const char* sound = nullptr;
    std::span<const char* const> oneOf;  // picked from by chance, in place of the sound
};

// One shot, as fired facing right. It takes the fighter's attack power and has the fighter for its owner.
struct Launch {
    enum Flag : unsigned {
        FromWaist = 1 << 0,    // the offset starts half way up the body, not at the feet
        Scaled = 1 << 1,       // the offset grows with the fighter's scale
        Aimed = 1 << 2,        // the x velocity is a speed toward the target
        Faced = 1 << 3,        // takes the fighter's mirror flag
        Ownerless = 1 << 4,    // outlives the fighter
        ByCatalogue = 1 << 5,  // a player's shot that keeps its catalogue group, whoever fires it
        BySide = 1 << 6,       // an enemy's shot that joins the shots of the fighter's side
    };
    struct Lob {
        float angle = 0, step = 10;
    };

    int id;
    int variants = 1;  // this many create IDs from the id on, picked from by chance
    PVRTVec3 at;
    PVRTVec3 jitter;  // widths of a random shift about the offset, never mirrored
    PVRTVec3 velocity;
    PVRTVec3 spread;  // ranges of a random addition to the velocity
    Lob lob;
    unsigned flags = 0;
    void (*finish)(CXShoot& shot, const CXModel& fighter) = nullptr;
};

// Fires once at each of its moments. Its place in the row is the number of the attack slot that times it.
struct SlotEvent {
    enum class Rule {
        OneFrame,   // busy for the ticks of a frame
        FourTicks,  // busy for four ticks, however long the frame
        Burst,      // fires every fourth tick until the motion's last frame
    };

    std::initializer_list<Moment> armedAt;
    const char* sound = nullptr;
    std::initializer_list<Launch> shots;
    void (*action)(CXModel& fighter) = nullptr;  // for what a list of shots cannot say
    bool (*allowed)() = nullptr;
    Rule rule = Rule::OneFrame;
};

struct AttackEvents {
    std::initializer_list<int> kinds;
    std::initializer_list<SoundCue> cues;
    std::initializer_list<SlotEvent> slots;
    void (*everyTick)(CXModel& fighter) = nullptr;
    std::initializer_list<Moment> watches;  // what everyTick waits for, so that sheets can be checked against it
};

std::span<const AttackEvents> PlayerAttackEvents();
std::span<const AttackEvents> EnemyAttackEvents();
// Null for a kind without events.
const AttackEvents* FindAttackEvents(int createID);

// One tick of the fighter's events.
void RunAttackEvents(CXModel& fighter);

// For the rows' own actions.
CXShoot& Fire(CXModel& fighter, const Launch& launch);
// Degrees in the ground plane toward the target, plus the turn. A fighter facing right does not aim behind itself.
float AimAngle(const CXModel& fighter, float turn = 0);
void Aim(CXShoot& shot, float speed, float degrees);
// The finish of the missiles that the flying cubes of both sides fire.
void StartSwirl(CXShoot& shot, const CXModel& fighter);
// The finish of a burst: each shot leaves nearer than the one before.
void SweepInDepth(CXShoot& shot, const CXModel& fighter);
