// The panel's questions about gold, and what a yes brings.
#include "battle/ui/loadout/loadout_panel.h"
#include "battle/ui/loadout/prices.h"
#include "battle/ui/loadout/purchase.h"
#include "frame/save/save_files.h"

namespace {

// A hero or skill keeps one number for all its tiers, and the save counts how many are owned.
// Units and mechanics have a separate number for each tier.
bool HasRanks(int number) {
    return Catalogue::IsHero(number) || Catalogue::IsSkill(number);
}

// A hero or skill stays for sale until its owned count reaches Catalogue::Tiers, a unit or
// mechanic only until it is owned once.
bool IsForSale(int number) {
    if (Catalogue::TabOf(number) == ShopTab::Items) return false;
    return CXFileStageSystems::CurSlot().GetOwned(number) < (HasRanks(number) ? Catalogue::Tiers : 1);
}

// Tiers of one type have consecutive numbers counted from FirstUnit, so number - 1 is the tier
// below. With three tiers, offsets 0, 3 and 6 begin a type and need nothing before them.
bool LacksPreviousTier(int number) {
    const bool firstTier = (number - Catalogue::FirstUnit) % Catalogue::Tiers == 0;
    return !HasRanks(number) && !firstTier && !CXFileStageSystems::CurSlot().IsOwned(number - 1);
}

void Notify(const char* title, const char* message) {
    CXRenderPopUp::Get().Open(PopUpID::LoadoutNotice, PopUpStyle::Ok, title, message);
}

}  // namespace

void CXRenderUIEquip::OnPopUpBuy() {
    const int number = GetCurTab().selection.number;
    if (!IsForSale(number)) return;
    if (LacksPreviousTier(number)) return Notify("Previous Type", "You need previous type |to open this type.");

    const char* question = Catalogue::IsHero(number)    ? "Would you like to buy |this hero?"
                           : Catalogue::IsSkill(number) ? "Would you like to buy |this skill?"
                                                        : "Would you like to buy |this unit?";
    // This only opens the question; OnPopUp collects the answer in a later call. OnTapSelectedCell
    // asks about skill upgrades under the same PopUpID::Buy, so OnBuy serves both.
    AskToPay(PopUpID::Buy, "BUY", question, GetItemPrice(number));
}

void CXRenderUIEquip::OnPopUp() {
    CXRenderPopUp& box = CXRenderPopUp::Get();
    box.IsGetID(PopUpID::LoadoutWarning);
    box.IsGetID(PopUpID::LoadoutNotice);
    if (box.IsAnsweredYes(PopUpID::Buy)) OnBuy();
    if (box.IsAnsweredYes(PopUpID::LevelUp)) OnLevelUp();
}

void CXRenderUIEquip::OnBuy() {
    const int number = GetCurTab().selection.number;
    // The selection is read again when the answer arrives, so the sale is checked again. PayGold
    // stands last so that an item no longer for sale costs nothing.
    if (!IsForSale(number) || !PayGold(GetItemPrice(number, CXFileStageSystems::CurSlot().GetOwned(number)))) return;

    // The owned count must rise before InsertEquipsList, which works out the equipped tier from
    // it. Passing false there leaves the file to the single write in Settings(true).
    PurchasesEquips();
    Notify("Buy OK.", "Added the unit!");
    if (HasFreeSlot()) InsertEquipsList(false);
    Settings(true);
}

void CXRenderUIEquip::OnLevelUp() {
    TSaveStage& save = CXFileStageSystems::CurSlot();
    const int hero = GetCurTab().selection.number;
    const int level = save.GetHeroLevel(hero);
    if (!Catalogue::IsHero(hero) || level >= c_iMaxHeroLevel || !PayGold(GetHeroLevelUpPrice(hero, level))) return;

    save.SetHeroLevel(hero, level + 1);
    CXFileStageSystems::Write();
    Notify("Level Up", "Success Level Up!");
}

void CXRenderUIEquip::PurchasesEquips() {
    const int number = GetCurTab().selection.number;
    if (!IsForSale(number)) return;

    TSaveStage& save = CXFileStageSystems::CurSlot();
    // The count before the purchase is also the zero-based tier being bought: with 1 owned, tier 1
    // is added and the count becomes 2. An equipped icon must take the new create ID, or Settings
    // would store the old tier.
    const int newTier = save.GetOwned(number);
    save.SetOwned(number, newTier + 1);
    for (const auto& icon : GetEquipped(m_iCurTab)) {
        if (icon->m_iNumber == number) icon->m_iCreateID = Catalogue::ToCreateID(number, newTier);
    }
    for (const auto& icon : GetOwned(m_iCurTab)) {
        if (icon->m_iNumber == number) icon->m_bEnable = true;
    }
}
