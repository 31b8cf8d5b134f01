// Everything that costs gold, and the gold packs' amounts as they are written.
#pragma once

#include <array>

#include "battle/ui/loadout/catalogue.h"

// The price of a unit or mechanic, or of the next tier of a hero or skill of which ownedTiers (0 to 2) are owned.
int GetItemPrice(int number, int ownedTiers = 0);
// From this level, counted from 0, to the next.
int GetHeroLevelUpPrice(int hero, int level);
// The price of one more loadout slot; 0 when none is for sale.
int GetSlotPrice(ShopTab tab, int ownedSlots);
// The most slots that a loadout can have.
int GetMaxSlots(ShopTab tab);

inline constexpr std::array c_strGoldAmount = {"9,000", "30,000", "70,000", "150,000", "500,000", "1,000,000"};
