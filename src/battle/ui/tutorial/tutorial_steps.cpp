/*
 * Carries out what each tapped highlight stands for in the battle's two tutorials, by driving the
 * HUD directly, and passes other tutorials on to the shop's steps. The steps share the HUD's
 * selected building: one step selects or places it and a later one works on it, so they must run
 * in the script's order.
 */
#include "battle/ui/tutorial/tutorial_steps.h"

#include "battle/names/create_ids.h"
#include "battle/objects/building/building.h"
#include "battle/objects/spawn.h"
#include "battle/rules/game_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/loadout/catalogue.h"

namespace {

constexpr float c_fNearPlot = 279;
constexpr float c_fFarPlot = 553;

CXRenderUIinGame& Hud() {
    return CXRenderUIinGame::Get();
}

// Without a player's base the selection becomes null, which step 6 of the base upgrade checks for.
void SelectBase() {
    Hud().m_pSelectBuilding = static_cast<CXBuilding*>(CXGameManager::Get().GetBase(Side::Player));
}

void Queue(int number) {
    Hud().m_iSelectItem = number;
    Hud().OnCreateEquipUnits();
}

// The kind is set only for the length of the call and is back at 0 afterwards.
void ShowGhosts(int number) {
    Hud().m_iBlendKind = number;
    Hud().OnCreateEquipBuildings();
    Hud().m_iBlendKind = 0;
}

// It costs nothing, and is frail and quickly built so that the lesson need not wait for it.
void PlaceBuilding(int createID, float z) {
    // The ghosts of the step before are closed first. The x follows the build range in strides of
    // 128: range 0 gives 76 and range 2 gives 332.
    Hud().OnCloseBlendBuildings();
    auto* building = Spawn<CXBuilding>(createID, {76.0f + 128 * Hud().m_iBuildRange, c_fGroundY, z});
    building->m_fHP = building->m_fMaxHP = 50;
    building->m_fBuildRate = 2;
    // CollectFirstCrate finds the supply depot through this selection.
    Hud().m_pSelectBuilding = building;
}

// Ends the depot's special treatment: its health rises from 50 to 150 and its build rate falls
// from 2 to 0.5. The script lets the tick run from 81 to 170 before this step's highlight appears.
void CollectFirstCrate() {
    CXBuilding* depot = Hud().m_pSelectBuilding;
    if (!depot) return;
    depot->m_fHP = depot->m_fMaxHP = 150;
    depot->m_fBuildRate = 0.5f;
    CXEquipIcon* head = depot->m_vQueue.empty() ? nullptr : depot->m_vQueue.front().get();
    // The crate is collected only if it exists and its icon heads the queue. The selection is
    // cleared either way.
    if (depot->m_pSupplyCrate && head && head->m_bCrate) depot->OnDestroySupply(head);
    Hud().m_pSelectBuilding = nullptr;
}

void LookAt(float x) {
    CXRenderUIScript::Get().m_vFocus = {x, c_fGroundY, 200};
}

void StartReadyGo() {
    // Initialize set this to 0. A banner that has already started is not started again.
    if (Hud().m_iReadyGo == 0) Hud().m_iReadyGo = 1;
}

void OnFirstBattleStep(int step) {
    switch (step) {
    case 0: SelectBase(); break;
    case 1: Queue(Catalogue::Fighter); break;
    case 2: Hud().Deselect(); break;
    case 3: ShowGhosts(Catalogue::SupplyDepot); break;
    case 4: PlaceBuilding(Building::SupplyDepot, c_fNearPlot); break;
    case 5: CollectFirstCrate(); break;
    case 6: LookAt(1500); break;
    case 7:
        LookAt(10);
        StartReadyGo();
        break;
    }
}

void OnBaseUpgradeStep(int step) {
    switch (step) {
    case 0: ShowGhosts(Catalogue::Barracks); break;
    case 1: PlaceBuilding(Building::Barracks, c_fNearPlot); break;
    case 2: Hud().Deselect(); break;
    case 3: ShowGhosts(Catalogue::Factory); break;
    case 4: PlaceBuilding(Building::Factory, c_fFarPlot); break;
    case 5:
        SelectBase();
        // The counts are set by hand, so the upgrade does not depend on the two new buildings
        // being finished.
        Hud().m_FinishedBuildings.barracks = 1;
        Hud().m_FinishedBuildings.factories = 1;
        Hud().m_bUpgradeReady = true;
        break;
    case 6:
        // Works on the base that step 5 selected.
        if (CXBuilding* base = Hud().m_pSelectBuilding) base->m_eUpgrade = BaseUpgrade::UnderWay;
        break;
    case 7:
        Queue(Catalogue::SwordHero);
        StartReadyGo();
        break;
    }
}

}  // namespace

void OnMoveTutorial(Tutorial tutorial, int step) {
    switch (tutorial) {
    case Tutorial::FirstBattle: OnFirstBattleStep(step); break;
    case Tutorial::BaseUpgrade: OnBaseUpgradeStep(step); break;
    default: OnMoveShopTutorial(tutorial, step); break;
    }
}
