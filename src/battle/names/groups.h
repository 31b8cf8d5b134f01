// The object lists, the sides and the classes of fighting models.
#pragma once

// The list that an object lives in.
namespace Group {
constexpr int Player = 0;
constexpr int Enemy = 1;
constexpr int PlayerShot = 2;
constexpr int EnemyShot = 3;
constexpr int Prop = 4;
constexpr int Terrain = 5;
constexpr int FarSky = 6;
constexpr int ScreenFx = 7;
constexpr int WorldFx = 8;
constexpr int Polygon = 9;
constexpr int Count = 10;
}  // namespace Group

// A side has the number of its models' group.
namespace Side {
constexpr int Player = 0;
constexpr int Enemy = 1;
constexpr int Count = 2;
}  // namespace Side

// What a model is, as far as targeting and rewards care.
namespace UnitClass {
constexpr int Hero = 0;
constexpr int Heavy = 1;
constexpr int Infantry = 2;
constexpr int Obstacle = 3;
constexpr int Building = 4;
constexpr int Ghost = 5;
}  // namespace UnitClass

// A line's type, which serves as both weapon and armour type.
namespace AttackType {
constexpr int None = 0;
constexpr int Melee = 1;
constexpr int Gunner = 2;
constexpr int Defender = 3;
constexpr int Hammer = 4;
constexpr int Blaster = 5;
constexpr int Fire = 6;
constexpr int Ice = 7;
constexpr int Bike = 8;
constexpr int Tank = 9;
constexpr int Robot = 10;
constexpr int Air = 11;
constexpr int Hero = 12;
}  // namespace AttackType
