// The set pieces of the story stages: what happens when the enemy base first falls into a band of its hit points.
#pragma once

#include <initializer_list>
#include <span>

#include "frame/geometry/vectors.h"

// What the enemy base announces its reinforcements with. Every skill also blasts the ground before the base, twice.
enum class BaseSkill { NoSkill, Blast, Graves, Ufo, Swing, Ambulances };

enum class Formation { NoFormation, Gliders, Sleepers, HalfSleepers, Transport };

// Marked units are pointed out on the battlefield strip; special ones do not rush the base and are worth more gold.
enum class SpawnStyle { Plain, Marked, Special };

struct EventSpawn {
    int createID = 0;
    int count = 1;
    SpawnStyle style = SpawnStyle::Plain;
    PVRTVec3 spot;  // Left out, the units stand in a half ring before the enemy base.
};

struct BandEvent {
    int mini = 0;
    int percent = 0;  // The band's upper bound; it reaches ten percent down.
    BaseSkill skill = BaseSkill::NoSkill;
    Formation formation = Formation::NoFormation;
    float transportX = 0;  // From the enemy base.
    bool camera = false;   // The camera jumps to the enemy base as the spawns appear.
    int hero = 0;          // Comes to the player's aid.
    std::initializer_list<EventSpawn> spawns;
};

// Null for a band in which nothing happens.
const BandEvent* FindBandEvent(int area, int mini, int percent);
