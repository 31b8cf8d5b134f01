// What the player buys and takes into battle: the cheapest thing on his list that the gold pays for, then a loadout
// of the dearest tier of each line he owns.
#pragma once

#include <optional>

#include "battle/ui/loadout/catalogue.h"

class Hand;

class Shopper {
public:
    explicit Shopper(Hand& hand) : m_hand(hand) {}

    // Read on the mini map: the gold would pay for something.
    bool WantsToShop() const;
    // One touch in the shop toward the next purchase or the loadout. True once it has tapped the way out.
    bool Think(bool buyNothing);

private:
    enum class Deal { Buy, Upgrade, LevelUp, Slot };
    struct Wish {
        ShopTab tab;
        int number;  // for a slot, unused
        int price;
        Deal deal;
    };

    std::optional<Wish> ChooseWish() const;
    void Pursue(const Wish& wish);
    bool FixLoadout();
    bool ShowTab(ShopTab tab);
    bool ShowHero(int number);
    // Taps the item's place in the grid, scrolling to it first. A tap on the selected item acts on it.
    void TapItem(ShopTab tab, int number, bool onUpgrade = false);

    Hand& m_hand;
};
