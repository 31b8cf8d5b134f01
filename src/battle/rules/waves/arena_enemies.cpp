/*
 * Holds the pools that the endless waves draw from, one row of create IDs for each wave style and
 * area, and looks single entries up. The wave code draws a random place in a row, within a bound
 * that grows with the wave number, so a kind's place decides how early it can turn up. Naming a
 * kind several times raises its odds: Walker takes 6 of the 16 names in the first arena row. Rows
 * with fewer than c_iArenaRowLength names are filled up with 0 by the language, and such a draw
 * spawns nobody, which thins the wave out.
 */
#include "battle/rules/waves/arena_enemies.h"

#include "battle/names/create_ids.h"
#include "frame/app/game_state.h"

namespace {

using namespace Zombie;

// By wave style and area. The early waves draw only from the start of a row, so the weakest come first.
// clang-format off
constexpr int c_iArenaEnemyKind[][c_iAreaCount][c_iArenaRowLength] = {
    {   // The arena.
        {Walker, Cop, Doorman, Builder, Chemist, Arsonist, Clinger, Hound, Clerk, Drifter, Linebacker, Walker, Walker,
         Walker, Walker, Walker},
        {Walker, Cop, Doorman, Builder, Chemist, Arsonist, Clinger, Hound, Mortar, Drone, Patient, TurnedFighter,
         Lumberjack, Butcher, BigWalker, Linebacker, Walker, Cop, Doorman, Builder, Chemist, Arsonist, Clinger, Hound},
        {Convict, Waiter, Wrestler, Warden, Surgeon, Torcher, Trooper, Doorman, Camper, Roller, TurnedPierrot, Nurse,
         TurnedFighter, Sheriff, TurnedPolice, Mastiff, Seeker, Sleeper, Sleeper, Scooter, TurnedFighter, TurnedFighter,
         TurnedFighter, TurnedFighter},
        {TurnedPolice, Sheriff, Recruit, TurnedFootballer, TurnedMarine, Grenadier, Bloater, Clinger, Gunbot,
         EliteGunbot, BombHound, Strider, EliteStrider, SiegeWalker, TurnedTank, TurnedCube, Belcher, HugeSeeker,
         TurnedFighter, BigPatient},
        {TurnedGunman, Mutant, Stalker, Bulwark, Mauler, Toxicologist, Lurker, Raider, Laserbot, EliteLaserbot,
         WarWalker, Reaper, Butcher, Bloater, Belcher, Bomber, Biker, Commando},
        {Walker, Cop, Doorman, Builder, Chemist, Arsonist, Clinger, Clinger, Hound, Mortar, Drone, Dozer, Walker, Cop,
         Doorman, Builder},
    },
    {   // Time attack.
        {Walker, Cop, Doorman, Builder, Walker, Walker, Patient, Chemist, Clerk, Drifter, Doorman, Walker, Walker,
         Walker, Walker, Walker},
        {Walker, Clerk, Butcher, Postman, TurnedPolice, Sleeper, Hound, Mortar, Drone, Dozer, Mastiff, Sleeper,
         Lumberjack, Chemist, Bomber, Arsonist, Clinger, Trapper, Seeker, TurnedFighter, Sheriff, BigWalker, BigPatient,
         BigHound},
        {Convict, Waiter, Wrestler, Warden, Surgeon, Torcher, Trooper, Doorman, Camper, Roller, TurnedPierrot, Nurse,
         TurnedFighter, Sheriff, TurnedPolice, Mastiff, Seeker, Sleeper, Sleeper, Scooter, TurnedFighter, TurnedFighter,
         TurnedFighter, TurnedFighter},
        {TurnedPolice, Sheriff, Recruit, TurnedFootballer, TurnedMarine, Grenadier, Bloater, Clinger, Gunbot,
         EliteGunbot, BombHound, Strider, EliteStrider, TurnedMarine},
        {Mutant, Stalker, TurnedGunman, Bulwark, Mauler, Toxicologist, Lurker, Commando, Reaper, Biker, EliteLaserbot,
         WarWalker, Raider, Laserbot, Belcher, Bomber, Bloater, Butcher, Scooter},
        {Walker, Cop, Doorman, Builder, Chemist, Arsonist, Clinger, Clinger, Hound, Mortar, Drone, Dozer, Walker, Cop,
         Doorman, Builder},
    },
    {   // Time attack with long waves.
        {Walker, Cop, Doorman, Builder, Chemist, Arsonist, Clinger, Hound, Clerk, Drifter, Linebacker, Walker, Walker,
         Walker, Walker, Walker},
        {Walker, Clerk, Butcher, Postman, TurnedPolice, Sleeper, Hound, Mortar, Drone, Dozer, Mastiff, Sleeper,
         Lumberjack, Chemist, Bomber, Arsonist, Clinger, Trapper, Seeker, TurnedFighter, Sheriff, BigWalker, BigPatient,
         BigHound},
        {BigWalker, BigPatient, BigLumberjack, BigChemist, BigSleeper, BigJuggernaut, BigMiner, BigConvict, BigWrestler,
         BigPierrot, Drone, Dozer, Walker, Cop, Doorman, Builder},
        {BigWalker, BigWalker, BigPatient, BigPatient, BigLumberjack, BigLumberjack, BigChemist, BigChemist, BigSleeper,
         BigSleeper, BigJuggernaut, BigJuggernaut, BigMiner, BigMiner, BigRecruit, BigRecruit, BigWrestler, BigWrestler,
         BigPierrot, BigPierrot},
        {BigWalker, Mutant, BigPatient, Stalker, BigLumberjack, Biker, BigChemist, Raider, BigSleeper, Laserbot,
         BigJuggernaut, EliteLaserbot, BigMiner, WarWalker, BigRecruit, Reaper, BigWrestler, Commando, BigPierrot,
         Commando},
        {BigWalker, BigWalker, BigPatient, BigPatient, BigLumberjack, BigLumberjack, BigChemist, BigChemist, BigSleeper,
         BigSleeper, BigJuggernaut, BigJuggernaut, BigMiner, BigMiner, BigRecruit, BigRecruit, BigWrestler, BigWrestler,
         BigPierrot, BigPierrot},
    },
};
// clang-format on

}  // namespace

// None of the indexes is checked: area must be below c_iAreaCount and entry from 0 to
// c_iArenaRowLength - 1, which the wave code ensures by taking a remainder. The cast ties the
// table's outer blocks to the order of WaveStyle, so a style added or moved in the enum needs its
// block added or moved to the same place. For Arena in area 0, entry 8 gives Clerk, while entry 16
// lies just past the 16 names of that row and gives 0.
int GetArenaEnemy(WaveStyle style, int area, int entry) {
    return c_iArenaEnemyKind[static_cast<int>(style)][area][entry];
}
