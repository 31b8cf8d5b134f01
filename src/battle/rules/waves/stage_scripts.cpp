/*
 * Holds the opening timetables of the story stages and finds the one that belongs to a stage. A
 * table is a flat run of floats: the tick, the action, a 5 that matches the five values after it,
 * then the id, x, y, z and a last figure whose sense depends on the action; -1 closes the table.
 * FindStageScript picks the table by area and mini, and CXStageScriptManager takes its rows
 * through a cursor as its tick rises. The rows stand in rising order of tick, and a new row should
 * keep to that.
 */
#include "battle/rules/waves/stage_scripts.h"

#include "battle/names/create_ids.h"

namespace {

using namespace StageAction;

// The last figure of a Place row. PlaceModel leaves the unit's table alone for Free. Both flags
// are floats because they share the array with ids and coordinates; whole numbers of this size are
// held exactly.
constexpr float Free = 0;
// Any figure other than zero counts as Hold and makes PlaceModel call SetTable with an empty
// table. In a Launch row the same place holds a number for CreateSkill, so neither flag belongs
// there.
constexpr float Hold = 1;

// clang-format off
constexpr float c_fStageScript_01_01[] = {
     1, Place, 5, Zombie::Walker, 1100, 230, 416, Hold,
     5, Place, 5, Zombie::Walker, 1300, 230, 116, Hold,
    10, Place, 5, Zombie::Walker, 1300, 230, 716, Hold,
    15, Place, 5, Zombie::Walker, 1500, 230, 416, Hold,
    50, Place, 5, Zombie::Walker, 1200, 230, 416, Hold,
    55, Place, 5, Zombie::Walker, 1300, 230, 216, Hold,
    60, Place, 5, Zombie::Walker, 1300, 230, 616, Hold,
    65, Place, 5, Zombie::Walker, 1400, 230, 416, Hold,
    -1};

// Two diamonds around 1300, 416, as in the table before. The inner one, ticks 50 to 65, reaches
// 100 in x and 200 in z; the outer one reaches 200 and 300 but has no corner at 1500 here. The two
// rows at tick 70 are carried out in the same step.
constexpr float c_fStageScript_01_02[] = {
     1, Place, 5, Zombie::Walker,  1100, 230, 416, Hold,
     5, Place, 5, Zombie::Drifter, 1300, 230, 116, Hold,
    10, Place, 5, Zombie::Walker,  1300, 230, 716, Hold,
    50, Place, 5, Zombie::Walker,  1200, 230, 416, Hold,
    55, Place, 5, Zombie::Drifter, 1300, 230, 216, Hold,
    60, Place, 5, Zombie::Walker,  1300, 230, 616, Hold,
    65, Place, 5, Zombie::Walker,  1400, 230, 416, Hold,
    70, Place, 5, Zombie::Walker,  1200, 230, 316, Free,
    70, Place, 5, Zombie::Walker,  1200, 230, 516, Free,
    -1};

// Units of both sides can share a table: PlaceModel mirrors a model by its group, so the rows need
// no figure for the facing. The four Walkers at tick 10 form the inner diamond around 1300, 416
// again, behind the Cops' first pair.
constexpr float c_fStageScript_01_03[] = {
      1, Place, 5, Unit::Gunman,     530, 230, 466, Hold,
      1, Place, 5, Unit::Gunman,     530, 230, 366, Hold,
      1, Place, 5, Unit::Police,     610, 230, 416, Hold,
      1, Place, 5, Zombie::Cop,     1100, 230, 266, Hold,
      1, Place, 5, Zombie::Cop,     1100, 230, 566, Hold,
      1, Place, 5, Zombie::Cop,     1200, 230, 266, Hold,
      1, Place, 5, Zombie::Cop,     1200, 230, 566, Hold,
     10, Place, 5, Zombie::Walker,  1200, 230, 416, Hold,
     10, Place, 5, Zombie::Walker,  1300, 230, 216, Hold,
     10, Place, 5, Zombie::Walker,  1300, 230, 616, Hold,
     10, Place, 5, Zombie::Walker,  1400, 230, 416, Hold,
     50, Place, 5, Zombie::Drifter, 1400, 230, 316, Free,
    100, Place, 5, Zombie::Drifter, 1400, 230, 516, Free,
    -1};

// The Doormen leave a gap at 416 in their column, and the Walker stands 100 behind it. That Walker
// is also the left corner of a diamond around 1400, 416, and the three Free rows at tick 50 appear
// inside it.
constexpr float c_fStageScript_01_04[] = {
     1, Place, 5, Unit::Pierrot,    530, 230, 336, Hold,
     1, Place, 5, Unit::Pierrot,    530, 230, 496, Hold,
     1, Place, 5, Zombie::Doorman, 1200, 230, 616, Hold,
     1, Place, 5, Zombie::Doorman, 1200, 230, 516, Hold,
     1, Place, 5, Zombie::Doorman, 1200, 230, 316, Hold,
     1, Place, 5, Zombie::Doorman, 1200, 230, 216, Hold,
    10, Place, 5, Zombie::Walker,  1300, 230, 416, Hold,
    10, Place, 5, Zombie::Drifter, 1400, 230, 216, Hold,
    10, Place, 5, Zombie::Clerk,   1400, 230, 616, Hold,
    10, Place, 5, Zombie::Patient, 1500, 230, 416, Hold,
    50, Place, 5, Zombie::Walker,  1400, 230, 316, Free,
    50, Place, 5, Zombie::Clerk,   1400, 230, 416, Free,
    50, Place, 5, Zombie::Doorman, 1400, 230, 516, Free,
    -1};

// The stage before this one, area 0 and mini 4, has no table. Builder at tick 1 and Clerk at tick
// 10 name the same spot, 1428, 416; a row's position is taken as written, with no test for what
// already stands there.
constexpr float c_fStageScript_01_06[] = {
     1, Place, 5, Zombie::Doorman,    1328, 230, 566, Hold,
     1, Place, 5, Zombie::Doorman,    1328, 230, 266, Hold,
     1, Place, 5, Zombie::Cop,        1478, 230, 466, Hold,
     1, Place, 5, Zombie::Cop,        1478, 230, 366, Hold,
     1, Place, 5, Zombie::Builder,    1428, 230, 416, Hold,
    10, Place, 5, Zombie::Clerk,      1428, 230, 416, Hold,
    10, Place, 5, Zombie::Patient,    1528, 230, 216, Hold,
    10, Place, 5, Zombie::Linebacker, 1528, 230, 616, Hold,
    10, Place, 5, Zombie::Builder,    1628, 230, 416, Hold,
    50, Place, 5, Zombie::Doorman,    1628, 230, 316, Free,
    50, Place, 5, Zombie::Doorman,    1628, 230, 516, Free,
    -1};

// The pairs spread out around z 416 with growing x: 50 to each side at 1120, 100 at 1220, then 80
// and 160 at 1320. BigWalker stands alone behind them on the middle line.
constexpr float c_fStageScript_01_07[] = {
     1, Place, 5, Zombie::Walker,    1120, 230, 466, Hold,
     1, Place, 5, Zombie::Walker,    1120, 230, 366, Hold,
     1, Place, 5, Zombie::Builder,   1220, 230, 516, Hold,
     1, Place, 5, Zombie::BigWalker, 1448, 230, 416, Hold,
     1, Place, 5, Zombie::Builder,   1220, 230, 316, Hold,
     1, Place, 5, Zombie::Doorman,   1320, 230, 576, Hold,
     1, Place, 5, Zombie::Doorman,   1320, 230, 496, Hold,
     1, Place, 5, Zombie::Doorman,   1320, 230, 336, Hold,
     1, Place, 5, Zombie::Doorman,   1320, 230, 256, Hold,
    50, Place, 5, Zombie::Patient,   1628, 230, 316, Free,
    50, Place, 5, Zombie::Drifter,   1628, 230, 516, Free,
    -1};

// Each kind comes as a pair set evenly about z 416, so the two z values add up to 832: 496 + 336
// for the ninjas, 486 + 346 for the Doormen. Moving one of a pair means moving the other by as
// much the opposite way.
constexpr float c_fStageScript_01_08[] = {
     1, Place, 5, Unit::CyborgNinja,  600, 230, 496, Hold,
     1, Place, 5, Unit::CyborgNinja,  600, 230, 336, Hold,
     1, Place, 5, Zombie::Doorman,   1200, 230, 486, Hold,
     1, Place, 5, Zombie::Doorman,   1200, 230, 346, Hold,
     1, Place, 5, Zombie::Arsonist,  1300, 230, 496, Hold,
     1, Place, 5, Zombie::Arsonist,  1300, 230, 336, Hold,
    50, Place, 5, Zombie::Clerk,     1500, 230, 316, Free,
    50, Place, 5, Zombie::Clerk,     1500, 230, 516, Free,
    -1};

// A table may start late and hold a single row: nothing is placed here before tick 50.
constexpr float c_fStageScript_01_09[] = {
    50, Place, 5, Zombie::Hound, 1200, 230, 416, Free,
    -1};

// Each Doorman stands 70 less in both x and z than the zombie listed before it: 1380, 626 gives
// 1310, 556. The three TurnedFighters form a wedge with its point at 1580, 416.
constexpr float c_fStageScript_01_10[] = {
      1, Place, 5, Zombie::Bomber,        1380, 230, 626, Hold,
      1, Place, 5, Zombie::Doorman,       1310, 230, 556, Hold,
      1, Place, 5, Zombie::Arsonist,      1380, 230, 346, Hold,
      1, Place, 5, Zombie::Doorman,       1310, 230, 276, Hold,
      1, Place, 5, Zombie::TurnedFighter, 1650, 230, 486, Hold,
      1, Place, 5, Zombie::TurnedFighter, 1580, 230, 416, Hold,
      1, Place, 5, Zombie::TurnedFighter, 1650, 230, 346, Hold,
      1, Place, 5, Zombie::Hound,         1600, 230, 556, Hold,
      1, Place, 5, Zombie::Hound,         1600, 230, 276, Hold,
     60, Place, 5, Zombie::Sleeper,       1300, 230, 316, Free,
    100, Place, 5, Zombie::Sleeper,       1100, 230, 516, Free,
    -1};

// From tick 50 a pair appears every 50 ticks on the same two spots, 1200 at z 296 and 536. The
// first three pairs are Walkers and the last, at 200, TurnedFighters. All of them are Free, unlike
// the units placed at tick 1.
constexpr float c_fStageScript_02_02[] = {
      1, Place, 5, Unit::Cyborg,           400, 230, 496, Hold,
      1, Place, 5, Unit::Cyborg,           400, 230, 336, Hold,
      1, Place, 5, Unit::Cyborg,           500, 230, 496, Hold,
      1, Place, 5, Unit::Cyborg,           500, 230, 336, Hold,
      1, Place, 5, Zombie::Hound,         1400, 230, 486, Hold,
      1, Place, 5, Zombie::Hound,         1400, 230, 346, Hold,
      1, Place, 5, Zombie::Hound,         1400, 230, 556, Hold,
      1, Place, 5, Zombie::Hound,         1400, 230, 276, Hold,
      1, Place, 5, Zombie::Mortar,        1300, 230, 416, Hold,
     50, Place, 5, Zombie::Walker,        1200, 230, 296, Free,
     50, Place, 5, Zombie::Walker,        1200, 230, 536, Free,
    100, Place, 5, Zombie::Walker,        1200, 230, 296, Free,
    100, Place, 5, Zombie::Walker,        1200, 230, 536, Free,
    150, Place, 5, Zombie::Walker,        1200, 230, 296, Free,
    150, Place, 5, Zombie::Walker,        1200, 230, 536, Free,
    200, Place, 5, Zombie::TurnedFighter, 1200, 230, 296, Free,
    200, Place, 5, Zombie::TurnedFighter, 1200, 230, 536, Free,
    -1};

// The whole table falls due at tick 1, so the loop in OnTranslate places both sides in one step.
// Hold is set for each row by itself: the Drones' diamond around 1500, 416 is held, while the
// Walkers and the Cop among them are Free.
constexpr float c_fStageScript_02_03[] = {
    1, Place, 5, Mech::Tank,      350, 230, 496, Hold,
    1, Place, 5, Mech::Tank,      350, 230, 336, Hold,
    1, Place, 5, Zombie::Walker, 1000, 230, 296, Free,
    1, Place, 5, Zombie::Walker, 1000, 230, 536, Free,
    1, Place, 5, Zombie::Walker, 1400, 230, 296, Free,
    1, Place, 5, Zombie::Cop,    1400, 230, 536, Free,
    1, Place, 5, Zombie::Drone,  1400, 230, 416, Hold,
    1, Place, 5, Zombie::Drone,  1500, 230, 216, Hold,
    1, Place, 5, Zombie::Drone,  1500, 230, 616, Hold,
    1, Place, 5, Zombie::Drone,  1600, 230, 416, Hold,
    -1};

// The two late Hounds come 600 ticks apart, at 300 and 900, to either side of the middle line: 416
// - 120 is 296 and 416 + 120 is 536.
constexpr float c_fStageScript_02_04[] = {
      1, Place, 5, Mech::MotorCube,  550, 230, 416, Hold,
      1, Place, 5, Zombie::Trapper, 1100, 230, 416, Hold,
      1, Place, 5, Zombie::Hound,   1300, 230, 216, Hold,
      1, Place, 5, Zombie::Mastiff, 1300, 230, 616, Hold,
      1, Place, 5, Zombie::Trapper, 1400, 230, 416, Hold,
    300, Place, 5, Zombie::Hound,   1400, 230, 296, Free,
    900, Place, 5, Zombie::Hound,   1400, 230, 536, Free,
    -1};

// After the held opening, Hound and Mastiff return as a pair every 1000 ticks: 500 and 600, 1500
// and 1600, 2500 and 2600. The Lumberjacks and Mortars are spread over ticks 100 to 130, so they
// do not all appear at once.
constexpr float c_fStageScript_02_05[] = {
       1, Place, 5, Unit::Defender,      370, 230, 496, Hold,
       1, Place, 5, Unit::Defender,      370, 230, 336, Hold,
       1, Place, 5, Unit::Wizard,        300, 230, 416, Hold,
       1, Place, 5, Zombie::Clerk,       710, 230, 506, Hold,
       1, Place, 5, Zombie::Walker,      710, 230, 326, Hold,
       1, Place, 5, Zombie::Clerk,       710, 230, 466, Hold,
       1, Place, 5, Zombie::Butcher,     710, 230, 366, Hold,
     100, Place, 5, Zombie::Lumberjack, 1200, 230, 516, Hold,
     105, Place, 5, Zombie::Lumberjack, 1200, 230, 316, Hold,
     110, Place, 5, Zombie::Lumberjack, 1270, 230, 516, Hold,
     120, Place, 5, Zombie::Lumberjack, 1270, 230, 316, Hold,
     125, Place, 5, Zombie::Mortar,     1400, 230, 566, Hold,
     130, Place, 5, Zombie::Mortar,     1400, 230, 266, Hold,
     500, Place, 5, Zombie::Hound,      1500, 230, 466, Free,
     600, Place, 5, Zombie::Mastiff,    1500, 230, 366, Free,
    1500, Place, 5, Zombie::Hound,      1500, 230, 466, Free,
    1600, Place, 5, Zombie::Mastiff,    1500, 230, 366, Free,
    2500, Place, 5, Zombie::Hound,      1500, 230, 466, Free,
    2600, Place, 5, Zombie::Mastiff,    1500, 230, 366, Free,
    -1};

// The player's three units are Free here, while in the table before they are held. The last two
// rows equal that table's pair at 1500 and 1600. In the Hound's row the first 1500 is the tick and
// the second one is x.
constexpr float c_fStageScript_02_06[] = {
       1, Place, 5, Unit::Defender,         400, 230, 496, Free,
       1, Place, 5, Unit::Defender,         400, 230, 336, Free,
       1, Place, 5, Unit::Poseidon,         330, 230, 416, Free,
       1, Place, 5, Zombie::Walker,         750, 230, 416, Hold,
       1, Place, 5, Zombie::Walker,         750, 230, 366, Hold,
       1, Place, 5, Zombie::Walker,         750, 230, 466, Hold,
       1, Place, 5, Zombie::TurnedFighter,  850, 230, 416, Hold,
       1, Place, 5, Zombie::TurnedFighter,  850, 230, 366, Hold,
       1, Place, 5, Zombie::TurnedFighter,  850, 230, 466, Hold,
       1, Place, 5, Zombie::BigWalker,     1500, 230, 416, Hold,
    1500, Place, 5, Zombie::Hound,         1500, 230, 466, Free,
    1600, Place, 5, Zombie::Mastiff,       1500, 230, 366, Free,
    -1};

// The block of three Doormen and two Arsonists from tick 1 comes again from 800 to 840, one unit
// every ten ticks. Its z values are the same and its x values are 200 higher: 1200 becomes 1400
// and 1300 becomes 1500.
constexpr float c_fStageScript_02_07[] = {
      1, Place, 5, Unit::Soldier,     400, 230, 496, Hold,
      1, Place, 5, Unit::Soldier,     400, 230, 336, Hold,
      1, Place, 5, Unit::Soldier,     400, 230, 416, Hold,
      1, Place, 5, Unit::Marine,      490, 230, 416, Hold,
      1, Place, 5, Zombie::Doorman,  1200, 230, 496, Hold,
      1, Place, 5, Zombie::Doorman,  1200, 230, 416, Hold,
      1, Place, 5, Zombie::Doorman,  1200, 230, 336, Hold,
      1, Place, 5, Zombie::Arsonist, 1300, 230, 466, Hold,
      1, Place, 5, Zombie::Arsonist, 1300, 230, 366, Hold,
    100, Place, 5, Zombie::Scooter,  1500, 230, 566, Free,
    200, Place, 5, Zombie::Scooter,  1500, 230, 266, Free,
    800, Place, 5, Zombie::Doorman,  1400, 230, 496, Hold,
    810, Place, 5, Zombie::Doorman,  1400, 230, 416, Hold,
    820, Place, 5, Zombie::Doorman,  1400, 230, 336, Hold,
    830, Place, 5, Zombie::Arsonist, 1500, 230, 466, Hold,
    840, Place, 5, Zombie::Arsonist, 1500, 230, 366, Hold,
    -1};

// The Doormen's rank stands 200 to the left of the two BigWalkers and covers their lanes, 316 and
// 516, as well as the middle one. Nothing more is placed between the Scooter at 100 and the
// Mastiff at 1000.
constexpr float c_fStageScript_02_10[] = {
       1, Place, 5, Mech::ArmoredBike,  350, 230, 416, Hold,
       1, Place, 5, Zombie::BigWalker, 1700, 230, 516, Hold,
       1, Place, 5, Zombie::BigWalker, 1700, 230, 316, Hold,
       1, Place, 5, Zombie::Doorman,   1500, 230, 316, Hold,
       1, Place, 5, Zombie::Doorman,   1500, 230, 416, Hold,
       1, Place, 5, Zombie::Doorman,   1500, 230, 516, Hold,
     100, Place, 5, Zombie::Scooter,   1500, 230, 566, Free,
    1000, Place, 5, Zombie::Mastiff,   1500, 230, 266, Free,
    -1};

// The fences are launched as skills, and their last figure, 1200, goes to CreateSkill. The
// Defenders stand left of the first fence at 718, and the zombies right of the second at 1118, in
// three columns with the same four z values.
constexpr float c_fStageScript_03_01[] = {
       1, Launch, 5, Skill::Fence1,    718, 230, 416, 1200,
       1, Launch, 5, Skill::Fence1,   1118, 230, 416, 1200,
       1, Place,  5, Unit::Defender,   600, 230, 506, Hold,
       1, Place,  5, Unit::Defender,   600, 230, 326, Hold,
       1, Place,  5, Zombie::Camper,  1500, 230, 566, Free,
       1, Place,  5, Zombie::Convict, 1500, 230, 266, Free,
       1, Place,  5, Zombie::Surgeon, 1500, 230, 516, Free,
       1, Place,  5, Zombie::Convict, 1500, 230, 316, Free,
       1, Place,  5, Zombie::Camper,  1400, 230, 566, Free,
       1, Place,  5, Zombie::Waiter,  1400, 230, 266, Free,
       1, Place,  5, Zombie::Camper,  1400, 230, 516, Free,
       1, Place,  5, Zombie::Surgeon, 1400, 230, 316, Free,
       1, Place,  5, Zombie::Camper,  1300, 230, 566, Free,
       1, Place,  5, Zombie::Waiter,  1300, 230, 266, Free,
       1, Place,  5, Zombie::Camper,  1300, 230, 516, Free,
       1, Place,  5, Zombie::Surgeon, 1300, 230, 316, Free,
    1300, Place,  5, Zombie::Roller,  1400, 230, 416, Free,
    -1};

// Batter and Pitcher face each other on the middle line, 270 apart and both held, with nothing
// else placed until the Roller at tick 1000.
constexpr float c_fStageScript_03_02[] = {
       1, Place, 5, Unit::Batter,     420, 230, 416, Hold,
       1, Place, 5, Zombie::Pitcher,  690, 230, 416, Hold,
    1000, Place, 5, Zombie::Roller,  1400, 230, 416, Free,
    -1};

// The fences stand where they do in area 2, mini 0, but pass 1000 instead of 1200 to CreateSkill.
// No zombie is placed until tick 200, when a Miner appears with a Trooper 80 to either side.
constexpr float c_fStageScript_03_04[] = {
      1, Launch, 5, Skill::Fence1,       718, 230, 416, 1000,
      1, Launch, 5, Skill::Fence1,      1118, 230, 416, 1000,
      1, Place,  5, Mech::MonsterTruck,  400, 230, 416, Hold,
      1, Place,  5, Unit::Defender,      500, 230, 356, Hold,
      1, Place,  5, Unit::Defender,      500, 230, 476, Hold,
    200, Place,  5, Zombie::Miner,      1600, 230, 416, Free,
    200, Place,  5, Zombie::Trooper,    1600, 230, 496, Free,
    200, Place,  5, Zombie::Trooper,    1600, 230, 336, Free,
    -1};

// The Free zombies use four spots at x 1300, each of them twice. At z 516, for example,
// TurnedPolice comes at tick 1 and Sheriff at 250; at z 566, TurnedPierrot comes at 300 and
// TurnedBasketballer at 400.
constexpr float c_fStageScript_03_05[] = {
      1, Place, 5, Mech::RobotMk2,              600, 230, 496, Hold,
      1, Place, 5, Mech::RobotMk2,              600, 230, 336, Hold,
      1, Place, 5, Mech::RobotMk3,              200, 230, 416, Hold,
      1, Place, 5, Zombie::Bomber,             1100, 230, 256, Hold,
      1, Place, 5, Zombie::Arsonist,           1100, 230, 336, Hold,
      1, Place, 5, Zombie::Bomber,             1100, 230, 496, Hold,
      1, Place, 5, Zombie::Arsonist,           1100, 230, 576, Hold,
      1, Place, 5, Zombie::TurnedPolice,       1300, 230, 516, Free,
    250, Place, 5, Zombie::Sheriff,            1300, 230, 516, Free,
    250, Place, 5, Zombie::TurnedPolice,       1300, 230, 316, Free,
    300, Place, 5, Zombie::Sheriff,            1300, 230, 316, Free,
    300, Place, 5, Zombie::TurnedPierrot,      1300, 230, 566, Free,
    300, Place, 5, Zombie::TurnedPierrot,      1300, 230, 266, Free,
    400, Place, 5, Zombie::TurnedBasketballer, 1300, 230, 566, Free,
    400, Place, 5, Zombie::TurnedBasketballer, 1300, 230, 266, Free,
    -1};

// Four rows repeat every 4000 ticks, four times over: Roller at 300, Mortar at 600, Drone at 2300
// and Dozer at 2600. The second Drone is therefore due at 2300 + 4000 = 6300. After the Dozer at
// 14600 the table has run out and does not start again.
constexpr float c_fStageScript_03_06[] = {
      300, Place, 5, Zombie::Roller, 1500, 230, 516, Free,
      600, Place, 5, Zombie::Mortar, 1500, 230, 316, Free,
     2300, Place, 5, Zombie::Drone,  1500, 230, 516, Free,
     2600, Place, 5, Zombie::Dozer,  1500, 230, 316, Free,
     4300, Place, 5, Zombie::Roller, 1500, 230, 516, Free,
     4600, Place, 5, Zombie::Mortar, 1500, 230, 316, Free,
     6300, Place, 5, Zombie::Drone,  1500, 230, 516, Free,
     6600, Place, 5, Zombie::Dozer,  1500, 230, 316, Free,
     8300, Place, 5, Zombie::Roller, 1500, 230, 516, Free,
     8600, Place, 5, Zombie::Mortar, 1500, 230, 316, Free,
    10300, Place, 5, Zombie::Drone,  1500, 230, 516, Free,
    10600, Place, 5, Zombie::Dozer,  1500, 230, 316, Free,
    12300, Place, 5, Zombie::Roller, 1500, 230, 516, Free,
    12600, Place, 5, Zombie::Mortar, 1500, 230, 316, Free,
    14300, Place, 5, Zombie::Drone,  1500, 230, 516, Free,
    14600, Place, 5, Zombie::Dozer,  1500, 230, 316, Free,
    -1};

// The Nurse is the one Free unit of this table and is placed 250 to the right of the player's rank
// at 300; the Mortars are held far behind her.
constexpr float c_fStageScript_03_10[] = {
    1, Place, 5, Unit::Fighter,   300, 230, 496, Hold,
    1, Place, 5, Unit::Gangster,  300, 230, 416, Hold,
    1, Place, 5, Unit::Fighter,   300, 230, 336, Hold,
    1, Place, 5, Zombie::Nurse,   550, 230, 416, Free,
    1, Place, 5, Zombie::Mortar, 1400, 230, 516, Hold,
    1, Place, 5, Zombie::Mortar, 1400, 230, 316, Hold,
    -1};

// The zombies are built up from left to right, one every ten ticks from 20 to 70: three at 690,
// two at 770 and the Carrier at 890.
constexpr float c_fStageScript_04_01[] = {
     1, Place, 5, Mech::HeavyTank,       300, 230, 416, Hold,
     1, Place, 5, Unit::Police,          400, 230, 466, Hold,
     1, Place, 5, Unit::Police,          400, 230, 366, Hold,
     1, Place, 5, Unit::Police,          400, 230, 416, Hold,
    20, Place, 5, Zombie::TurnedPolice,  690, 230, 476, Hold,
    30, Place, 5, Zombie::TurnedPolice,  690, 230, 416, Hold,
    40, Place, 5, Zombie::TurnedPolice,  690, 230, 356, Hold,
    50, Place, 5, Zombie::Sheriff,       770, 230, 466, Hold,
    60, Place, 5, Zombie::Sheriff,       770, 230, 366, Hold,
    70, Place, 5, Zombie::Carrier,       890, 230, 416, Hold,
    -1};

// Later rows can serve the player's side as well: two Marines appear at ticks 200 and 220, 100 to
// the left of the Batter. They are Free, while the units of the opening are held.
constexpr float c_fStageScript_04_02[] = {
      1, Place, 5, Unit::Batter,          300, 230, 416, Hold,
      1, Place, 5, Zombie::Devourer,      500, 230, 416, Hold,
     30, Place, 5, Zombie::TurnedPolice, 1300, 230, 476, Hold,
     30, Place, 5, Zombie::TurnedPolice, 1300, 230, 416, Hold,
     30, Place, 5, Zombie::TurnedPolice, 1300, 230, 356, Hold,
     30, Place, 5, Zombie::Sheriff,      1410, 230, 466, Hold,
     30, Place, 5, Zombie::Sheriff,      1410, 230, 366, Hold,
    200, Place, 5, Unit::Marine,          200, 230, 466, Free,
    220, Place, 5, Unit::Marine,          200, 230, 366, Free,
    500, Place, 5, Zombie::TurnedMarine, 1200, 230, 416, Free,
    -1};

// One unit for each side, on the same line and 1200 apart. Any further units in this stage come
// from elsewhere than the timetable.
constexpr float c_fStageScript_04_04[] = {
    1, Place, 5, Mech::MonsterTruck,   300, 230, 416, Hold,
    1, Place, 5, Zombie::SiegeWalker, 1500, 230, 416, Hold,
    -1};

// Three fences 250 apart part the zombies into groups: 820 lies between 668 and 918, 1020 and 1070
// between 918 and 1168, and 1270 and 1320 beyond the last. The figure passed to CreateSkill grows
// by 1200 from fence to fence. Only the first group is Free, so moving a fence means checking
// which group it then stands before.
constexpr float c_fStageScript_04_05[] = {
    1, Launch, 5, Skill::Fence1,         668, 230, 416, 1200,
    1, Launch, 5, Skill::Fence1,         918, 230, 416, 2400,
    1, Launch, 5, Skill::Fence1,        1168, 230, 416, 3600,
    1, Place,  5, Zombie::Recruit,       820, 230, 616, Free,
    1, Place,  5, Zombie::Recruit,       820, 230, 566, Free,
    1, Place,  5, Zombie::Grenadier,     820, 230, 516, Free,
    1, Place,  5, Zombie::TurnedMarine,  820, 230, 416, Free,
    1, Place,  5, Zombie::Grenadier,     820, 230, 316, Free,
    1, Place,  5, Zombie::Recruit,       820, 230, 266, Free,
    1, Place,  5, Zombie::Recruit,       820, 230, 216, Free,
    1, Place,  5, Zombie::EliteGunbot,  1070, 230, 536, Hold,
    1, Place,  5, Zombie::Gunbot,       1020, 230, 416, Hold,
    1, Place,  5, Zombie::EliteGunbot,  1070, 230, 296, Hold,
    1, Place,  5, Zombie::EliteStrider, 1320, 230, 566, Hold,
    1, Place,  5, Zombie::Strider,      1270, 230, 416, Hold,
    1, Place,  5, Zombie::EliteStrider, 1320, 230, 266, Hold,
    -1};

// The two TurnedGunmen stand 100 behind the three Bulwarks and in the gaps between them: 366 lies
// midway between 316 and 416, and 466 between 416 and 516.
constexpr float c_fStageScript_05_01[] = {
      1, Place, 5, Unit::CyborgNinja,     320, 230, 416, Hold,
      1, Place, 5, Unit::Defender,        480, 230, 416, Hold,
      1, Place, 5, Zombie::Bulwark,      1300, 230, 316, Hold,
      1, Place, 5, Zombie::Bulwark,      1300, 230, 416, Hold,
      1, Place, 5, Zombie::Bulwark,      1300, 230, 516, Hold,
      1, Place, 5, Zombie::TurnedGunman, 1400, 230, 366, Hold,
      1, Place, 5, Zombie::TurnedGunman, 1400, 230, 466, Hold,
    300, Place, 5, Zombie::Biker,        1500, 230, 216, Free,
    -1};

// Two blocks of three by three face each other on the same lanes, 336, 416 and 496: the player's
// is Free, the zombies' is held. Behind them stands a wedge of three, two and one from 1300 to
// 1500. All 24 rows share tick 1 and are therefore carried out in one step.
constexpr float c_fStageScript_05_02[] = {
    1, Place, 5, Unit::Basketballer,          300, 230, 496, Free,
    1, Place, 5, Unit::Basketballer,          300, 230, 416, Free,
    1, Place, 5, Unit::Basketballer,          300, 230, 336, Free,
    1, Place, 5, Unit::Batter,                400, 230, 496, Free,
    1, Place, 5, Unit::Batter,                400, 230, 416, Free,
    1, Place, 5, Unit::Batter,                400, 230, 336, Free,
    1, Place, 5, Unit::Footballer,            500, 230, 496, Free,
    1, Place, 5, Unit::Footballer,            500, 230, 416, Free,
    1, Place, 5, Unit::Footballer,            500, 230, 336, Free,
    1, Place, 5, Zombie::Bomber,              700, 230, 496, Hold,
    1, Place, 5, Zombie::Bomber,              700, 230, 416, Hold,
    1, Place, 5, Zombie::Bomber,              700, 230, 336, Hold,
    1, Place, 5, Zombie::TurnedBasketballer,  800, 230, 496, Hold,
    1, Place, 5, Zombie::TurnedBasketballer,  800, 230, 416, Hold,
    1, Place, 5, Zombie::TurnedBasketballer,  800, 230, 336, Hold,
    1, Place, 5, Zombie::Pitcher,             900, 230, 496, Hold,
    1, Place, 5, Zombie::Pitcher,             900, 230, 416, Hold,
    1, Place, 5, Zombie::Pitcher,             900, 230, 336, Hold,
    1, Place, 5, Zombie::Belcher,            1300, 230, 316, Hold,
    1, Place, 5, Zombie::Belcher,            1300, 230, 416, Hold,
    1, Place, 5, Zombie::Belcher,            1300, 230, 516, Hold,
    1, Place, 5, Zombie::Trooper,            1400, 230, 366, Hold,
    1, Place, 5, Zombie::Trooper,            1400, 230, 466, Hold,
    1, Place, 5, Zombie::Bloater,            1500, 230, 416, Hold,
    -1};

// The player's pairs close in on the middle line as x grows: 110 to each side at 320, 80 at 440
// and 50 at 560. The late Reaper and Laserbot come 200 to either side of it, at z 616 and 216.
constexpr float c_fStageScript_05_04[] = {
      1, Place, 5, Unit::Wizard,          320, 230, 526, Hold,
      1, Place, 5, Unit::Poseidon,        320, 230, 306, Hold,
      1, Place, 5, Unit::Mammoth,         440, 230, 496, Hold,
      1, Place, 5, Unit::Mammoth,         440, 230, 336, Hold,
      1, Place, 5, Unit::Fireman,         560, 230, 466, Hold,
      1, Place, 5, Unit::Fireman,         560, 230, 366, Hold,
      1, Place, 5, Zombie::Toxicologist, 1300, 230, 316, Hold,
      1, Place, 5, Zombie::Toxicologist, 1300, 230, 416, Free,
      1, Place, 5, Zombie::Toxicologist, 1300, 230, 516, Free,
      1, Place, 5, Zombie::Commando,     1400, 230, 366, Free,
      1, Place, 5, Zombie::Commando,     1400, 230, 466, Free,
      1, Place, 5, Zombie::Reaper,       1500, 230, 416, Free,
    100, Place, 5, Zombie::Reaper,       1500, 230, 616, Free,
    800, Place, 5, Zombie::Laserbot,     1500, 230, 216, Free,
    -1};

// The hero starts at a negative x, to the left of the field's zero. It is placed like any other
// unit, so it gets neither the cut-in nor the protection from damage that a hero lent by
// CXEventScriptManager receives.
constexpr float c_fStageScript_05_05[] = {
      1, Place, 5, Hero::GunnerMecha,     -150, 230, 415, Free,
      1, Place, 5, Zombie::Raider,        1400, 230, 366, Free,
      1, Place, 5, Zombie::Raider,        1400, 230, 466, Free,
      1, Place, 5, Zombie::EliteLaserbot, 1500, 230, 416, Free,
    100, Place, 5, Zombie::Raider,        1500, 230, 616, Free,
    800, Place, 5, Zombie::EliteLaserbot, 1500, 230, 216, Free,
    -1};

// The late zombies change sides each time: z 616 at tick 100, 216 at 300, 616 at 800 and 216 at
// 1100.
constexpr float c_fStageScript_05_07[] = {
       1, Place, 5, Hero::LaserMecha,      -150, 230, 415, Free,
       1, Place, 5, Zombie::EliteLaserbot, 1400, 230, 366, Free,
       1, Place, 5, Zombie::EliteLaserbot, 1400, 230, 466, Free,
       1, Place, 5, Zombie::WarWalker,     1500, 230, 316, Free,
       1, Place, 5, Zombie::WarWalker,     1500, 230, 516, Free,
     100, Place, 5, Zombie::Commando,      1500, 230, 616, Free,
     300, Place, 5, Zombie::Commando,      1500, 230, 216, Free,
     800, Place, 5, Zombie::Reaper,        1500, 230, 616, Free,
    1100, Place, 5, Zombie::Reaper,        1500, 230, 216, Free,
    -1};

// The opening is again a wedge of three, two and one, here wholly Free. The four late rows keep
// the ticks and spots of the table before and differ from it only in the zombies they place.
constexpr float c_fStageScript_05_08[] = {
       1, Place, 5, Hero::CannonMecha,     -150, 230, 415, Free,
       1, Place, 5, Zombie::Reaper,        1300, 230, 316, Free,
       1, Place, 5, Zombie::Reaper,        1300, 230, 416, Free,
       1, Place, 5, Zombie::Reaper,        1300, 230, 516, Free,
       1, Place, 5, Zombie::Commando,      1400, 230, 366, Free,
       1, Place, 5, Zombie::Commando,      1400, 230, 466, Free,
       1, Place, 5, Zombie::WarWalker,     1500, 230, 416, Free,
     100, Place, 5, Zombie::Scooter,       1500, 230, 616, Free,
     300, Place, 5, Zombie::Biker,         1500, 230, 216, Free,
     800, Place, 5, Zombie::Raider,        1500, 230, 616, Free,
    1100, Place, 5, Zombie::EliteLaserbot, 1500, 230, 216, Free,
    -1};
// clang-format on

struct StageScript {
    // Counted from zero, while the numbers in the table names count from one: c_fStageScript_02_05
    // belongs to area 1, mini 4.
    int area;
    int mini;
    Script script;
};

// A new table takes effect only once it is entered here. The search stops at the first match, so a
// second entry with the same area and mini would never be reached.
constexpr StageScript c_stageScripts[] = {
    {0, 0, c_fStageScript_01_01}, {0, 1, c_fStageScript_01_02}, {0, 2, c_fStageScript_01_03},
    {0, 3, c_fStageScript_01_04}, {0, 5, c_fStageScript_01_06}, {0, 6, c_fStageScript_01_07},
    {0, 7, c_fStageScript_01_08}, {0, 8, c_fStageScript_01_09}, {0, 9, c_fStageScript_01_10},
    {1, 1, c_fStageScript_02_02}, {1, 2, c_fStageScript_02_03}, {1, 3, c_fStageScript_02_04},
    {1, 4, c_fStageScript_02_05}, {1, 5, c_fStageScript_02_06}, {1, 6, c_fStageScript_02_07},
    {1, 9, c_fStageScript_02_10}, {2, 0, c_fStageScript_03_01}, {2, 1, c_fStageScript_03_02},
    {2, 3, c_fStageScript_03_04}, {2, 4, c_fStageScript_03_05}, {2, 5, c_fStageScript_03_06},
    {2, 9, c_fStageScript_03_10}, {3, 0, c_fStageScript_04_01}, {3, 1, c_fStageScript_04_02},
    {3, 3, c_fStageScript_04_04}, {3, 4, c_fStageScript_04_05}, {4, 0, c_fStageScript_05_01},
    {4, 1, c_fStageScript_05_02}, {4, 3, c_fStageScript_05_04}, {4, 4, c_fStageScript_05_05},
    {4, 6, c_fStageScript_05_07}, {4, 7, c_fStageScript_05_08},
};

}  // namespace

// Compares both numbers with each entry in turn. Area 1 and mini 9, for example, pass over the
// other entries of area 1 and end at c_fStageScript_02_10.
Script FindStageScript(int area, int mini) {
    for (const StageScript& stage : c_stageScripts) {
        if (stage.area == area && stage.mini == mini) return stage.script;
    }
    // A stage without an entry, such as area 0 and mini 4, gets a default Script instead of an
    // error.
    return {};
}
