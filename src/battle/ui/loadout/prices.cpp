/*
 * Answers price questions from constant tables, without reading the save or taking gold. Callers
 * pass in what the player already owns, as a tier count, a hero level or a slot count, and that
 * value picks the entry. Tables are indexed by distance from the first catalogue number of a kind
 * or by ShopTab, so the order of their rows must match those numberings. A result of 0 can mean
 * either a free item or nothing for sale.
 */
#include "battle/ui/loadout/prices.h"

#include <algorithm>

namespace {

using TierPrices = std::array<int, Catalogue::Tiers>;

// One row per type and one column per tier. Mechanics follow the units in the same table because
// both are counted from FirstUnit.
constexpr TierPrices c_iUnitPrice[] = {
    {0, 700, 3000},       // melee
    {300, 900, 5000},     // gunner
    {500, 1500, 8000},    // defender
    {600, 1800, 10000},   // hammer
    {800, 3200, 15000},   // blaster
    {900, 3600, 20000},   // fire
    {1000, 4000, 25000},  // ice
    {0, 2000, 10000},     // bike
    {1800, 5400, 27000},  // tank
    {1500, 3000, 15000},  // robot
    {2000, 4000, 20000},  // air
};

struct HeroPrices {
    TierPrices tiers;
    // The base amount, which GetHeroLevelUpPrice multiplies by the level being reached.
    int levelUp;
};

constexpr HeroPrices c_iHeroPrice[] = {
    {.tiers = {6000, 10000, 30000}, .levelUp = 3500},   // martial art
    {.tiers = {12000, 12000, 20000}, .levelUp = 3000},  // cannon
    {.tiers = {0, 6000, 15000}, .levelUp = 2000},       // sword
    {.tiers = {4000, 5000, 20000}, .levelUp = 2000},    // gunner
    {.tiers = {10000, 15000, 30000}, .levelUp = 3000},  // laser
    {.tiers = {20000, 20000, 40000}, .levelUp = 4000},  // giant
};

constexpr TierPrices c_iSkillPrice[] = {
    {0, 10000, 32000},      // helicopter
    {2000, 4000, 10000},    // fence
    {2500, 5000, 15000},    // haste
    {3000, 6000, 18000},    // cloaking
    {8000, 16000, 25000},   // mine bomb
    {15000, 25000, 40000},  // nuclear
};

struct SlotPrices {
    // Also the bound for reading byOwnedSlots, so it must not exceed that array's size of 7.
    int maximum = 0;
    std::array<int, 7> byOwnedSlots{};
};

// Rows follow the order of ShopTab. Each column is the number of slots already owned, so a player
// with 5 unit slots pays 2000 for the sixth.
constexpr SlotPrices c_iShopSlotPrice[c_iShopTabCount] = {
    {.maximum = 6, .byOwnedSlots = {0, 0, 0, 10000, 15000, 30000, 0}},    // heroes
    {.maximum = 7, .byOwnedSlots = {0, 0, 0, 0, 0, 2000, 10000}},         // units
    {.maximum = 7, .byOwnedSlots = {0, 0, 0, 2500, 5000, 10000, 15000}},  // mechanics
    {.maximum = 2},                                                       // skills
    {},
};

}  // namespace

int GetItemPrice(int number, int ownedTiers) {
    using namespace Catalogue;
    // Counts outside the range are pulled to the nearest tier, so a fully owned hero or skill
    // yields its last price instead of reading past the row.
    const int tier = std::clamp(ownedTiers, 0, Tiers - 1);
    if (IsHero(number)) return c_iHeroPrice[number - FirstHero].tiers[tier];
    if (IsSkill(number)) return c_iSkillPrice[number - FirstSkill][tier];
    if (!IsUnit(number) && !IsMechanic(number)) return 0;
    // The tier is part of a unit's number, so ownedTiers plays no role here. With three tiers,
    // offset 7 is row 2, column 1: 1500.
    return c_iUnitPrice[(number - FirstUnit) / Tiers][(number - FirstUnit) % Tiers];
}

int GetHeroLevelUpPrice(int hero, int level) {
    // The price grows with each level. A hero with a base of 2000 pays 2000 to leave level 0 and
    // 6000 to leave level 2.
    return Catalogue::IsHero(hero) ? c_iHeroPrice[hero - Catalogue::FirstHero].levelUp * (level + 1) : 0;
}

int GetSlotPrice(ShopTab tab, int ownedSlots) {
    const SlotPrices& prices = c_iShopSlotPrice[static_cast<int>(tab)];
    return ownedSlots >= 0 && ownedSlots < prices.maximum ? prices.byOwnedSlots[ownedSlots] : 0;
}

int GetMaxSlots(ShopTab tab) {
    return c_iShopSlotPrice[static_cast<int>(tab)].maximum;
}
