/*
 * Turns touches in the shop into changes of tab, selection and equipment, and into purchases.
 * OnButton runs the handlers that suit the current tab; a purchase first opens a question, and for
 * slots the Yes is taken up by OnPopUp, which pays and saves. The Can tests decide whether a
 * button responds. What is selected, picked and equipped lives in the shared CXRenderUIEquip
 * panel, while slot counts and owned tiers are in the current save slot.
 */
#include <fmt/format.h>

#include <algorithm>

#include "battle/ui/hud/skills.h"
#include "battle/ui/loadout/loadout_panel.h"
#include "battle/ui/loadout/prices.h"
#include "battle/ui/loadout/purchase.h"
#include "battle/ui/panels/map_frame.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/audio/music.h"
#include "frame/save/save_files.h"
#include "screens/front_end.h"
#include "screens/shop/shop_layout.h"
#include "screens/shop/shop_manager.h"

namespace {

struct SlotOffer {
    CXViewShopManager::Ware ware;
    ShopTab tab;
    PopUpID popUp;
    // A pointer to the member lets the same code price and raise the count for heroes, units and
    // mechanics.
    std::int32_t TSaveStage::*count;
    const char* title;
    const char* kind;
};

// clang-format off
constexpr SlotOffer c_slotOffers[] = {
    {.ware = CXViewShopManager::HeroSlot, .tab = ShopTab::Heroes, .popUp = PopUpID::HeroSlot,
     .count = &TSaveStage::heroSlots, .title = "Added Hero Slot", .kind = "Hero"},
    {.ware = CXViewShopManager::UnitSlot, .tab = ShopTab::Units, .popUp = PopUpID::UnitSlot,
     .count = &TSaveStage::unitSlots, .title = "Added Unit Slot", .kind = "Unit"},
    {.ware = CXViewShopManager::MechanicSlot, .tab = ShopTab::Mechanics, .popUp = PopUpID::MechanicSlot,
     .count = &TSaveStage::mechanicSlots, .title = "Added Slot", .kind = "Mechanic"},
};
// clang-format on

const SlotOffer& GetSlotOffer(CXViewShopManager::Ware ware) {
    // The result of the search is used unchecked, so the ware must have a row: callers deal with
    // Gold before they come here.
    return *std::ranges::find(c_slotOffers, ware, &SlotOffer::ware);
}

int GetPrice(const SlotOffer& offer) {
    // The price is looked up by the count in the save, so it is read afresh for the slot that
    // comes next.
    return GetSlotPrice(offer.tab, CXFileStageSystems::CurSlot().*offer.count);
}

// Skills cost no food, but their cool-down records carry a number in its place.
int GetSortKey(const std::unique_ptr<CXEquipIcon>& icon) {
    if (Catalogue::IsSkill(icon->m_iNumber)) return GetSkillCoolDown(icon->m_iCreateID).foodCost;
    const XAbilityIconEquipList* cost = FindUnitCost(0, icon->m_iCreateID);
    // An icon without a cost record sorts as if it were free.
    return cost ? cost->foodCost : 0;
}

// The panel's answers and the shop's display both go by the selection, so it must be the page's hero.
void SelectPageHero() {
    LoadoutTab& tab = CXRenderUIEquip::Get().GetTab(ShopTab::Heroes);
    tab.selection.cell = 0;
    tab.pick = {};
}

}  // namespace

int CXViewShopManager::GetSelectedNumber() const {
    return CXRenderUIEquip::Get().GetTab(m_eTab).selection.number;
}

bool CXViewShopManager::IsSoldOut(Ware ware) {
    if (ware == Gold) return false;
    const ShopTab tab = GetSlotOffer(ware).tab;
    return CXRenderUIEquip::GetSlotCount(tab) >= GetMaxSlots(tab);
}

bool CXViewShopManager::CanUpgrade(int hero) {
    const int tiers = CXFileStageSystems::CurSlot().GetOwned(hero);
    // The first tier comes through the buy button, so an upgrade needs one or two tiers owned.
    return tiers > 0 && tiers < Catalogue::Tiers;
}

bool CXViewShopManager::CanLevelUp(int hero) {
    const TSaveStage& slot = CXFileStageSystems::CurSlot();
    return slot.GetOwned(hero) >= 2 && slot.GetHeroLevel(hero) < c_iMaxHeroLevel;
}

bool CXViewShopManager::CanSort() const {
    return CXRenderUIEquip::Get().GetEquipped(m_eTab).size() > 1;
}

bool CXViewShopManager::CanBuySelection() const {
    const LoadoutTab& tab = CXRenderUIEquip::Get().GetTab(m_eTab);
    return !tab.pick.IsSet() && tab.selection.number != 0 && tab.selection.state == ItemState::NotOwned;
}

bool CXViewShopManager::CanEquipSelection() const {
    CXRenderUIEquip& panel = CXRenderUIEquip::Get();
    const LoadoutTab& tab = panel.GetTab(m_eTab);
    return !tab.pick.IsSet() && tab.selection.state == ItemState::Owned && !panel.IsEquipped(tab.selection.number);
}

void CXViewShopManager::OnPopUp() {
    for (const SlotOffer& offer : c_slotOffers) {
        if (!CXRenderPopUp::Get().IsAnsweredYes(offer.popUp)) continue;
        const int price = GetPrice(offer);
        // The order matters: PayGold is reached after a Yes and a nonzero price, and the count
        // rises only if it succeeds. The price is worked out again here, not carried over from the
        // question.
        if (price == 0 || !PayGold(price)) continue;
        ++(CXFileStageSystems::CurSlot().*offer.count);
        CXFileStageSystems::Write();
    }
}

void CXViewShopManager::OnButton() {
    if (IsModalPanelShown() || !IsFadedIn() || CXRenderUIScript::IsActive()) return;
    // Goes first, so that after a change of tab the tests below already use the new one.
    OnButtonTabs();
    if (m_eTab == ShopTab::Items) {
        OnButtonItems();
        return;
    }
    if (m_eTab == ShopTab::Heroes) OnButtonHeroes();
    OnButtonSort();
    OnButtonSelection();
    OnButtonSlots();
}

void CXViewShopManager::OnButtonTabs() {
    for (int i = 0; i < c_iShopTabCount; ++i) {
        const auto tab = static_cast<ShopTab>(i);
        if (!m_tabButtons[i].Update(ShopLayout::Tab(tab)).fired) continue;
        CXRenderUIEquip& panel = CXRenderUIEquip::Get();
        // The panel's tab and the screen's must change together, because the handlers read the
        // lists through both.
        panel.m_iCurTab = m_eTab = tab;
        panel.CheckSelectRect();
        panel.StopBlink();
        CXMusic::SetWave("cursor12");
    }
}

void CXViewShopManager::OnButtonSort() {
    // The button is updated even when there is nothing to sort, so its press state stays current;
    // the direction flips only when a sort follows.
    if (!m_sortButton.Update(ShopLayout::Sort).fired || !CanSort()) return;
    bool& ascending = m_bAscending[static_cast<int>(m_eTab)];
    ascending = !ascending;
    // Stable, so icons of equal cost keep their order in both directions: costs 30, 10a, 10b
    // become 10a, 10b, 30 ascending and stay 30, 10a, 10b descending.
    std::ranges::stable_sort(
        CXRenderUIEquip::Get().GetEquipped(m_eTab), [ascending](int a, int b) { return ascending ? a < b : a > b; },
        GetSortKey);
    CXMusic::SetWave("cursor06");
    CXRenderPopUp::Get().Open(PopUpID::SortNotice, PopUpStyle::Ok, "Slot Position",
                              ascending ? "Sort by Food Sequence." : "Sort by Food Reverse.");
    CXRenderUIEquip::Get().Settings(true);
}

void CXViewShopManager::OnButtonSelection() {
    CXRenderUIEquip& panel = CXRenderUIEquip::Get();
    if (CanBuySelection() && UpdateWithClick(m_buyButton, ShopLayout::Buy(m_eTab), "cursor03")) panel.OnPopUpBuy();

    const TouchArea equip = ShopLayout::Equip(m_eTab);
    if (!CanEquipSelection() || !m_equipButton.Update(equip, equip).fired) return;
    CXMusic::SetWave("cursor11");
    // With no free slot nothing is equipped; the full bar blinks instead.
    if (panel.HasFreeSlot()) {
        panel.InsertEquipsList(true);
    } else {
        panel.StartFullBlink();
    }
}

void CXViewShopManager::OnButtonHeroes() {
    const int hero = GetSelectedNumber();
    const TSaveStage& slot = CXFileStageSystems::CurSlot();
    const int tiers = slot.GetOwned(hero);

    constexpr int pages = ShopLayout::HeroPages.size();
    for (Arrow arrow : {Previous, Next}) {
        if (!UpdateWithClick(m_arrowButtons[arrow], ShopLayout::Arrows[arrow], "cursor12")) continue;
        // Adding pages - 1 steps back without a negative remainder: with six pages, 0 goes back to
        // 5 and 5 goes on to 0.
        m_iHeroPage = (m_iHeroPage + (arrow == Next ? 1 : pages - 1)) % pages;
        SelectPageHero();
    }
    if (CanUpgrade(hero) && UpdateWithClick(m_upgradeButton, ShopLayout::Upgrade(tiers), "cursor06")) {
        AskToPay(PopUpID::Buy, "UPGRADE", "Would you like to upgrade |this Hero?", GetItemPrice(hero, tiers));
        SelectPageHero();
    }
    if (CanLevelUp(hero) && UpdateWithClick(m_levelUpButton, ShopLayout::LevelUp, "cursor06")) {
        AskToPay(PopUpID::LevelUp, "LEVEL UP", "Would you like to |level-up this Hero?",
                 GetHeroLevelUpPrice(hero, slot.GetHeroLevel(hero)));
        SelectPageHero();
    }

    LoadoutTab& tab = CXRenderUIEquip::Get().GetCurTab();
    // A pick overrides the page: ShowHero gets the picked number, and the selection returns to
    // cell 0, the page's hero.
    if (tab.pick.IsSet()) {
        ShowHero(tab.pick.number);
        tab.selection.cell = 0;
    }
    OnButtonHeroesPos();
}

// A tap on a locked place of the equipped bar offers the next slot.
void CXViewShopManager::OnButtonSlots() {
    const auto offer = std::ranges::find(c_slotOffers, m_eTab, &SlotOffer::tab);
    // Tabs without slots for sale, such as the skills, have no row and stop here.
    if (offer == std::end(c_slotOffers)) return;
    if (!m_slotStrip.Update(ShopLayout::SlotStrip, ShopLayout::SlotStrip).fired) return;
    // Starts at the first locked place: with 4 of 6 slots open, places 4 and 5 are tested.
    // Whichever is tapped, one slot is offered.
    for (int place = CXRenderUIEquip::GetSlotCount(m_eTab); place < GetMaxSlots(m_eTab); ++place) {
        if (!ShopLayout::SlotPlace(place).IsHit(Touch::Ended)) continue;
        OnButtonItems(offer->ware);
        return;
    }
}

void CXViewShopManager::OnButtonItems() {
    for (Ware ware : {Gold, HeroSlot, UnitSlot, MechanicSlot}) {
        if (IsSoldOut(ware)) continue;
        if (UpdateWithClick(m_wareButtons[ware], ShopLayout::Ware(ware), "cursor03")) OnButtonItems(ware);
    }
}

void CXViewShopManager::OnButtonItems(Ware ware) {
    CXMusic::SetWave("cursor06");
    if (ware == Gold) {
        CXRenderUIMapFrame::Get().m_bGoldPacksOpen = true;
        return;
    }
    const SlotOffer& offer = GetSlotOffer(ware);
    // Asks and changes nothing in the save: the Yes comes back under the same popup id in OnPopUp,
    // which pays and adds the slot.
    CXRenderPopUp::Get().Open(
        offer.popUp, PopUpStyle::YesNo, offer.title,
        fmt::format("You need ^1.01.00.0{} gold|^1.01.01.0to open 1 {} Slot.", GetPrice(offer), offer.kind));
}
