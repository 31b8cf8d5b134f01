// What the model's own files share: the lists of kinds that several rules name, and a few shorthands.
#pragma once

#include "battle/names/kind_set.h"
#include "battle/objects/model/model.h"
#include "battle/objects/spawn.h"
#include "frame/app/random.h"

constexpr KindSet c_flyingMechanics = {Through(Mech::MotorCube, Mech::AngelCube), Zombie::TurnedCube};
constexpr KindSet c_heroes = {Hero::Martial, Hero::Cannon, Hero::Sword, Hero::Gunner, Hero::Laser, Hero::Giant};
constexpr KindSet c_heroMechas = {Hero::MartialMecha, Hero::CannonMecha, Hero::SwordMecha,
                                  Hero::GunnerMecha,  Hero::LaserMecha,  Hero::GiantMecha};
constexpr KindSet c_superUsers = {Hero::Martial, Hero::Cannon, Hero::Laser, Hero::Giant, Boss::DrZero};
// They walk while they close in on a fight and lope the rest of the time.
constexpr KindSet c_hounds = {Zombie::Hound, Zombie::BigHound, Zombie::Mastiff, Zombie::BigMastiff, Zombie::BombHound};
// They start out lying on the ground.
constexpr KindSet c_sleepers = {Zombie::Sleeper, Zombie::BigSleeper, Zombie::Lurker};
// Their fall is a low hop.
constexpr KindSet c_hoppers = {Zombie::Chemist, Zombie::BigChemist, Zombie::Surgeon, Zombie::Grenadier,
                               Zombie::Toxicologist};

constexpr bool IsSideGroup(int group) {
    return group == Group::Player || group == Group::Enemy;
}

constexpr int OpposingGroup(int sideGroup) {
    return sideGroup == Group::Player ? Group::Enemy : Group::Player;
}

inline bool IsOfClass(const CXObj* object, int unitClass) {
    return object && object->IsModel() && object->AsModel()->m_iUnitClass == unitClass;
}

inline bool Chance(int percent) {
    return Random(100) < percent;
}

// From -span / 2 up to, but not including, span / 2.
inline float Jitter(int span) {
    return static_cast<float>(Random(span) - span / 2);
}

// What a status shot does to the model it is stuck to.
struct Slowdown {
    float walk = 1;
    int attackRhythm = 1;
};

// Null for anything but a status shot.
const Slowdown* FindSlowdown(const CXObj* attached);

// An additive blast on the ground under the source, which hurts the opponents of the given shot group.
CXObj* SpawnGroundBlast(const CXObj& source, int shotGroup, PVRTVec3 scale);

// An effect that follows its owner at an offset.
CXObj* SpawnFollowing(int createID, CXObj* owner, PVRTVec3 offset);

float SoundVolumeAt(float x);
