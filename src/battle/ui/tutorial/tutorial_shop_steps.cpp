// The tutorials that lead into the shop and through it: the one place where the battle's code reaches into a screen.
#include "battle/ui/loadout/loadout_panel.h"
#include "battle/ui/panels/pop_up.h"
#include "battle/ui/tutorial/tutorial_progress.h"
#include "battle/ui/tutorial/tutorial_steps.h"
#include "frame/app/render_engine.h"
#include "frame/save/save_files.h"
#include "screens/shop/shop_hand_over.h"
#include "screens/shop/shop_manager.h"

namespace {

// Leaves the mini map. The tab is set along with the request for the view, so it is chosen before
// the tutorial there goes on.
void GoToShop(ShopTab tab) {
    CXRenderPopUp::Get().ResetEnable(PopUpAnswer::Ok);
    CXRenderEngine::RequestView(ViewID::Shop);
    CSViewShopManager::SetTab(tab);
}

// Only selects the item and asks. The item is taken by TakeFree, one step later, when the
// highlight over the pop-up is tapped.
void OfferFree(int cell, int number, const std::string& question) {
    GridSelection& selection = CXRenderUIEquip::Get().GetCurTab().selection;
    selection.cell = cell;
    selection.number = number;
    CXRenderPopUp::Get().Open(PopUpID::FreeOffer, PopUpStyle::Ok, "BUY", question + "|^1.01.00.0G: FREE");
}

// Buys into the current tab, using the cell that OfferFree selected, so the tab must not change
// between the two. FirstUnit passes false for its first item and true for its last.
void TakeFree(int number, bool writeFile) {
    CXRenderPopUp::Get().ResetEnable(PopUpAnswer::Ok);
    CXRenderUIEquip& loadout = CXRenderUIEquip::Get();
    loadout.GetCurTab().selection.number = number;
    loadout.CheckSelectRect();
    loadout.PurchasesEquips();
    loadout.InsertEquipsList(writeFile);
}

// The mini map's tutorial that led here is done with as well.
void Finish(Tutorial leadIn, Tutorial tutorial) {
    TSaveStage& slot = CXFileStageSystems::CurSlot();
    // The free items go through the ordinary purchase, so gold is kept from being stored below
    // zero: -250 becomes 0, while 40 stays 40.
    slot.gold = std::max(slot.gold, 0);
    CXFileStageSystems::Write();
    // Both are marked only after the last item is taken. A lesson broken off earlier is therefore
    // not recorded as done.
    MarkTutorialDone(leadIn);
    MarkTutorialDone(tutorial);
}

void OnFirstUnitStep(int step) {
    switch (step) {
    case 0: OfferFree(3, Catalogue::Gunman, "Get a new unit?"); break;
    case 1: TakeFree(Catalogue::Gunman, false); break;
    case 2:
        // The loadout panel and the shop each keep a tab of their own, so both change here. Step 4
        // needs this, as it buys into the panel's current tab.
        CXRenderUIEquip::Get().m_iCurTab = ShopTab::Skills;
        CXViewShopManager::Get().m_eTab = ShopTab::Skills;
        break;
    case 3: OfferFree(0, Catalogue::Helicopter, "Get this new skill?"); break;
    case 4:
        TakeFree(Catalogue::Helicopter, true);
        Finish(Tutorial::VisitUnitShop, Tutorial::FirstUnit);
        break;
    }
    // Runs after every step, because a step may have changed the tab or the list.
    CXRenderUIEquip::Get().CheckScrollBar();
}

void OnFirstMechanicStep(int step) {
    switch (step) {
    case 0: OfferFree(0, Catalogue::Cowboy, "Would you like to buy |a new mechanic?"); break;
    case 1:
        TakeFree(Catalogue::Cowboy, true);
        Finish(Tutorial::VisitMechanicShop, Tutorial::FirstMechanic);
        break;
    }
}

}  // namespace

// Called for tutorials that OnMoveTutorial does not handle itself. The lead-ins ignore the step,
// since their script has only one highlight.
void OnMoveShopTutorial(Tutorial tutorial, int step) {
    switch (tutorial) {
    case Tutorial::VisitUnitShop: GoToShop(ShopTab::Units); break;
    case Tutorial::VisitSkillShop: GoToShop(ShopTab::Skills); break;
    case Tutorial::VisitMechanicShop: GoToShop(ShopTab::Mechanics); break;
    case Tutorial::FirstUnit: OnFirstUnitStep(step); break;
    case Tutorial::FirstMechanic: OnFirstMechanicStep(step); break;
    default: break;
    }
}
