// Catalogue numbers: how the shop, the loadout and the save file name what the player can own.
#pragma once

// The shop's tabs; the first four are also the kinds of item.
enum class ShopTab { Heroes, Units, Mechanics, Skills, Items };
constexpr int c_iShopTabCount = 5;

namespace Catalogue {

// Units and mechanics have a number for each tier; heroes and skills have one number for all three.
constexpr int Tiers = 3;

constexpr int FirstUnit = 1, LastUnit = 21;
constexpr int FirstMechanic = 22, LastMechanic = 33;
constexpr int FirstHero = 34, LastHero = 39;
constexpr int FirstSkill = 52, LastSkill = 57;

constexpr int Fighter = 1, Gunman = 4, Cowboy = 22;
constexpr int MartialHero = 34, CannonHero = 35, SwordHero = 36, GunnerHero = 37, LaserHero = 38, GiantHero = 39;
constexpr int Helicopter = 52, Fence = 53, Haste = 54, Cloaking = 55, MineBomb = 56, Nuclear = 57;
constexpr int SupplyCrate = 58;

// The heading of a grid, then a label for each of its rows.
constexpr int UnitHeading = 61, LastUnitLabel = 68;
constexpr int MechanicHeading = 69, LastMechanicLabel = 73;

constexpr int Barracks = 80, Factory = 81, SupplyDepot = 82;
constexpr int FirstEnemyBuilding = 87;

constexpr bool IsUnit(int number) {
    return number >= FirstUnit && number <= LastUnit;
}
constexpr bool IsMechanic(int number) {
    return number >= FirstMechanic && number <= LastMechanic;
}
constexpr bool IsHero(int number) {
    return number >= FirstHero && number <= LastHero;
}
constexpr bool IsSkill(int number) {
    return number >= FirstSkill && number <= LastSkill;
}
constexpr bool IsLabel(int number) {
    return number >= UnitHeading && number <= LastMechanicLabel;
}

// Items is the answer for a number that is not for sale.
constexpr ShopTab TabOf(int number) {
    if (IsUnit(number)) return ShopTab::Units;
    if (IsMechanic(number)) return ShopTab::Mechanics;
    if (IsHero(number)) return ShopTab::Heroes;
    return IsSkill(number) ? ShopTab::Skills : ShopTab::Items;
}

// The tier, 0 to 2, matters to heroes and skills only. 0 for a number that is not for sale.
int ToCreateID(int number, int tier = 0);
// 0 for a create ID that is no unit, mechanic, hero or skill.
int FromCreateID(int createID);
// 0 to 2.
int TierOfCreateID(int createID);

}  // namespace Catalogue
