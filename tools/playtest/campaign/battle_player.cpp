#include "playtest/campaign/battle_player.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/names/create_ids.h"
#include "battle/names/groups.h"
#include "battle/objects/building/building.h"
#include "battle/objects/scenery/camera.h"
#include "battle/rules/build_manager.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/hud/hud_field.h"
#include "battle/ui/hud/hud_icons.h"
#include "battle/ui/hud/hud_layout.h"
#include "battle/ui/loadout/catalogue.h"
#include "frame/app/game_state.h"
#include "frame/render/render_mode.h"
#include "playtest/campaign/hand.h"

namespace {

// Where a tap reaches the field and nothing of the HUD: below the strip, above the bars, clear of the pad that
// steers a unit.
constexpr PVRTVec4 c_vOpenField = {10, 68, 460, 150};
constexpr PVRTVec2 c_vPadCentre = {75, 240};
constexpr float c_fPadClearance = 75;

// A building's queue beyond this holds food that could have paid for something else.
constexpr std::size_t c_iQueueDepth = 2;
constexpr int c_iMaxDepots = 5;
// A skill is worth its cool-down against a crowd this near the base, or against a base within reach.
constexpr float c_fSkillReach = 900;
constexpr float c_fLookSlack = 60;

CXRenderUIinGame& Hud() {
    return CXRenderUIinGame::Get();
}

FoodAccount& Food() {
    return CXBuildManagerinGame::Get().m_food[Side::Player];
}

SupplyAccount& Supply() {
    return CXBuildManagerinGame::Get().m_supply[Side::Player];
}

CXBuilding* OwnBase() {
    return static_cast<CXBuilding*>(CXGameManager::Get().GetBase(Side::Player));
}

std::vector<CXBuilding*> OwnBuildings(int createID) {
    std::vector<CXBuilding*> found;
    for (CXModel* model : CXObjManager::Models(Group::Player)) {
        if (model->m_iUnitClass != UnitClass::Building || model->IsDeActive()) continue;
        if (model->m_iCreateID == createID) found.push_back(static_cast<CXBuilding*>(model));
    }
    return found;
}

std::vector<CXBuilding*> Ghosts() {
    std::vector<CXBuilding*> found;
    for (CXModel* model : CXObjManager::Models(Group::Player)) {
        if (model->m_iUnitClass == UnitClass::Ghost && !model->IsDelete())
            found.push_back(static_cast<CXBuilding*>(model));
    }
    return found;
}

bool IsAnyBuilt(int createID) {
    const auto buildings = OwnBuildings(createID);
    return std::ranges::any_of(buildings, [](const CXBuilding* building) { return building->IsBuilt(); });
}

bool IsPadClear(PVRTVec2 point) {
    return (point - c_vPadCentre).Length() > c_fPadClearance;
}

// A point of the box that lies on the open field, if there is one.
bool FindOpenPoint(PVRTVec4 box, PVRTVec2& point) {
    const float left = std::max(box.x, c_vOpenField.x),
                right = std::min(box.x + box.z, c_vOpenField.x + c_vOpenField.z);
    const float top = std::max(box.y, c_vOpenField.y),
                bottom = std::min(box.y + box.w, c_vOpenField.y + c_vOpenField.w);
    if (right - left < 6 || bottom - top < 6) return false;
    for (const float across : {0.5f, 0.25f, 0.75f}) {
        point = {left + (right - left) * across, top + (bottom - top) * 0.6f};
        if (IsPadClear(point)) return true;
    }
    return false;
}

float CameraX() {
    const CXCamera* camera = CXRenderMode::Get().m_pCamera;
    return camera ? camera->m_vPos.x : 0;
}

// The stretch of the field that the strip at the top stands for, as the HUD maps it.
float ToStrip(float worldX) {
    const int range = Hud().m_iBuildRange;
    const float left = 90 + c_fPlotWidth * static_cast<float>(range);
    float right = 1710 - c_fPlotWidth * static_cast<float>(range);
    if (CXGameMode::Is(GameMode::Boss)) right = 1000;
    if (const CXObj* colossus = FindColossus()) right = std::clamp(colossus->m_vPos.x, 100.0f, 1710.0f);
    const float span = HudLayout::StripRight - HudLayout::StripLeft;
    return std::clamp(HudLayout::StripLeft + (worldX - left) * span / (right - left), HudLayout::StripLeft,
                      HudLayout::StripRight);
}

int SupplyCost(const CXEquipIcon& icon) {
    return icon.m_Cost ? icon.m_Cost->supplyCost : 0;
}

int FoodCost(const CXEquipIcon& icon) {
    return icon.m_Cost ? icon.m_Cost->foodCost : 0;
}

bool HasSupplyRoom(const CXEquipIcon& icon) {
    return Supply().used + SupplyCost(icon) <= Supply().cap;
}

// The dearest icon that the food pays for now, or null.
const CXEquipIcon* ChooseProduct(EquipList list) {
    const CXEquipIcon* best = nullptr;
    for (const auto& icon : GetIcons(list)) {
        if (!icon->IsUsable() || FoodCost(*icon) > Food().current || !HasSupplyRoom(*icon)) continue;
        if (list == EquipList::Heroes && !icon->IsCharged()) continue;
        if (!best || FoodCost(*icon) > FoodCost(*best)) best = icon.get();
    }
    return best;
}

bool IsSupplyBlocked() {
    int cheapest = 0;
    for (const auto& icon : GetIcons(EquipList::Units)) {
        if (icon->IsUsable() && (cheapest == 0 || SupplyCost(*icon) < cheapest)) cheapest = SupplyCost(*icon);
    }
    return Supply().used + std::max(cheapest, 1) > Supply().cap;
}

// The nearest enemy fighter to the base, the enemy base when none walks the field.
const CXObj* FindFront() {
    const CXObj* front = nullptr;
    for (const CXModel* model : CXObjManager::Models(Group::Enemy)) {
        if (model->IsDeActive() || model->m_iUnitClass == UnitClass::Building) continue;
        if (!front || model->m_vPos.x < front->m_vPos.x) front = model;
    }
    return front;
}

}  // namespace

void BattlePlayer::Think() {
    if (m_bIdle) return m_hand.Wait(Hand::c_iFramesBetweenTouches);
    const bool acted = CollectCrate() || LaunchSkill() || CallHero() || UpgradeBase() ||
                       (OwnBuildings(Building::Barracks).empty() && PlaceBuilding(Catalogue::Barracks)) || Produce() ||
                       (IsSupplyBlocked() && PlaceBuilding(Catalogue::SupplyDepot)) ||
                       (OwnBuildings(Building::Factory).empty() && PlaceBuilding(Catalogue::Factory));
    if (!acted) m_hand.Wait(Hand::c_iFramesBetweenTouches);
}

bool BattlePlayer::CollectCrate() {
    for (CXBuilding* depot : OwnBuildings(Building::SupplyDepot)) {
        if (!FindWaitingCrate(*depot)) continue;
        if (Hud().m_pSelectBuilding.Get() == depot) {
            m_hand.Tap(HudLayout::BuildingButton.Centre());
            return true;
        }
        return TapOnField(*depot);
    }
    return false;
}

bool BattlePlayer::PlaceBuilding(int catalogueNumber) {
    const int createID = Building::Base + 1 + catalogueNumber - Catalogue::Barracks;
    if (catalogueNumber == Catalogue::SupplyDepot && std::ssize(OwnBuildings(Building::SupplyDepot)) >= c_iMaxDepots)
        return false;
    if (Food().current < GetBuildingPrice(createID) || Hud().m_bBuildSpotFull) return false;

    const auto& icons = GetIcons(EquipList::Buildings);
    const auto icon = std::ranges::find_if(icons, [&](const auto& each) { return each->m_iNumber == catalogueNumber; });
    if (icon == icons.end() || !(*icon)->IsUsable()) return false;

    if (Hud().m_iBlendKind == catalogueNumber) {
        const auto ghosts = Ghosts();
        if (ghosts.empty()) return false;
        for (const CXBuilding* ghost : ghosts) {
            PVRTVec2 point;
            if (FindOpenPoint(GetTapBox(*ghost), point)) {
                m_hand.Tap(point);
                return true;
            }
        }
        return LookAt(ghosts.front()->m_vPos.x);
    }
    if (Deselect()) return true;
    m_hand.Tap({(*icon)->m_vPos.x, (*icon)->m_vPos.y});
    return true;
}

bool BattlePlayer::Produce() {
    for (const auto& [building, list] :
         {std::pair{Building::Barracks, EquipList::Units}, std::pair{Building::Factory, EquipList::Mechanics}}) {
        for (CXBuilding* producer : OwnBuildings(building)) {
            if (!producer->IsBuilt() || producer->m_vQueue.size() >= c_iQueueDepth) continue;
            const CXEquipIcon* product = ChooseProduct(list);
            if (!product) continue;
            if (Select(producer)) return true;
            m_hand.Tap({product->m_vPos.x, product->m_vPos.y});
            return true;
        }
    }
    return false;
}

bool BattlePlayer::UpgradeBase() {
    CXBuilding* base = OwnBase();
    if (!base || !Hud().m_bUpgradeUnlocked || base->m_eUpgrade != BaseUpgrade::None) return false;
    if (Food().current < c_iBaseUpgradePrice || !IsAnyBuilt(Building::Barracks) || !IsAnyBuilt(Building::Factory))
        return false;
    const auto& heroes = GetIcons(EquipList::Heroes);
    if (std::ranges::none_of(heroes, [](const auto& icon) { return icon->IsUsable(); })) return false;
    if (Select(base)) return true;
    m_hand.Tap(HudLayout::UpgradeButton.Centre());
    return true;
}

bool BattlePlayer::CallHero() {
    CXBuilding* base = OwnBase();
    if (!IsSuperBase(base) || base->m_vQueue.size() >= c_iQueueDepth) return false;
    const CXEquipIcon* hero = ChooseProduct(EquipList::Heroes);
    if (!hero) return false;
    if (Select(base)) return true;
    m_hand.Tap({hero->m_vPos.x, hero->m_vPos.y});
    return true;
}

bool BattlePlayer::LaunchSkill() {
    const CXObj* front = FindFront();
    const CXBuilding* base = OwnBase();
    if (!front || !base || front->m_vPos.x - base->m_vPos.x > c_fSkillReach) {
        if (Hud().m_iSkillArmed != 0) {
            m_hand.Tap(HudLayout::SkillIcon(std::max(m_iArmedSkillSlot, 0)));
            return true;
        }
        return false;
    }
    if (Hud().m_iSkillArmed != 0) {
        if (std::abs(CameraX() - front->m_vPos.x) > c_fLookSlack) return LookAt(front->m_vPos.x);
        m_hand.Tap(HudLayout::LaunchButton.Centre());
        m_iArmedSkillSlot = -1;
        return true;
    }
    const auto& skills = GetIcons(EquipList::Skills);
    for (int slot = 0; slot < std::ssize(skills); ++slot) {
        if (!skills[slot]->IsUsable() || !skills[slot]->IsCharged()) continue;
        if (std::abs(CameraX() - front->m_vPos.x) > c_fLookSlack) return LookAt(front->m_vPos.x);
        m_hand.Tap(HudLayout::SkillIcon(slot));
        m_iArmedSkillSlot = slot;
        return true;
    }
    return false;
}

bool BattlePlayer::Select(const CXBuilding* building) {
    if (!building || Hud().m_pSelectBuilding.Get() == building) return false;
    return TapOnField(*building);
}

bool BattlePlayer::Deselect() {
    const CXRenderUIinGame& hud = Hud();
    if (!hud.m_pSelectBuilding && hud.m_iBlendKind == 0 && Ghosts().empty()) return false;
    m_hand.Tap(HudLayout::CancelButton.Centre());
    return true;
}

bool BattlePlayer::LookAt(float worldX) {
    m_hand.Tap({ToStrip(worldX), HudLayout::Strip.Centre().y});
    return true;
}

bool BattlePlayer::TapOnField(const CXBuilding& building) {
    PVRTVec2 point;
    if (!FindOpenPoint(GetTapBox(building), point)) return LookAt(building.m_vPos.x);
    m_hand.Tap(point);
    return true;
}
