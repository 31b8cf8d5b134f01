// The enemy produces and builds by chance, deciding anew every frame, and pays with its own food.
#include "battle/names/create_ids.h"
#include "battle/objects/building/building.h"
#include "battle/objects/scenery/terrain.h"
#include "battle/objects/spawn.h"
#include "battle/rules/build_manager.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/hud/enemy_plans.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/hud/hud_field.h"
#include "battle/ui/loadout/create_equip_icon.h"
#include "battle/ui/loadout/loadout_panel.h"
#include "frame/app/game_state.h"
#include "frame/app/random.h"

namespace {

// These chances apply anew in every frame, so they only spread the enemy's actions over a few
// frames and do not limit how much it makes.
constexpr int c_iSkipUnitPercent = 30;
constexpr int c_iSkipBuildingPercent = 50;
constexpr int c_iSkipPlotPercent = 50;

bool IsSkipped(int percent) {
    return Random(100) < percent;
}

// Returns a reference into the build manager's account, so subtracting from it really spends the
// food.
int& EnemyFood() {
    return CXBuildManagerinGame::Get().m_food[Side::Enemy].current;
}

void FillList(EquipList list, const ProductionList& kinds) {
    // Each entry sets up an icon of its own, and Produce gives each icon its own chance. That is
    // how a kind listed twice comes more often.
    for (int createID : kinds) {
        if (createID == 0) break;
        CXEquipIcon& icon = CXCreateEquipIcon::Set(list);
        icon.m_iCreateID = createID;
        icon.m_iSide = Side::Enemy;
        icon.m_bEnable = true;
    }
}

// The queue's length is not looked at again, so one rich frame can overfill it.
void Produce(CXBuilding& building, EquipList list) {
    CXBuildManagerinGame& economy = CXBuildManagerinGame::Get();
    for (const auto& icon : CXRenderUIEquip::Get().GetList(list)) {
        if (!icon->m_bEnable || IsSkipped(c_iSkipUnitPercent)) continue;
        if (!economy.IsEnableCreateEquipList(icon.get(), Resource::Supply) ||
            !economy.IsEnableCreateEquipList(icon.get(), Resource::Food)) {
            continue;
        }
        // The food is paid before the next icon is checked, so one pass cannot spend the same food
        // twice. Supply is only checked here, not charged.
        economy.SetBuildParameter(BuildOp::Subtract, Resource::Food, icon.get());
        const int createID = icon->m_iCreateID;
        building.Enqueue(CXCreateEquipIcon::MakeQueueItem(createID, Side::Enemy, FindUnitCost(Side::Enemy, createID)));
    }
}

// The base is left out. IsBuilt is not asked, so a building still going up counts too, which keeps
// the enemy from ordering a second one in its place.
BuildingCounts CountEnemyBuildings() {
    BuildingCounts counts;
    const CXObj* base = CXGameManager::Get().GetBase(Side::Enemy);
    for (const CXModel* model : CXObjManager::Models(Group::Enemy)) {
        if (model->m_iUnitClass != UnitClass::Building || model == base) continue;
        counts.barracks += model->m_iCreateID == Building::EnemyBarracks;
        counts.factories += model->m_iCreateID == Building::EnemyFactory;
        counts.depots += model->m_iCreateID == Building::EnemySupplyDepot;
    }
    return counts;
}

void BuildOnFreePlot(int createID, int buildRange) {
    for (CXObj* object : CXObjManager::Objects(Group::Terrain)) {
        if (object->m_iCreateID != Ground::EnemyPlot) continue;
        auto& plot = static_cast<CXTerrain&>(*object);
        if (plot.m_pOccupant || plot.m_bReserved) continue;
        // Each free plot is passed over half the time, so the first is taken with a chance of 50
        // percent and the second with 25. If none is taken, nothing is built and no food is spent.
        if (IsSkipped(c_iSkipPlotPercent) || !plot.m_bOpen) continue;

        EnemyFood() -= GetBuildingPrice(createID);
        // The reservation closes the plot to later calls even while m_pOccupant is still empty.
        plot.m_bReserved = true;
        Spawn<CXBuilding>(createID, GetBuildingSite(Side::Enemy, plot.m_iPlotNumber, buildRange))->m_pPlot = &plot;
        return;
    }
}

}  // namespace

void CXRenderUIinGame::InitEquipEnemyUnits() {
    const EnemyProduction& production = GetEnemyProduction(CSStageSystem::m_iCurStage, CSStageSystem::m_iCurStageMini);
    FillList(EquipList::EnemyUnits, production.barracks);
    FillList(EquipList::EnemyMechanics, production.factory);
}

// Each finished Barracks or Factory with room in its queue goes through the whole list for itself,
// so more buildings mean faster production while food and supply last.
void CXRenderUIinGame::OnCreateEquipEnemyUnits() {
    for (CXModel* model : CXObjManager::Models(Group::Enemy)) {
        if (model->m_iUnitClass != UnitClass::Building) continue;
        auto& building = static_cast<CXBuilding&>(*model);
        if (!building.IsBuilt() || IsQueueFull(building)) continue;
        if (building.m_iCreateID == Building::EnemyBarracks) Produce(building, EquipList::EnemyUnits);
        if (building.m_iCreateID == Building::EnemyFactory) Produce(building, EquipList::EnemyMechanics);
    }
}

void CXRenderUIinGame::OnCreateEquipEnemyBuildings() const {
    if (CXGameMode::m_iMode != GameMode::Story) return;
    const BuildingCounts standing = CountEnemyBuildings();
    for (const auto& icon : CXRenderUIEquip::Get().GetList(EquipList::EnemyBuildings)) {
        if (!icon->m_bEnable || IsSkipped(c_iSkipBuildingPercent)) continue;
        // At most one building is tried in a frame, even if no plot is found for it. The counts
        // taken above therefore cannot go stale within the loop.
        if (IsEnableEquipListBuildOrder(*icon, standing)) return BuildOnFreePlot(icon->m_iCreateID, m_iBuildRange);
    }
}

bool CXRenderUIinGame::IsEnableEquipListBuildOrder(const CXEquipIcon& icon, const BuildingCounts& standing) {
    const CXObj* base = CXGameManager::Get().GetBase(Side::Enemy);
    // Without a base the enemy builds nothing. This test also has to come before the hit points
    // are read below.
    if (!base || EnemyFood() < GetBuildingPrice(icon.m_iCreateID)) return false;

    // The plan depends on the health of the base in percent: 450 of 600 hit points gives 75.
    const BuildingCounts allowed = GetEnemyBuildOrder(CSStageSystem::m_iCurStage, CSStageSystem::m_iCurStageMini,
                                                      base->m_fHP * 100 / base->m_fMaxHP);
    switch (icon.m_iCreateID) {
    // The limit is exclusive: with two allowed, one standing Barracks permits another, and two do
    // not.
    case Building::EnemyBarracks: return standing.barracks < allowed.barracks;
    case Building::EnemyFactory: return standing.factories < allowed.factories;
    case Building::EnemySupplyDepot: return standing.depots < allowed.depots;
    default: return false;
    }
}
