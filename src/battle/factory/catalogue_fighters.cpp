// Units, mechanics, heroes, zombies and bosses.
#include "battle/factory/catalogue.h"
#include "battle/names/create_ids.h"
#include "battle/names/sprite_ids.h"
#include "battle/objects/fighter/enemy.h"
#include "battle/objects/fighter/player.h"
#include "battle/rules/game_manager.h"

namespace {

using enum FighterKind::Flag;
using enum RangedStyle;

// clang-format off
constexpr FighterKind c_fighters[] = {
    {.id = Unit::Fighter, .scale = 0.85f, .body = {46.75f, 59.5f, 21}, .sight = 250, .view = 60, .type = AttackType::Melee},
    {.id = Unit::Gangster, .scale = 0.85f, .body = {51, 59.5f, 21}, .sight = 350, .view = 120, .type = AttackType::Melee},
    {.id = Unit::Cyborg, .scale = 1.1f, .body = {66, 77, 21}, .sight = 250, .type = AttackType::Melee},
    {.id = Unit::Gunman, .scale = 0.85f, .body = {51, 59.5f, 21}, .sight = 200, .view = 120, .type = AttackType::Gunner, .style = RangedInLine},
    {.id = Unit::Soldier, .scale = 0.85f, .body = {51, 59.5f, 21}, .view = 120, .type = AttackType::Gunner, .style = RangedInLine},
    {.id = Unit::Marine, .scale = 0.95f, .body = {61.75f, 66.5f, 21}, .type = AttackType::Gunner, .style = RangedInLine},
    {.id = Unit::Police, .scale = 1.1f, .body = {66, 77, 18}, .sight = 250, .view = 120, .type = AttackType::Defender, .hp = 20, .attack = 2},
    {.id = Unit::Gladiator, .scale = 1.1f, .body = {66, 77, 18}, .sight = 350, .view = 60, .type = AttackType::Defender, .hp = 20, .attack = 2},
    {.id = Unit::Defender, .scale = 1.2f, .body = {72, 84, 18}, .sight = 250, .type = AttackType::Defender, .hp = 20, .attack = 2},
    {.id = Unit::Pierrot, .scale = 0.85f, .body = {51, 59.5f, 21}, .type = AttackType::Hammer},
    {.id = Unit::Batter, .scale = 0.85f, .body = {51, 59.5f, 21}, .type = AttackType::Hammer},
    {.id = Unit::Footballer, .scale = 0.95f, .body = {57, 66.5f, 21}, .type = AttackType::Hammer},
    {.id = Unit::Basketballer, .scale = 0.85f, .body = {51, 59.5f, 21}, .type = AttackType::Blaster, .style = Ranged},
    {.id = Unit::Trumpeter, .scale = 0.85f, .body = {51, 59.5f, 21}, .type = AttackType::Blaster, .style = Ranged},
    {.id = Unit::CyborgNinja, .scale = 0.95f, .body = {57, 66.5f, 21}, .type = AttackType::Blaster, .style = Ranged},
    {.id = Unit::Archer, .scale = 0.9f, .body = {54, 63, 21}, .sight = 260, .view = 100, .type = AttackType::Fire, .style = Ranged, .hp = 10, .attack = 10, .speed = 1.5f},
    {.id = Unit::Fireman, .scale = 0.85f, .body = {51, 59.5f, 21}, .sight = 250, .view = 120, .type = AttackType::Fire, .hp = 10, .attack = 10, .speed = 1.5f},
    {.id = Unit::Wizard, .scale = 0.85f, .body = {51, 59.5f, 21}, .sight = 310, .type = AttackType::Fire, .style = Ranged, .hp = 10, .attack = 10, .speed = 1.5f},
    {.id = Unit::Snowman, .scale = 0.85f, .body = {51, 59.5f, 21}, .view = 120, .type = AttackType::Ice, .style = Ranged, .hp = 10, .attack = 10, .speed = 1.5f},
    {.id = Unit::Mammoth, .scale = 0.95f, .body = {57, 66.5f, 21}, .view = 120, .type = AttackType::Ice, .hp = 10, .attack = 10, .speed = 1.5f},
    {.id = Unit::Poseidon, .scale = 0.95f, .body = {57, 66.5f, 21}, .type = AttackType::Ice, .style = Ranged, .hp = 10, .attack = 10, .speed = 1.5f},

    {.id = Mech::Cowboy, .scale = 0.8f, .body = {64, 56, 35}, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Bike, .hp = 10, .speed = 2.5f, .shadow = {0.85f, 0.65f, 6, 0}},
    {.id = Mech::PizzaMan, .scale = 0.85f, .body = {68, 59.5f, 35}, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Bike, .style = RangedInLine, .hp = 10, .speed = 2.5f, .shadow = {0.85f, 0.7f, 5, 0}},
    {.id = Mech::ArmoredBike, .scale = 1.05f, .body = {89.25f, 73.5f, 35}, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Bike, .style = RangedInLine, .hp = 10, .speed = 2.5f, .shadow = {1.2f, 0.6f, 7, -10}},
    {.id = Mech::Tank, .scale = 1.1f, .body = {99, 49.5f, 30}, .sight = 500, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Tank, .style = RangedInLine, .speed = 2.5f},
    {.id = Mech::MonsterTruck, .body = {99, 77, 40}, .sight = 500, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Tank, .style = RangedInLine, .speed = 2.5f, .shadow = {0.7f, 1.1f, 2, -5}},
    {.id = Mech::HeavyTank, .scale = 1.1f, .body = {110, 88, 35}, .sight = 500, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Tank, .style = RangedInLine, .speed = 2.5f, .shadow = {0.7f, 1}},
    {.id = Mech::RobotMk1, .scale = 1.2f, .body = {96, 54, 30}, .sight = 500, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Robot, .speed = 2.5f, .shadow = {0.9f, 1, 1, -2}},
    {.id = Mech::RobotMk2, .scale = 1.2f, .body = {96, 72, 40}, .sight = 500, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Robot, .speed = 2.5f, .shadow = {1, 1, -2, -3}},
    {.id = Mech::RobotMk3, .scale = 1.2f, .body = {96, 72, 35}, .sight = 500, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Robot, .speed = 2.5f, .shadow = {1, 1, -3, -5}},
    {.id = Mech::MotorCube, .body = {40, 40, 30}, .sight = 500, .unitClass = UnitClass::Heavy, .type = AttackType::Air, .shadow = {0.75f, 0.75f}},
    {.id = Mech::SkyCube, .scale = 1.1f, .body = {44, 44, 40}, .sight = 500, .unitClass = UnitClass::Heavy, .type = AttackType::Air, .shadow = {0.8f, 0.8f}},
    {.id = Mech::AngelCube, .scale = 1.2f, .body = {48, 48, 35}, .sight = 500, .unitClass = UnitClass::Heavy, .type = AttackType::Air, .shadow = {0.8f, 0.8f}},

    {.id = Hero::Martial, .body = {60, 70, 21}, .unitClass = UnitClass::Hero, .type = AttackType::Hero, .hp = 100, .shadow = {1.05f, 1.05f, 5, -10}, .super = {450, 350, 200}},
    {.id = Hero::MartialMecha, .scale = 0.78f, .body = {101.4f, 85.8f, 50}, .unitClass = UnitClass::Heavy, .type = AttackType::Hero, .hp = 100},
    {.id = Hero::MartialSpare, .scale = 0.8f, .body = {48, 56, 21}, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Hero, .hp = 100},
    {.id = Hero::Cannon, .scale = 1.1f, .body = {66, 77, 21}, .unitClass = UnitClass::Hero, .type = AttackType::Hero, .hp = 100, .shadow = {1, 1, 0, -10}, .super = {450, 500, -100}},
    {.id = Hero::CannonMecha, .scale = 1.1f, .body = {77, 77, 21}, .unitClass = UnitClass::Heavy, .type = AttackType::Hero, .hp = 100, .shadow = {0.7f, 0.7f}},
    {.id = Hero::CannonSpare, .scale = 0.95f, .body = {57, 66.5f, 21}, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Hero, .hp = 100},
    {.id = Hero::Sword, .scale = 0.9f, .body = {54, 63, 21}, .unitClass = UnitClass::Hero, .type = AttackType::Hero, .hp = 100, .shadow = {1, 1, 0, -5}, .super = {0, 500, 0}},
    {.id = Hero::SwordMecha, .scale = 0.9f, .body = {90, 63, 50}, .unitClass = UnitClass::Heavy, .type = AttackType::Hero, .hp = 100, .shadow = {0.8f, 0.8f, 5, -10}},
    {.id = Hero::SwordSpare, .scale = 0.95f, .body = {57, 66.5f, 21}, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Hero, .hp = 100},
    {.id = Hero::Gunner, .scale = 0.9f, .body = {54, 63, 21}, .unitClass = UnitClass::Hero, .type = AttackType::Hero, .hp = 100, .shadow = {1, 1, 0, -5}, .super = {0, 500, 0}},
    {.id = Hero::GunnerMecha, .scale = 0.9f, .body = {90, 63, 50}, .unitClass = UnitClass::Heavy, .type = AttackType::Hero, .hp = 100, .shadow = {0.8f, 1, -5, -15}},
    {.id = Hero::GunnerSpare, .scale = 0.95f, .body = {57, 66.5f, 21}, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Hero, .hp = 100},
    {.id = Hero::Laser, .body = {60, 70, 21}, .unitClass = UnitClass::Hero, .type = AttackType::Hero, .hp = 100, .shadow = {1.05f, 1.05f, 0, -10}, .super = {450, 350, 350}},
    {.id = Hero::LaserMecha, .body = {95, 80, 50}, .unitClass = UnitClass::Heavy, .type = AttackType::Hero, .hp = 100, .shadow = {0.7f, 0.9f, 10, -5}},
    {.id = Hero::LaserSpare, .scale = 0.95f, .body = {57, 66.5f, 21}, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Hero, .hp = 100},
    {.id = Hero::Giant, .scale = 1.25f, .body = {75, 87.5f, 21}, .unitClass = UnitClass::Hero, .type = AttackType::Hero, .hp = 100, .shadow = {1.3f, 1.3f, 5, -10}, .super = {450, 500, 500}},
    {.id = Hero::GiantMecha, .scale = 1.1f, .body = {99, 93.5f, 21}, .unitClass = UnitClass::Heavy, .type = AttackType::Hero, .hp = 100, .shadow = {0.7f, 1.2f, -10, -10}},
    {.id = Hero::GiantSpare, .scale = 0.95f, .body = {57, 66.5f, 21}, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Hero, .hp = 100},

    {.id = Zombie::Walker, .scale = 0.85f, .body = {51, 68, 21}, .sight = 250, .view = 80, .type = AttackType::Melee},
    {.id = Zombie::Clerk, .scale = 0.85f, .body = {51, 68, 21}, .sight = 250, .view = 60, .type = AttackType::Melee},
    {.id = Zombie::Butcher, .scale = 0.95f, .body = {57, 76, 21}, .sight = 250, .view = 80, .type = AttackType::Melee},
    {.id = Zombie::Cop, .scale = 0.85f, .body = {51, 68, 21}, .sight = 200, .view = 60, .type = AttackType::Gunner, .style = RangedInLine, .hp = 30, .speed = 1.4f},
    {.id = Zombie::Postman, .scale = 0.85f, .body = {51, 68, 21}, .sight = 200, .view = 60, .type = AttackType::Gunner, .style = RangedInLine, .hp = 30, .speed = 1.4f},
    {.id = Zombie::Trooper, .scale = 0.85f, .body = {51, 68, 21}, .sight = 310, .view = 120, .type = AttackType::Gunner, .style = RangedInLine, .hp = 30, .speed = 1.4f},
    {.id = Zombie::Doorman, .scale = 1.1f, .body = {66, 88, 18}, .sight = 200, .view = 60, .type = AttackType::Defender},
    {.id = Zombie::Linebacker, .scale = 1.1f, .body = {66, 88, 18}, .sight = 200, .view = 120, .type = AttackType::Defender},
    {.id = Zombie::Juggernaut, .scale = 1.2f, .body = {72, 96, 18}, .sight = 310, .view = 120, .type = AttackType::Defender},
    {.id = Zombie::Builder, .scale = 0.85f, .body = {51, 68, 21}, .sight = 200, .view = 120, .type = AttackType::Hammer},
    {.id = Zombie::Lumberjack, .body = {60, 80, 21}, .sight = 200, .view = 120, .type = AttackType::Hammer},
    {.id = Zombie::Miner, .body = {60, 80, 21}, .sight = 310, .view = 180, .type = AttackType::Hammer},
    {.id = Zombie::Chemist, .scale = 0.85f, .body = {51, 68, 21}, .view = 120, .type = AttackType::Blaster, .style = Ranged},
    {.id = Zombie::Bomber, .scale = 0.85f, .body = {51, 68, 21}, .view = 120, .type = AttackType::Blaster, .style = Ranged},
    {.id = Zombie::Pitcher, .scale = 0.95f, .body = {57, 76, 21}, .view = 120, .type = AttackType::Blaster, .style = Ranged},
    {.id = Zombie::Arsonist, .scale = 0.85f, .body = {51, 68, 21}, .view = 120, .type = AttackType::Fire, .style = Ranged, .hp = 30, .speed = 1.4f},
    {.id = Zombie::Belcher, .scale = 0.85f, .body = {51, 68, 21}, .view = 120, .type = AttackType::Fire, .hp = 30, .speed = 1.4f},
    {.id = Zombie::Bloater, .scale = 1.2f, .body = {72, 96, 21}, .view = 120, .type = AttackType::Fire, .style = Ranged, .hp = 30, .speed = 1.4f},
    {.id = Zombie::Clinger, .scale = 0.85f, .body = {51, 68, 21}, .view = 120, .type = AttackType::Ice, .style = Ranged, .hp = 30, .speed = 1.4f},
    {.id = Zombie::Trapper, .scale = 0.85f, .body = {51, 68, 21}, .view = 120, .type = AttackType::Ice, .style = Ranged, .hp = 30, .speed = 1.4f},
    {.id = Zombie::Nurse, .scale = 0.95f, .body = {57, 76, 21}, .view = 120, .type = AttackType::Ice, .style = Ranged, .hp = 30, .speed = 1.4f},
    {.id = Zombie::Hound, .scale = 0.85f, .body = {51, 68, 21}, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Bike, .shadow = {0.7f, 0.5f}},
    {.id = Zombie::Scooter, .scale = 0.85f, .body = {51, 68, 35}, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Bike, .style = RangedInLine, .shadow = {1.25f, 0.7f}},
    {.id = Zombie::Biker, .scale = 0.9f, .body = {54, 72, 35}, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Bike, .style = RangedInLine, .shadow = {1.2f, 0.9f}},
    {.id = Zombie::Mortar, .body = {80, 40, 30}, .sight = 500, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Tank, .style = RangedInLine},
    {.id = Zombie::Catapult, .scale = 1.1f, .body = {104.5f, 66, 50}, .sight = 500, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Tank, .style = RangedInLine, .shadow = {0.9f, 0.9f, 5, 0}},
    {.id = Zombie::Carrier, .body = {60, 80, 50}, .sight = 500, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Tank, .style = Ranged, .shadow = {0.85f, 1, 10, 0}, .ammo = 5},
    {.id = Zombie::Drone, .body = {80, 40, 30}, .sight = 500, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Robot, .shadow = {0.7f, 0.45f}},
    {.id = Zombie::Dozer, .body = {95, 60, 50}, .sight = 500, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Robot, .shadow = {0.9f, 0.5f, -15, -40}},
    {.id = Zombie::Devourer, .body = {60, 80, 50}, .sight = 500, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Robot, .shadow = {0.8f, 1, -20, -20}, .ammo = 5},

    {.id = Boss::Brawler, .scale = 1.5f, .body = {90, 105, 21}, .unitClass = UnitClass::Hero, .type = AttackType::Hero, .hp = 100, .flags = Escorted | Special},
    {.id = Boss::Gunslinger, .scale = 1.2f, .body = {72, 84, 21}, .unitClass = UnitClass::Hero, .type = AttackType::Hero, .hp = 100, .flags = Escorted | Special},
    {.id = Boss::Crusher, .scale = 1.5f, .body = {90, 105, 21}, .unitClass = UnitClass::Hero, .type = AttackType::Hero, .hp = 100, .flags = Special},
    {.id = Boss::DrZero, .scale = 1.15f, .body = {69, 80.5f, 35}, .unitClass = UnitClass::Hero, .type = AttackType::Hero, .hp = 100, .super = {300, 350, 350}, .ammo = 2, .flags = Escorted | Special | RegisteredBoss},
    {.id = Boss::ZeroTank, .scale = 1.1f, .body = {99, 77, 35}, .unitClass = UnitClass::Heavy, .type = AttackType::Hero, .hp = 100, .shadow = {1.3f, 1}, .flags = Special | RegisteredBoss},
    {.id = Boss::Colossus, .body = {170, 200, 100}, .unitClass = UnitClass::Heavy, .type = AttackType::Hero, .hp = 100, .flags = Escorted | RegisteredBoss | Dormant},
    {.id = Boss::GunslingerVeteran, .sheetOf = Boss::Gunslinger, .scale = 1.2f, .body = {72, 84, 21}, .unitClass = UnitClass::Hero, .type = AttackType::Hero, .hp = 100, .flags = Escorted | Special},
    {.id = Boss::BrawlerVeteran, .scale = 1.2f, .body = {72, 84, 21}, .unitClass = UnitClass::Hero, .type = AttackType::Hero, .hp = 100, .flags = Escorted | Special},

    {.id = Zombie::Crawler, .scale = 0.85f, .body = {51, 68, 21}, .sight = 250, .view = 80, .type = AttackType::Melee},
    {.id = Zombie::Sleeper, .scale = 0.9f, .body = {54, 72, 21}, .sight = 250, .view = 60, .type = AttackType::Melee},
    {.id = Zombie::Drifter, .scale = 0.85f, .body = {51, 68, 21}, .sight = 250, .view = 80, .type = AttackType::Melee},
    {.id = Zombie::BigWalker, .sheetOf = Zombie::Walker, .scale = 1.4f, .body = {84, 112, 35}, .sight = 250, .view = 80},
    {.id = Zombie::BigHound, .sheetOf = Zombie::Hound, .scale = 1.4f, .body = {84, 112, 35}, .view = 120, .unitClass = UnitClass::Heavy, .shadow = {0.7f, 0.5f}},
    {.id = Zombie::HugeWalker, .sheetOf = Zombie::Walker, .scale = 1.5f, .body = {90, 120, 35}, .sight = 250, .view = 80},
    {.id = Zombie::Patient, .scale = 0.95f, .body = {57, 76, 21}, .sight = 250, .view = 80, .type = AttackType::Melee},
    {.id = Zombie::BigPatient, .sheetOf = Zombie::Patient, .scale = 1.4f, .body = {84, 112, 35}, .sight = 250, .view = 80},
    {.id = Zombie::HugePatient, .sheetOf = Zombie::Patient, .scale = 1.5f, .body = {90, 120, 35}, .sight = 250, .view = 80},
    {.id = Zombie::HugeSeeker, .sheetOf = Zombie::Seeker, .scale = 1.8f, .body = {144, 72, 35}, .sight = 500, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Robot, .shadow = {0.7f, 0.45f}},
    {.id = Zombie::TurnedFighter, .scale = 0.95f, .body = {52.25f, 66.5f, 21}, .sight = 250, .view = 80, .type = AttackType::Melee},
    {.id = Zombie::BigButcher, .sheetOf = Zombie::Butcher, .scale = 1.4f, .body = {72, 96, 35}},
    {.id = Zombie::HugeButcher, .sheetOf = Zombie::Butcher, .scale = 1.5f, .body = {90, 120, 35}},
    {.id = Zombie::BigLumberjack, .sheetOf = Zombie::Lumberjack, .scale = 1.3f, .body = {60, 80, 35}, .sight = 200, .view = 120, .type = AttackType::Hammer},
    {.id = Zombie::HugeLumberjack, .sheetOf = Zombie::Lumberjack, .scale = 1.6f, .body = {60, 80, 35}, .sight = 200, .view = 120, .type = AttackType::Hammer},
    {.id = Zombie::Mastiff, .body = {60, 80, 21}, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Bike, .shadow = {0.7f, 0.5f}},
    {.id = Zombie::BigMastiff, .sheetOf = Zombie::Mastiff, .scale = 1.6f, .body = {96, 128, 35}, .view = 120, .unitClass = UnitClass::Heavy, .shadow = {0.7f, 0.5f}},
    {.id = Zombie::Seeker, .scale = 1.2f, .body = {96, 48, 30}, .sight = 500, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Robot, .shadow = {0.7f, 0.45f}},
    {.id = Zombie::Sheriff, .scale = 0.95f, .body = {57, 76, 21}, .sight = 200, .view = 60, .type = AttackType::Gunner, .style = RangedInLine},
    {.id = Zombie::TurnedPolice, .scale = 1.1f, .body = {66, 88, 18}, .sight = 200, .view = 60, .type = AttackType::Defender},
    {.id = Zombie::BigChemist, .sheetOf = Zombie::Chemist, .scale = 1.4f, .body = {84, 112, 35}, .type = AttackType::Blaster, .style = Ranged},
    {.id = Zombie::BigSleeper, .sheetOf = Zombie::Sleeper, .scale = 1.4f, .body = {84, 112, 35}, .sight = 250, .view = 60, .type = AttackType::Melee},
    {.id = Zombie::Camper, .scale = 0.95f, .body = {57, 76, 21}, .sight = 250, .view = 80, .type = AttackType::Melee},
    {.id = Zombie::Convict, .body = {60, 80, 21}, .sight = 250, .view = 80, .type = AttackType::Melee},
    {.id = Zombie::Waiter, .body = {60, 80, 21}, .type = AttackType::Melee},
    {.id = Zombie::Wrestler, .scale = 1.1f, .body = {66, 88, 21}, .type = AttackType::Melee},
    {.id = Zombie::Warden, .scale = 0.95f, .body = {57, 76, 21}, .type = AttackType::Gunner, .style = RangedInLine},
    {.id = Zombie::Surgeon, .scale = 0.95f, .body = {57, 76, 21}, .view = 120, .type = AttackType::Blaster, .style = Ranged},
    {.id = Zombie::Torcher, .scale = 0.95f, .body = {57, 76, 21}, .type = AttackType::Fire, .style = Ranged},
    {.id = Zombie::TurnedPierrot, .body = {60, 70, 21}, .type = AttackType::Hammer},
    {.id = Zombie::TurnedBasketballer, .scale = 0.95f, .body = {57, 66.5f, 21}, .type = AttackType::Blaster, .style = Ranged},
    {.id = Zombie::BigJuggernaut, .sheetOf = Zombie::Juggernaut, .scale = 1.3f, .body = {78, 104, 35}, .sight = 310, .view = 120, .type = AttackType::Defender},
    {.id = Zombie::BigMiner, .sheetOf = Zombie::Miner, .scale = 1.3f, .body = {78, 104, 35}, .sight = 310, .view = 180, .type = AttackType::Hammer},
    {.id = Zombie::BigConvict, .sheetOf = Zombie::Convict, .scale = 1.3f, .body = {78, 104, 35}, .sight = 250, .view = 80, .type = AttackType::Melee},
    {.id = Zombie::BigWrestler, .sheetOf = Zombie::Wrestler, .scale = 1.4f, .body = {84, 112, 35}, .type = AttackType::Melee},
    {.id = Zombie::BigPierrot, .sheetOf = Zombie::TurnedPierrot, .scale = 1.55f, .body = {93, 108.5f, 35}, .type = AttackType::Hammer},
    {.id = Zombie::Roller, .scale = 0.85f, .body = {51, 68, 18}, .unitClass = UnitClass::Heavy, .type = AttackType::Bike},
    {.id = Zombie::TurnedMarine, .scale = 0.95f, .body = {61.75f, 66.5f, 21}, .type = AttackType::Gunner, .style = RangedInLine},
    {.id = Zombie::TurnedFootballer, .scale = 1.1f, .body = {66, 77, 21}, .type = AttackType::Hammer},
    {.id = Zombie::Recruit, .body = {60, 80, 21}, .sight = 250, .view = 80, .type = AttackType::Melee},
    {.id = Zombie::BigRecruit, .sheetOf = Zombie::Recruit, .scale = 1.4f, .body = {84, 112, 35}, .type = AttackType::Melee},
    {.id = Zombie::Grenadier, .scale = 0.95f, .body = {57, 76, 21}, .view = 120, .type = AttackType::Blaster, .style = Ranged},
    {.id = Zombie::TurnedTank, .scale = 1.1f, .body = {88, 49.5f, 30}, .unitClass = UnitClass::Heavy, .type = AttackType::Tank},
    {.id = Zombie::TurnedCube, .scale = 1.1f, .body = {44, 44, 40}, .unitClass = UnitClass::Heavy, .type = AttackType::Air},
    {.id = Zombie::Gunbot, .scale = 0.85f, .body = {68, 68, 21}, .unitClass = UnitClass::Heavy, .type = AttackType::Bike, .style = RangedInLine},
    {.id = Zombie::EliteGunbot, .scale = 0.85f, .body = {68, 68, 21}, .unitClass = UnitClass::Heavy, .type = AttackType::Bike, .style = RangedInLine},
    {.id = Zombie::BombHound, .scale = 1.1f, .body = {66, 88, 21}, .unitClass = UnitClass::Heavy, .type = AttackType::Bike},
    {.id = Zombie::Strider, .scale = 0.89f, .body = {89, 75.65f, 21}, .unitClass = UnitClass::Heavy, .type = AttackType::Bike, .style = RangedInLine, .shadow = {0.95f, 1}},
    {.id = Zombie::EliteStrider, .scale = 0.89f, .body = {89, 75.65f, 21}, .unitClass = UnitClass::Heavy, .type = AttackType::Bike, .style = RangedInLine, .shadow = {0.95f, 1}},
    {.id = Zombie::SiegeWalker, .scale = 0.9f, .body = {99, 81, 50}, .unitClass = UnitClass::Heavy, .type = AttackType::Tank, .style = RangedInLine, .shadow = {1.3f, 1, 0, -10}},
    {.id = Zombie::TurnedGunman, .scale = 0.95f, .body = {57, 76, 21}, .type = AttackType::Gunner, .style = RangedInLine},
    {.id = Zombie::Mutant, .body = {60, 80, 21}, .sight = 250, .view = 80, .type = AttackType::Melee},
    {.id = Zombie::Stalker, .body = {60, 80, 21}, .type = AttackType::Melee},
    {.id = Zombie::Bulwark, .scale = 1.1f, .body = {66, 88, 18}, .sight = 200, .view = 60, .type = AttackType::Defender},
    {.id = Zombie::Mauler, .scale = 0.95f, .body = {57, 76, 21}, .sight = 200, .view = 120, .type = AttackType::Hammer},
    {.id = Zombie::Toxicologist, .scale = 0.95f, .body = {57, 76, 21}, .view = 120, .type = AttackType::Blaster, .style = Ranged},
    {.id = Zombie::Lurker, .scale = 0.95f, .body = {57, 76, 21}, .sight = 250, .view = 80, .type = AttackType::Melee},
    {.id = Zombie::Raider, .scale = 0.9f, .body = {81, 72, 35}, .view = 120, .unitClass = UnitClass::Heavy, .type = AttackType::Bike, .style = RangedInLine, .shadow = {1.2f, 0.9f}},
    {.id = Zombie::Laserbot, .scale = 0.89f, .body = {89, 71.2f, 21}, .unitClass = UnitClass::Heavy, .type = AttackType::Bike, .style = RangedInLine, .shadow = {0.95f, 1}},
    {.id = Zombie::EliteLaserbot, .scale = 0.89f, .body = {89, 71.2f, 21}, .unitClass = UnitClass::Heavy, .type = AttackType::Bike, .style = RangedInLine, .shadow = {0.95f, 1}},
    {.id = Zombie::WarWalker, .scale = 0.9f, .body = {108, 81, 50}, .unitClass = UnitClass::Heavy, .type = AttackType::Tank, .style = RangedInLine, .shadow = {1.3f, 1, 0, -10}},
    {.id = Zombie::Reaper, .body = {60, 80, 21}, .type = AttackType::Melee},
    {.id = Zombie::Commando, .scale = 0.85f, .body = {51, 68, 21}, .sight = 310, .view = 120, .type = AttackType::Gunner, .style = RangedInLine},
};
// clang-format on

bool IsPlayerKind(int createID) {
    // A single strict comparison splits the whole table into two sides, so the ids of Unit, Mech,
    // Hero, Zombie and Boss have to share one numbering. Units, mechanics and heroes must lie
    // below Zombie::First, and zombies and bosses at or above it; an id equal to Zombie::First
    // already counts as enemy. Look and Build both ask this question, so an id placed on the wrong
    // side of the boundary changes the group, the sprite sheet and the class of the object
    // together.
    return createID < Zombie::First;
}

// The final boss waits unseen and unmoving until its scene lets it go.
void MakeDormant(CXModel& model) {
    // Among the rows of c_fighters only Boss::Colossus carries the Dormant flag, so it is the one
    // fighter that Build passes through here. The object is still created with its full set of
    // values; these three switches merely hold it back.
    model.m_bAnimated = false;
    // The polarity differs from the lines around it: this switch is turned on to hold the model,
    // while the other two are turned off. Code that wakes the model has to clear this one and set
    // the other two.
    model.m_bMotionLock = true;
    // Hiding the model does not keep it from the rest of the game. Boss::Colossus also has
    // RegisteredBoss, so Build still hands it to CXGameManager while it is hidden.
    model.m_bShown = false;
}

}  // namespace

// The table itself is private to this source file, so other code reaches the rows through this
// function. Rows use designated initializers, which must follow the order in which FighterKind
// declares its members: id, sheetOf, scale, body, sight, view, unitClass, type, style, hp, attack,
// speed, shadow, super, ammo, flags. A member left out of a row takes the default from
// FighterKind, so changing a default there changes every row that omits that member.
std::span<const FighterKind> FighterKinds() {
    // The span is a view, not a copy. It stays valid for the whole run because c_fighters has
    // static storage, and its length comes from the array, so a new row is included without any
    // count to update. Rows are not grouped strictly by kind: Zombie::Crawler and others follow
    // the bosses, and Zombie::HugeSeeker stands before the Zombie::Seeker whose sheet it borrows.
    // Callers should search by id and not rely on position.
    return c_fighters;
}

// Works out the appearance from the row alone and creates no game object, so it can be called
// without side effects. Build uses the same result to create the fighter, which keeps the look
// reported here and the look of the built object in step.
KindLook FighterKind::Look() const {
    // The side is decided by id, but the sheet is chosen by sheetOf. A row that borrows a sheet
    // must therefore name a kind from its own side, or a player sheet would be requested for an
    // enemy id or the reverse. Boss::GunslingerVeteran, for instance, keeps its own id and uses
    // the sheet of Boss::Gunslinger.
    if (IsPlayerKind(id)) return {Group::Player, Sprite::PlayerSheet(sheetOf), std::nullopt, scale, body};
    // Bosses take this path as well as zombies. Scale and body are passed on exactly as the row
    // gives them, and neither is computed from the other here. Many rows already have the scale
    // worked into the width and height: Zombie::Walker has scale 0.85 and body 51 by 68, which is
    // 60 by 80 times 0.85. Zombie::BigWalker borrows that sheet with scale 1.4 and body 84 by 112.
    // When changing a scale, check whether the body has to be changed by hand too.
    return {Group::Enemy, Sprite::EnemySheet(sheetOf), std::nullopt, scale, body};
}

// Creates a new object on each call and leaves the row untouched, so one row can produce as many
// fighters as needed. The object is made with its look first, then filled with the row's combat
// values, and only at the end announced to the game manager if its flags ask for that. The caller
// receives sole ownership.
std::unique_ptr<CXObj> FighterKind::Build() const {
    // Held through the common base because the concrete class is known only after the side test.
    // Everything set below goes through CXModel, so player and enemy fighters are filled by the
    // same lines and need no separate branches.
    std::unique_ptr<CXModel> model;
    // This is the same test that Look makes, on the same id, so a CXPlayer is always given a
    // Group::Player look and a CXEnemy a Group::Enemy look. If the rule for choosing a side ever
    // changes, change it in IsPlayerKind so that both places follow. The lines after the branch
    // use the model without checking it, so both calls must deliver an object.
    if (IsPlayerKind(id))
        model = MakeWithLook<CXPlayer>(Look());
    else
        model = MakeWithLook<CXEnemy>(Look());

    // From here on the row's values replace whatever the constructor left in these fields. Rows
    // that omit sight, such as Unit::Marine, still write the FighterKind default, so a value set
    // in a constructor of CXPlayer or CXEnemy for one of these fields does not survive.
    model->m_fSightRange = sight;
    // Sight and view are set independently of each other. Unit::Cyborg gives a sight of 250 and no
    // view, while Unit::Soldier gives a view of 120 and no sight; in each case the missing half is
    // the default.
    model->m_fViewAngle = view;
    // The unit class does not follow from the group of ids. Under Hero, the base form such as
    // Hero::Martial is UnitClass::Hero, but its Mecha and Spare forms are UnitClass::Heavy.
    // Boss::ZeroTank and Boss::Colossus are Heavy too, unlike the other bosses.
    model->m_iUnitClass = unitClass;
    // The attack type is separate from the unit class: the Mecha and Spare rows are Heavy by class
    // yet still AttackType::Hero. The spawn blink below is decided by this type and not by the
    // class.
    model->m_iAttackType = type;
    // Style cannot be derived from the attack type, which is why the row holds both. Unit::Archer
    // and Unit::Fireman are both AttackType::Fire, but only Unit::Archer asks for Ranged;
    // Unit::Fireman keeps the default style.
    model->m_eRangedStyle = style;
    // Current and maximum health are set from one number so that a fighter starts at full health.
    // Unit::Police, with hp 20, starts at 20 out of 20. Setting just one of them would make the
    // fighter start hurt or hold more than its maximum.
    model->m_fHP = model->m_fMaxHP = hp;
    // Few rows set attack: the defender units use 2, and the fire and ice units use 10. The
    // others, heroes and bosses among them, get the default here.
    model->m_fAttackPower = attack;
    // Kinds of the same attack type can differ in speed between the sides. Mech::Tank sets 2.5,
    // while Zombie::Mortar, also AttackType::Tank, leaves the speed at its default.
    model->m_fSpeed = speed;
    // A row can stretch the shadow along two axes only; the third factor is fixed at 1 so that it
    // stays unchanged.
    model->m_vShadowScale = {shadow.scaleX, shadow.scaleY, 1};
    // The offset moves the shadow along X and Z. Y is fixed at 0, so no row can raise or lower the
    // shadow relative to its usual height. Negative offsets are valid and are used, for example,
    // by Zombie::Dozer with -15 and -40.
    model->m_vShadowOffset = {shadow.offsetX, 0, shadow.offsetZ};
    // Only the six base hero forms and Boss::DrZero give values for super. Every other row writes
    // the defaults into this field and the two skill ranges below.
    model->m_iSuperThreshold = super.threshold;
    // Forward and backward reach are stored separately, so a skill need not cover the same
    // distance on both sides of the fighter.
    model->m_fSkillRangeForward = super.rangeForward;
    // This value may be negative, as in the row of Hero::Cannon, which contains -100. Code that
    // uses it must not assume a distance of zero or more.
    model->m_fSkillRangeBackward = super.rangeBackward;
    // Three rows set their own count: Zombie::Carrier and Zombie::Devourer with 5, and
    // Boss::DrZero with 2.
    model->m_iSpecialAmmo = ammo;
    // Derived from the attack type instead of being stored in the row. Heroes, their Mecha and
    // Spare forms and all the bosses are AttackType::Hero, so they get false; Unit::Fighter, being
    // Melee, gets true. Giving a new kind the type Hero therefore also switches off its blink.
    model->m_bSpawnBlink = type != AttackType::Hero;
    // The mask leaves the single Escorted bit, and any nonzero result means yes. Boss::Crusher and
    // Boss::ZeroTank are the bosses without this flag.
    model->m_bSpawnFollowers = flags & Escorted;
    // Special is independent of Escorted and RegisteredBoss, so the flags can be combined freely.
    // Boss::Colossus is escorted and registered but not special, while Boss::Crusher is special
    // and nothing else.
    model->m_bSpecialUnit = flags & Special;
    // This comes after the look and the values are in place, because the helper only flips
    // switches on a finished model. It takes a reference, so ownership stays with the local
    // pointer.
    if (flags & Dormant) MakeDormant(*model);

    // Nothing from the row goes into this call, so every kind passes the same arguments. It runs
    // once the fields above are filled and before the manager can learn of the model.
    model->SetTable({}, false);
    // The manager receives a plain pointer while ownership leaves with the return value, so the
    // caller has to keep the object alive for as long as the manager uses that pointer. Building
    // Boss::DrZero, Boss::ZeroTank or Boss::Colossus therefore changes shared game state, unlike
    // building any other row. The side is always Side::Enemy, so the flag belongs only on rows
    // whose id is at or above Zombie::First.
    if (flags & RegisteredBoss) CXGameManager::Get().SetBoss(Side::Enemy, model.get());
    // Returning the local pointer moves it and converts it to the CXObj base. The object itself
    // stays where it is, so the pointer registered just above still refers to it.
    return model;
}
