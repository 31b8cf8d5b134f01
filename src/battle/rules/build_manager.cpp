/*
 * Keeps the food and supply of both sides during a stage. Each update works out the food limits
 * from the supply levels, adds food when a side's period comes round, and counts the supply in use
 * afresh from the models on the field. Depots move the level that these limits depend on.
 * SetBuildParameter takes a cost without checking it, so IsEnableCreateEquipList has to be asked
 * first.
 */
#include "battle/rules/build_manager.h"

#include <algorithm>

#include "battle/names/create_ids.h"
#include "battle/objects/model/model.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/rules/stage_economy.h"
#include "battle/rules/unit_costs.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/loadout/equip_icon.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/game_state.h"

namespace {

// Further depots drop crates but no longer raise the supply level.
constexpr int c_iMaxSupplyLevel = 5;

// The player's cost table runs on into the skills, which are not paid for through it.
constexpr int c_iLastPricedKind = 1093;
// Every kind numbered past the base upgrade, the last item of the player's queues, is the enemy's.
constexpr int c_iLastPlayerKind = Item::BaseUpgrade;

const StageEconomy& GetEconomy(int side) {
    return GetStageEconomy(side, CSStageSystem::GetIndex());
}

bool TakesSupply(const CXModel& model) {
    return model.m_iUnitClass != UnitClass::Obstacle && model.m_iUnitClass != UnitClass::Building &&
           model.m_iUnitClass != UnitClass::Ghost;
}

int CountSupplyUsed(int side) {
    int used = 0;
    for (const CXModel* model : CXObjManager::Models(side)) {
        if (!TakesSupply(*model)) continue;
        // A kind without an entry in the cost table uses no supply.
        if (const XAbilityIconEquipList* cost = FindUnitCost(side, model->m_iCreateID)) used += cost->supplyCost;
    }
    return used;
}

}  // namespace

CXBuildManagerinGame::CXBuildManagerinGame() {
    for (const int side : {Side::Player, Side::Enemy}) m_food[side].current = GetEconomy(side).startFood;
    // This holds until there is an enemy base to follow, and so for good on the stages that have none.
    m_supply[Side::Enemy].cap = GetEconomy(Side::Enemy).startFood;
    GetFoodIncrease();
    GetSupplyIncrease();
}

void CXBuildManagerinGame::OnTranslate() {
    // Food and supply stand still while the tutorial script is active, although OnRender2D goes on
    // counting frames.
    if (CXRenderUIScript::IsActive()) return;
    MoveFoodIncrease();
    GetSupplyIncrease();
}

void CXBuildManagerinGame::OnRender2D() {
    ++m_iFrame;
}

void CXBuildManagerinGame::GetFoodIncrease() {
    for (const int side : {Side::Player, Side::Enemy}) {
        const StageEconomy& economy = GetEconomy(side);
        // With a start of 50 and 100 per level, level 0 allows 150 and level 2 allows 350.
        m_food[side].maximum = (m_supply[side].level + 1) * economy.foodPerLevel + economy.startFood;
        m_food[side].period = economy.foodPeriod;
    }
}

void CXBuildManagerinGame::MoveFoodIncrease() {
    GetFoodIncrease();
    for (FoodAccount& food : m_food) {
        // A period of 60 gives one food on frames 0, 60, 120 and so on. The period must not be
        // zero, as it is a divisor.
        if (m_iFrame % food.period == 0) ++food.current;
        // The clamp also takes food away when the loss of a depot has lowered the maximum.
        food.current = std::clamp(food.current, 0, food.maximum);
    }
}

void CXBuildManagerinGame::GetSupplyIncrease() {
    m_supply[Side::Player].cap = (m_supply[Side::Player].level + 1) * GetEconomy(Side::Player).supplyPerLevel;
    if (const CXObj* base = CXGameManager::Get().GetBase(Side::Enemy)) {
        // The enemy's cap follows the health of its base in percent, so 250 of 1000 hit points
        // looks up 25. Without a base the last cap stays.
        m_supply[Side::Enemy].cap = GetEnemySupplyCap(CSStageSystem::GetIndex(), base->m_fHP * 100 / base->m_fMaxHP);
    }
    for (const int side : {Side::Player, Side::Enemy}) m_supply[side].used = CountSupplyUsed(side);
}

bool CXBuildManagerinGame::IsEnableCreateEquipList(const CXEquipIcon* icon, Resource which) const {
    if (!icon) return false;
    const int side = GetSideGroupFromGroup(icon->m_iSide);
    const XAbilityIconEquipList* cost = FindUnitCost(side, icon->m_iCreateID);
    // What has no price, and the player's skills, are always allowed.
    if (!cost || (side == Side::Player && icon->m_iCreateID > c_iLastPricedKind)) return true;

    const SupplyAccount& supply = m_supply[side];
    // Supply may be filled exactly: with a cap of 20 and 18 in use, a cost of 2 passes and 3 does
    // not.
    const bool affordable =
        which == Resource::Food ? m_food[side].current >= cost->foodCost : supply.cap >= supply.used + cost->supplyCost;
    // Only the player is told why a build was refused.
    if (affordable || side == Side::Enemy) return affordable;

    // At the highest level another depot would not help, so the message differs.
    const BuildMessage noSupply =
        supply.depots >= c_iMaxSupplyLevel ? BuildMessage::SupplyAtMaximum : BuildMessage::SupplyFull;
    CXRenderUIinGame::Get().SetBuildMessage(which == Resource::Food ? BuildMessage::NotEnoughFood : noSupply);
    return false;
}

void CXBuildManagerinGame::SetBuildParameter(BuildOp op, Resource which, const CXEquipIcon* icon) {
    if (!icon) return;
    const int side = GetSideGroupFromGroup(icon->m_iSide);
    const int sign = static_cast<int>(op);

    if (which == Resource::Supply) {
        // Holds only until the next update, which replaces it with a fresh count.
        m_supply[side].used = std::max(0, m_supply[side].used + sign);
    } else if (const XAbilityIconEquipList* cost = FindUnitCost(side, icon->m_iCreateID)) {
        // The value of the operation is the factor on the cost, so its sign decides whether food
        // is taken or given back. Food never drops below zero here.
        m_food[side].current = std::max(0, m_food[side].current + sign * cost->foodCost);
    }
}

void CXBuildManagerinGame::AddFood(const CXObj* depot, int amount) {
    if (!depot) return;
    if (depot->m_iCreateID == Building::SupplyDepot) GainFood(Side::Player, amount);
    if (depot->m_iCreateID == Building::EnemySupplyDepot) GainFood(Side::Enemy, amount);
}

void CXBuildManagerinGame::AddFoodUnit(const CXObj* dead, int amount) {
    // Only dead enemies pay, and only the player is paid.
    if (dead && dead->m_iGroup == Group::Enemy) GainFood(Side::Player, amount);
}

void CXBuildManagerinGame::GainFood(int side, int amount) {
    m_food[side].current = std::min(m_food[side].current + amount, m_food[side].maximum);
}

void CXBuildManagerinGame::AddSupplyBuilding(int group) {
    SupplyAccount& supply = m_supply[GetSideGroupFromGroup(group)];
    // Depots are counted past the highest level. With seven of them the level is 5, and losing one
    // leaves six and still level 5.
    ++supply.depots;
    supply.level = std::min(supply.depots, c_iMaxSupplyLevel);
}

void CXBuildManagerinGame::SubSupplyBuilding(int group) {
    SupplyAccount& supply = m_supply[GetSideGroupFromGroup(group)];
    supply.depots = std::max(0, supply.depots - 1);
    supply.level = std::min(supply.depots, c_iMaxSupplyLevel);
}

void CXBuildManagerinGame::SubSupplyAfterDestroy(int createID) {
    SupplyAccount& supply = m_supply[GetSideGroupFromID(createID)];
    // Nothing is subtracted, because the supply in use is recounted from the models on each
    // update.
    supply.used = std::max(0, supply.used);
}

int CXBuildManagerinGame::GetSideGroupFromGroup(int group) {
    // Any group other than the enemy's models counts as the player's side.
    return group == Group::Enemy ? Side::Enemy : Side::Player;
}

int CXBuildManagerinGame::GetSideGroupFromID(int createID) {
    return createID > c_iLastPlayerKind ? Side::Enemy : Side::Player;
}
