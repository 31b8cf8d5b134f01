/*
 * Both functions speak to the player through the one message box, so either question replaces
 * whatever that box was showing.
 */
#include "battle/ui/loadout/purchase.h"

#include "frame/save/save_files.h"

void AskToPay(PopUpID id, const char* title, const std::string& question, int price) {
    CXRenderPopUp::Get().Open(id, PopUpStyle::YesNo, title, question + "|^1.01.00.0G: " + std::to_string(price));
}

bool PayGold(int price) {
    TSaveStage& save = CXFileStageSystems::CurSlot();
    // A price equal to the gold passes and leaves 0.
    if (save.gold < price) {
        CXRenderPopUp::Get().Open(PopUpID::NotEnoughGold, PopUpStyle::YesNo, "Not Enough Gold!",
                                  "Would you like to buy |the Gold?");
        return false;
    }
    save.gold -= price;
    return true;
}
