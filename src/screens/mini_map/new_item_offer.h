// At fixed points of progress the mini map shows what has become available and leads the player to it in the shop.
#pragma once

#include "battle/ui/loadout/catalogue.h"

struct OfferRow;

class NewItemOffer {
public:
    // Opens the message box if the current slot has an offer due.
    void SetPopUpNewUnit();
    // Takes the box's answer.
    void OnPopUp() const;
    // Tells the next shop screen where to open.
    void SetShopCursor() const;
    void DrawPopUpNewUnit() const;

private:
    ShopTab m_eTab = ShopTab::Heroes;
    const OfferRow* m_pRaised = nullptr;
};
