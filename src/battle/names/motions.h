// The motions of fighting models. A motion is both the animation shown and the fighter's state.
#pragma once

// Attack-table entry k plays Attack1 + k.
namespace Motion {
constexpr int Idle = 0;
constexpr int Walk = 1;
constexpr int Run = 2;
constexpr int Attack1 = 3;
constexpr int Attack2 = 4;
constexpr int Attack3 = 5;

// Three combo stages follow each attack, and a finisher each combo.
constexpr int Combo1A = 6;
constexpr int Combo1B = 7;
constexpr int Combo1C = 8;
constexpr int Combo2A = 9;
constexpr int Combo2B = 10;
constexpr int Combo2C = 11;
constexpr int Combo3A = 12;
constexpr int Combo3B = 13;
constexpr int Combo3C = 14;
constexpr int Finisher1 = 15;
constexpr int Finisher2 = 16;
constexpr int Finisher3 = 17;
constexpr int Extra1 = 18;
constexpr int Extra2 = 19;
constexpr int Extra3 = 20;
constexpr int Extra4 = 21;
constexpr int Super1 = 22;
constexpr int Super2 = 23;
constexpr int Super3 = 24;
constexpr int Super4 = 25;
constexpr int Super5 = 26;
constexpr int Super6 = 27;

// In the air.
constexpr int AirAttack1 = 28;
constexpr int AirLeap = 29;
constexpr int AirAttack2 = 30;
constexpr int AirDash = 31;
constexpr int AirAttack3 = 32;
constexpr int AirAttack4 = 33;
constexpr int Jump = 34;
constexpr int Fall = 35;
constexpr int AirAttack5 = 36;
constexpr int AirAttack6 = 37;

// Taking a hit.
constexpr int Hurt = 40;
constexpr int HurtAlt = 41;
constexpr int HurtHeavy = 42;
constexpr int Down = 49;
constexpr int DownAlt = 50;
constexpr int DownHeavy = 51;
constexpr int Rise = 52;

// Pictures that effects borrow.
constexpr int ArmourPiece = 53;
constexpr int Vehicle = 54;
constexpr int VehicleAlt = 55;
}  // namespace Motion
