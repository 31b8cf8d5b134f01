#include "battle/rules/unit_costs.h"

#include <span>

#include "battle/names/create_ids.h"
#include "battle/names/groups.h"

namespace {

// One row for every create ID from the side's first unit on: food, supply, charge step, frames per step.
// clang-format off
constexpr XAbilityIconEquipList c_iUnitCostPlayer[] = {
    { 20, 1, 4,  3}, { 40, 1, 1,  1}, { 80, 1, 2,  3},  // Fighter, Gangster, Cyborg
    { 50, 1, 1,  1}, { 90, 1, 2,  4}, {150, 1, 2,  5},  // Gunman, Soldier, Marine
    { 70, 1, 1,  1}, {120, 1, 2,  5}, {160, 1, 2,  6},  // Police, Gladiator, Defender
    { 60, 1, 1,  1}, {110, 1, 2,  4}, {180, 1, 2,  5},  // Pierrot, Batter, Footballer
    {100, 1, 1,  2}, {130, 1, 2,  3}, {170, 1, 2,  5},  // Basketballer, Trumpeter, CyborgNinja
    {120, 1, 2,  5}, {150, 1, 2,  5}, {200, 1, 2,  6},  // Archer, Fireman, Wizard
    {130, 1, 2,  5}, {160, 1, 2,  5}, {220, 1, 2,  6},  // Snowman, Mammoth, Poseidon
    { 80, 2, 1,  2}, {120, 2, 1,  1}, {160, 3, 2,  6},  // Cowboy, PizzaMan, ArmoredBike
    {200, 3, 2,  7}, {240, 3, 2,  9}, {300, 3, 2, 11},  // Tank, MonsterTruck, HeavyTank
    {150, 3, 2,  5}, {180, 3, 2,  7}, {220, 3, 2,  9},  // RobotMk1, RobotMk2, RobotMk3
    {220, 3, 2,  7}, {250, 3, 2,  7}, {280, 3, 2,  9},  // MotorCube, SkyCube, AngelCube
    {380, 4, 1, 23}, {380, 4, 1, 23}, {380, 4, 1, 23},  // Martial, MartialMecha, MartialSpare
    {420, 4, 1, 29}, {420, 4, 1, 29}, {420, 4, 1, 29},  // Cannon, CannonMecha, CannonSpare
    {250, 3, 1, 15}, {250, 3, 1, 15}, {250, 3, 1, 15},  // Sword, SwordMecha, SwordSpare
    {290, 3, 1, 18}, {290, 3, 1, 18}, {290, 3, 1, 18},  // Gunner, GunnerMecha, GunnerSpare
    {400, 4, 1, 26}, {400, 4, 1, 26}, {400, 4, 1, 26},  // Laser, LaserMecha, LaserSpare
    {450, 4, 1, 33}, {450, 4, 1, 33}, {450, 4, 1, 33},  // Giant, GiantMecha, GiantSpare
    { 90, 1, 1,  1}, { 91, 1, 1,  1}, { 92, 1, 1,  1},  // unused
    { 90, 1, 1,  1}, { 91, 1, 1,  1}, { 92, 1, 1,  1},  // unused
    { 90, 1, 1,  1}, { 91, 1, 1,  1}, { 92, 1, 1,  1},  // unused
    { 90, 1, 1,  1}, { 91, 1, 1,  1}, { 92, 1, 1,  1},  // unused
    { 90, 1, 1,  1}, { 91, 1, 1,  1}, { 92, 1, 1,  1},  // unused
    { 90, 1, 1,  1}, { 91, 1, 1,  1}, { 92, 1, 1,  1},  // unused
};

constexpr XAbilityIconEquipList c_iUnitCostEnemy[] = {
    { 10, 1, 2,  1}, { 20, 1, 1,  1}, { 70, 1, 2,  3},  // Walker, Clerk, Butcher
    { 45, 1, 1,  1}, { 85, 1, 2,  4}, {145, 1, 2,  5},  // Cop, Postman, Trooper
    { 65, 1, 1,  1}, {115, 1, 2,  5}, {155, 1, 2,  6},  // Doorman, Linebacker, Juggernaut
    { 55, 1, 1,  1}, {105, 1, 2,  4}, {175, 1, 2,  5},  // Builder, Lumberjack, Miner
    {105, 1, 1,  2}, {125, 1, 2,  4}, {165, 1, 2,  5},  // Chemist, Bomber, Pitcher
    {115, 1, 2,  5}, {145, 1, 2,  6}, {195, 1, 2,  7},  // Arsonist, Belcher, Bloater
    {125, 1, 2,  5}, {155, 1, 2,  6}, {215, 1, 2,  7},  // Clinger, Trapper, Nurse
    { 70, 2, 1,  2}, { 80, 2, 1,  1}, {140, 3, 2,  6},  // Hound, Scooter, Biker
    {190, 3, 2,  7}, {220, 3, 2,  7}, {280, 3, 2,  7},  // Mortar, Catapult, Carrier
    {140, 3, 2,  7}, {160, 3, 2,  7}, {190, 3, 2,  7},  // Drone, Dozer, Devourer
    {210, 3, 2,  7}, {230, 3, 2,  7}, {260, 3, 2,  7},  // unused
    {200, 5, 1,  4}, {200, 5, 1,  4}, {200, 5, 1,  4},  // Brawler, Gunslinger, Crusher
    {200, 5, 1,  4}, {200, 5, 1,  4}, {200, 5, 1,  4},  // DrZero, ZeroTank, Colossus
    {200, 5, 1,  4}, {200, 5, 1,  4}, {200, 5, 1,  4},  // GunslingerVeteran, BrawlerVeteran, unused
    {200, 5, 1,  4}, {200, 5, 1,  4}, {200, 5, 1,  4},  // unused
    { 50, 1, 1,  1}, { 10, 1, 1,  1}, { 10, 1, 1,  1},  // Crawler, Sleeper, Hopper
    { 10, 1, 1,  1}, {150, 4, 1,  3}, {150, 4, 1,  3},  // Drifter, BigWalker, BigHound
    {150, 4, 1,  3}, { 30, 1, 1,  1}, {150, 4, 1,  3},  // HugeWalker, Patient, BigPatient
    {150, 4, 1,  3}, {150, 4, 1,  3}, { 50, 1, 1,  1},  // HugePatient, HugeSeeker, TurnedFighter
    {150, 4, 1,  3}, {150, 4, 1,  3}, {150, 4, 1,  3},  // BigButcher, HugeButcher, BigLumberjack
    {150, 4, 1,  3}, { 70, 2, 1,  2}, {150, 4, 1,  3},  // HugeLumberjack, Mastiff, BigMastiff
    {100, 2, 1,  2}, { 70, 1, 1,  1}, { 70, 1, 1,  1},  // Seeker, Sheriff, TurnedPolice
    {150, 2, 1,  2}, {150, 4, 1,  3}, { 20, 1, 1,  1},  // BigChemist, BigSleeper, Camper
    { 20, 1, 1,  1}, { 20, 1, 1,  1}, { 70, 1, 1,  2},  // Convict, Waiter, Wrestler
    { 50, 1, 1,  2}, {100, 1, 1,  1}, {120, 1, 1,  2},  // Warden, Surgeon, Torcher
    { 70, 1, 1,  2}, {110, 1, 1,  2}, {200, 4, 1,  3},  // TurnedPierrot, TurnedBasketballer, BigJuggernaut
    {200, 4, 1,  3}, {200, 4, 1,  3}, {200, 4, 1,  3},  // BigMiner, BigConvict, BigWrestler
    {200, 4, 1,  3}, { 85, 2, 1,  3}, {140, 1, 1,  3},  // BigPierrot, Roller, TurnedMarine
    {170, 1, 1,  3}, { 40, 1, 1,  2}, {250, 4, 1,  3},  // TurnedFootballer, Recruit, BigRecruit
    {120, 1, 1,  3}, {180, 3, 1,  3}, {230, 3, 1,  3},  // Grenadier, TurnedTank, TurnedCube
    {150, 2, 1,  4}, {140, 2, 1,  4}, {100, 2, 1,  3},  // Gunbot, EliteGunbot, BombHound
    {200, 3, 1,  4}, {180, 3, 1,  4}, {240, 5, 1,  4},  // Strider, EliteStrider, SiegeWalker
    { 50, 1, 1,  2}, { 30, 1, 1,  1}, { 30, 1, 1,  1},  // TurnedGunman, Mutant, Stalker
    { 50, 1, 1,  2}, { 60, 1, 1,  1}, { 70, 1, 1,  2},  // Bulwark, Mauler, Toxicologist
    { 40, 1, 1,  2}, {150, 3, 1,  4}, {200, 3, 1,  4},  // Lurker, Raider, Laserbot
    {200, 3, 1,  4}, {250, 5, 1,  4}, {150, 2, 1,  3},  // EliteLaserbot, WarWalker, Reaper
    {150, 2, 1,  3}, { 50, 1, 1,  1}, { 50, 1, 1,  1},  // Commando, unused, unused
    { 50, 2, 1,  2}, { 50, 1, 1,  1}, { 50, 1, 1,  1},  // unused
};
// clang-format on

const XAbilityIconEquipList* FindRow(std::span<const XAbilityIconEquipList> table, int row) {
    return row >= 0 && row < std::ssize(table) ? &table[row] : nullptr;
}

}  // namespace

const XAbilityIconEquipList* FindUnitCost(int side, int createID) {
    return side == Side::Enemy ? FindRow(c_iUnitCostEnemy, createID - Zombie::First)
                               : FindRow(c_iUnitCostPlayer, createID - Unit::First);
}
