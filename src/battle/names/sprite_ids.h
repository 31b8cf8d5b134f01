// The ids under which the battle registers its sheets.
#pragma once

#include "battle/names/create_ids.h"

// Ids named Spare have no sheet: what is drawn with them is invisible.
namespace Sprite {
constexpr int HeroFaces = 4;
constexpr int UnitFaces = 5;
constexpr int MechFaces = 6;
constexpr int SkillFaces = 7;
constexpr int PopUp = 11;
constexpr int HeroKorvath = 13;
constexpr int HeroThrelmane = 14;
constexpr int MechaCycle = 15;
constexpr int MechaCrawler = 16;
constexpr int MechaWing = 17;

// The fighters' sheets: see PlayerSheet and EnemySheet.
constexpr int FirstPlayer = 18;
// The 51 sheets from 18 to 68 match the 51 kinds from Unit::First to Hero::Last, 1031 to 1081, one
// for one.
constexpr int LastPlayer = 68;
constexpr int FirstZombie = 106;
// EnemySheet would reach this number at create ID 1229, five past Zombie::Last, which itself gives
// 214.
constexpr int LastZombie = 219;

// Shots.
constexpr int Boomerang = 221;
constexpr int EnergyBall = 222;
constexpr int Bombs = 223;
constexpr int Meteor = 224;
constexpr int Tsunami = 225;
constexpr int Bullets = 226;
constexpr int EnemyBullets = 227;
constexpr int Acid = 228;
constexpr int Beams = 284;

// The field. Each sky has three sheets by day and three by night, the ground three.
constexpr int NearSky = 229;
// NearSky + 6, since three day sheets and three night sheets come before it. Terrain follows after
// another six.
constexpr int FarSky = 235;
constexpr int Terrain = 241;
constexpr int Plots = 244;

// Buildings.
constexpr int Base = 248;
// Building sheets run parallel to the create IDs, 762 lower: Barracks 1011 matches 249 and
// EnemyBase 1018 matches 256. The spare annexes and tower fill the places in between, so the order
// must stay.
constexpr int Barracks = 249;
constexpr int Factory = 250;
constexpr int SupplyDepot = 251;
constexpr int EnemyBase = 256;
constexpr int EnemyBarracks = 257;
constexpr int EnemyFactory = 258;
constexpr int EnemySupplyDepot = 259;
constexpr int SuperBase = 282;

// Props.
constexpr int RedCar = 285;
// The props from RedCar to Fence keep the order of their create IDs, 946 lower: RedWreck 1232
// matches 286 and Fence 1251 matches 305. A prop inserted in one list only would break the match.
constexpr int RedWreck = 286;
constexpr int RedCarNight = 287;
constexpr int RedWreckNight = 288;
constexpr int BlackCar = 289;
constexpr int BlackWreck = 290;
constexpr int BlackCarNight = 291;
constexpr int BlackWreckNight = 292;
constexpr int WhiteCar = 293;
constexpr int WhiteWreck = 294;
constexpr int WhiteCarNight = 295;
constexpr int WhiteWreckNight = 296;
constexpr int Ambulance = 297;
constexpr int Grave = 298;
constexpr int Bush = 299;
constexpr int Rock = 300;
constexpr int Tree = 301;
constexpr int Crates = 302;
constexpr int CratesNight = 303;
constexpr int Lamp = 304;
constexpr int Fence = 305;

// Effects.
constexpr int Shadows = 263;
constexpr int Selection = 264;
constexpr int BuildingDone = 265;
constexpr int Flashes = 266;
constexpr int Debris = 267;
constexpr int Spark1 = 268;
constexpr int Spark2 = 269;
constexpr int Spark3 = 270;
constexpr int Stain1 = 271;
constexpr int Stain2 = 272;
constexpr int Stain3 = 273;
constexpr int Chip1 = 274;
constexpr int Chip2 = 275;
constexpr int Chip3 = 276;
constexpr int Explosion = 277;
constexpr int TargetMark = 278;
constexpr int Marionette = 316;
constexpr int Ice = 317;
constexpr int BombCountdown = 318;
constexpr int Workers = 319;
constexpr int Ruin = 320;
constexpr int Fog = 321;
constexpr int Reflection = 322;
constexpr int Splash = 323;
constexpr int FightMarker = 324;
constexpr int AttackWords = 325;
constexpr int CriticalWords = 326;
constexpr int Fire = 327;
constexpr int BuildingSmoke = 328;
constexpr int Ufo = 329;
constexpr int Ripple = 330;
constexpr int Electric = 331;
constexpr int HeroAura = 332;
constexpr int Mine = 333;
// The number skipped before this one, 334, is SpareBomber.
constexpr int Helicopter = 335;
constexpr int ElectricFence = 336;
constexpr int SkillAuras = 337;
constexpr int SkillRange = 338;
constexpr int EnemySkillRange = 339;
constexpr int Nuclear = 340;

// The interface.
constexpr int PauseBackground = 245;
constexpr int PauseWindow = 246;
constexpr int StageClear = 247;
constexpr int CutKorvath = 310;
constexpr int CutValorin = 311;
constexpr int CutFerrondo = 312;
constexpr int CutGrumhold = 313;
constexpr int GameUI = 341;
constexpr int Skills = 342;
constexpr int SkillShoot = 343;
constexpr int EventAlert = 344;
constexpr int GameStart = 345;
constexpr int Notice = 346;
constexpr int TutorialSelect = 347;
constexpr int NextButton = 348;
// One past the highest id, NextButton at 348, so an array of this size has a place for every id.
// It must grow with any id added at the end.
constexpr int Count = 349;

// Without a sheet.
constexpr int SpareHero = 69;
constexpr int SpareHeroMecha = 70;
constexpr int SpareOverlay = 85;
constexpr int SpareController = 86;
constexpr int SpareStill1 = 87;
constexpr int SpareStill2 = 88;
constexpr int SpareStill3 = 89;
constexpr int SpareStill4 = 90;
constexpr int SpareGlow = 91;
constexpr int SpareStill5 = 92;
// The numbers of 6 and 7 are swapped, 102 and 101, so a still's sheet cannot be found by counting
// up.
constexpr int SpareStill7 = 101;
constexpr int SpareStill6 = 102;
constexpr int SpareObstacle1 = 103;
constexpr int SpareObstacle2 = 104;
constexpr int SpareSlug = 220;
constexpr int SpareAnnex1 = 252;
constexpr int SpareAnnex2 = 253;
constexpr int SpareAnnex3 = 254;
constexpr int SpareTower = 255;
constexpr int SpareEnemyAnnex1 = 260;
constexpr int SpareEnemyAnnex2 = 261;
constexpr int SpareEnemyAnnex3 = 262;
constexpr int SpareHeroPanel = 279;
constexpr int SpareSparks = 280;
constexpr int SpareBursts = 281;
constexpr int SpareAura = 314;
constexpr int SpareMark = 315;
constexpr int SpareBomber = 334;

// The sheet that is numbered after a fighting kind. Variants borrow the sheet of the kind they enlarge.
constexpr int PlayerSheet(int createID) {
    // Valid from Unit::First to Hero::Last: Mech::Cowboy, 1052, gives 18 + 21 = 39.
    // Hero::Reserved1, 1082, would already give 69, which is SpareHero.
    return FirstPlayer + createID - Unit::First;
}
constexpr int EnemySheet(int createID) {
    // Counts over the bosses as well, because their numbers lie among the zombies': Boss::Brawler,
    // 1149, gives 106 + 33 = 139. A kind below Zombie::First would land under 106, outside the
    // enemy sheets.
    return FirstZombie + createID - Zombie::First;
}
}  // namespace Sprite
