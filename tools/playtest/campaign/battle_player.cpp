#include "playtest/campaign/battle_player.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "battle/names/create_ids.h"
#include "battle/names/groups.h"
#include "battle/objects/building/building.h"
#include "battle/objects/scenery/camera.h"
#include "battle/objects/scenery/terrain.h"
#include "battle/rules/build_manager.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/rules/waves/event_lists.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/hud/hud_field.h"
#include "battle/ui/hud/hud_icons.h"
#include "battle/ui/hud/hud_layout.h"
#include "battle/ui/loadout/catalogue.h"
#include "frame/app/game_state.h"
#include "frame/render/render_mode.h"
#include "playtest/campaign/hand.h"
#include "playtest/driver.h"

namespace {

// Where a tap reaches the field and nothing of the HUD: below the strip, above the bars, clear of the pad that
// steers a unit.
constexpr PVRTVec4 c_vOpenField = {10, 68, 460, 150};
constexpr PVRTVec2 c_vPadCentre = {75, 240};
constexpr float c_fPadClearance = 75;

// A building's queue beyond this holds food that could have paid for something else.
constexpr std::size_t c_iQueueDepth = 2;
constexpr int c_iMaxDepots = 5;
constexpr int c_iEarlyDepots = 2;
constexpr int c_iRoomyPlaces = 2;
constexpr int c_iThinArmy = 3;
// More Barracks spend food that would otherwise stand at its maximum.
constexpr int c_iMaxBarracks = 3;
constexpr float c_fIdleFood = 0.8f;
// A skill is worth its cool-down against a crowd this near the base, or against a base within reach.
constexpr float c_fSkillReach = 900;
constexpr float c_fLookSlack = 60;
// The enemy base answers with a counterattack when it falls into some bands of its hit points. This near above
// such a band, skills are kept for the squad it sends, unless a crowd comes this near the own base.
constexpr float c_fBraceMargin = 5;
constexpr float c_fBracedSkillReach = 400;
constexpr int c_iTriesBeforeShunning = 8;
constexpr long c_iShunFrames = 1000;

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

bool IsInBox(PVRTVec4 box, PVRTVec2 point) {
    return point.x >= box.x && point.x <= box.x + box.z && point.y >= box.y && point.y <= box.y + box.w;
}

// Whether a tap here reaches this building rather than another that the HUD would find first.
bool IsOnlyOver(const CXBuilding& target, PVRTVec2 point) {
    for (const CXModel* model : CXObjManager::Models(Group::Player)) {
        if (model == &target || model->IsDelete()) continue;
        if (model->m_iUnitClass != UnitClass::Building && model->m_iUnitClass != UnitClass::Ghost) continue;
        if (IsInBox(GetTapBox(*model), point)) return false;
    }
    return true;
}

// A point of the building's tap box that lies on the open field and over nothing else, if there is one.
bool FindOpenPoint(const CXBuilding& building, PVRTVec2& point) {
    const PVRTVec4 box = GetTapBox(building);
    const float left = std::max(box.x, c_vOpenField.x),
                right = std::min(box.x + box.z, c_vOpenField.x + c_vOpenField.z);
    const float top = std::max(box.y, c_vOpenField.y),
                bottom = std::min(box.y + box.w, c_vOpenField.y + c_vOpenField.w);
    if (right - left < 6 || bottom - top < 6) return false;
    // From the middle outward, low on the building first, where less stands in front of it.
    for (const float down : {0.6f, 0.8f, 0.4f, 0.2f, 0.95f}) {
        for (const float across : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f}) {
            point = {left + (right - left) * across, top + (bottom - top) * down};
            if (IsPadClear(point) && IsOnlyOver(building, point)) return true;
        }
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

// What producing the icon's kind costs, as the economy reckons it.
XAbilityIconEquipList Cost(const CXEquipIcon& icon) {
    const XAbilityIconEquipList* cost = FindUnitCost(Side::Player, icon.m_iCreateID);
    return cost ? *cost : XAbilityIconEquipList{};
}

int SupplyCost(const CXEquipIcon& icon) {
    return Cost(icon).supplyCost;
}

int FoodCost(const CXEquipIcon& icon) {
    return Cost(icon).foodCost;
}

bool HasSupplyRoom(const CXEquipIcon& icon) {
    return Supply().used + SupplyCost(icon) <= Supply().cap;
}

// The dearest icon that supply has room for, if the food pays for it. While supply is short, the last places wait
// for the dearest kind, which makes the most of them.
const CXEquipIcon* ChooseProduct(EquipList list, bool evenIfDear = false) {
    const CXEquipIcon* best = nullptr;
    const CXEquipIcon* dearest = nullptr;
    for (const auto& icon : GetIcons(list)) {
        if (!icon->IsUsable() || !HasSupplyRoom(*icon)) continue;
        if (list == EquipList::Heroes && !icon->IsCharged()) continue;
        if (!dearest || FoodCost(*icon) > FoodCost(*dearest)) dearest = icon.get();
        if (FoodCost(*icon) > Food().current && !evenIfDear) continue;
        if (!best || FoodCost(*icon) > FoodCost(*best)) best = icon.get();
    }
    if (evenIfDear) return dearest;
    const bool roomy = Supply().used + c_iRoomyPlaces <= Supply().cap;
    return roomy || best == dearest ? best : nullptr;
}

// The HUD's own flag for full plots is only brought up to date while a building is placed, so the plots are counted.
bool HasFreePlot() {
    for (const CXObj* object : CXObjManager::Objects(Group::Terrain)) {
        if (object->m_iCreateID != Ground::OwnPlot) continue;
        const auto& plot = static_cast<const CXTerrain&>(*object);
        if (plot.m_bOpen && !plot.m_pOccupant) return true;
    }
    return false;
}

// The building's icon can be used, and a plot is free for it.
bool IsOffered(int catalogueNumber) {
    const auto& icons = GetIcons(EquipList::Buildings);
    const auto icon = std::ranges::find_if(icons, [&](const auto& each) { return each->m_iNumber == catalogueNumber; });
    return icon != icons.end() && (*icon)->IsUsable() && HasFreePlot();
}

bool HasUsableIcon(EquipList list) {
    return std::ranges::any_of(GetIcons(list), [](const auto& icon) { return icon->IsUsable(); });
}

// Too few fighters stand to hold the field while food is put by.
bool IsArmyThin() {
    int standing = 0;
    for (const CXModel* model : CXObjManager::Models(Group::Player)) {
        const bool fighter = model->m_iUnitClass != UnitClass::Building && model->m_iUnitClass != UnitClass::Ghost;
        standing += fighter && !model->IsDeActive();
    }
    return standing < c_iThinArmy;
}

bool IsFoodIdle() {
    return static_cast<float>(Food().current) >= c_fIdleFood * static_cast<float>(Food().maximum);
}

// Where the camera can stand, which is where a skill can be launched.
float ClampToCamera(float worldX) {
    const float cutOff = c_fPlotWidth * static_cast<float>(Hud().m_iBuildRange);
    float right = 1710 - cutOff;
    if (CXGameMode::HasEndlessWaves() || CXGameMode::Is(GameMode::Boss)) right = std::min(right, 1000.0f);
    return std::clamp(worldX, 90 + cutOff, right);
}

bool IsLookingAt(float worldX) {
    return std::abs(CameraX() - ClampToCamera(worldX)) <= c_fLookSlack;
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

// Whether the enemy base stands just above a band in which it sends reinforcements.
bool IsCounterattackNear() {
    if (!CXGameMode::Is(GameMode::Story)) return false;
    const CXObj* base = CXGameManager::Get().GetBase(Side::Enemy);
    if (!base || base->IsDeActive() || base->m_fMaxHP <= 0) return false;
    const float percent = base->m_fHP * 100 / base->m_fMaxHP;
    // The band below the one the base stands in: its upper bound is the multiple of ten below the hit points.
    const int top = static_cast<int>(std::ceil(percent / 10)) * 10 - 10;
    if (top <= 0 || percent - static_cast<float>(top) > c_fBraceMargin) return false;
    return FindBandEvent(CSStageSystem::m_iCurStage, CSStageSystem::m_iCurStageMini, top) != nullptr;
}

}  // namespace

void BattlePlayer::Think() {
    if (m_bIdle) return m_hand.Wait(Hand::c_iFramesBetweenTouches);
    if (CollectCrate() || LaunchSkill()) return;
    const Investment next = ChooseInvestment();
    if (next != Investment::None && Invest(next)) return;
    // Food is put by for what comes next, unless the army is too thin to hold the field meanwhile.
    const bool saving = next != Investment::None && !IsArmyThin();
    if (!saving && Produce()) return;
    m_hand.Wait(Hand::c_iFramesBetweenTouches);
}

BattlePlayer::Investment BattlePlayer::ChooseInvestment() const {
    const auto barracks = OwnBuildings(Building::Barracks);
    const CXBuilding* base = OwnBase();
    if (barracks.empty() && IsOffered(Catalogue::Barracks)) return Investment::Barracks;
    // A depot pays for itself in crates within a minute, and raises supply besides; the first two come before the
    // Factory, the others after the base's upgrade, so that the plots leave room for both.
    const int depots = static_cast<int>(OwnBuildings(Building::SupplyDepot).size());
    if (depots < c_iEarlyDepots && IsOffered(Catalogue::SupplyDepot)) return Investment::Depot;
    if (HasUsableIcon(EquipList::Mechanics) && OwnBuildings(Building::Factory).empty() && IsOffered(Catalogue::Factory))
        return Investment::Factory;
    if (IsReachable(base) && Hud().m_bUpgradeUnlocked && base->m_eUpgrade == BaseUpgrade::None &&
        HasUsableIcon(EquipList::Heroes) && IsAnyBuilt(Building::Barracks) && IsAnyBuilt(Building::Factory))
        return Investment::Upgrade;
    if (depots < c_iMaxDepots && IsOffered(Catalogue::SupplyDepot)) return Investment::Depot;
    if (IsSuperBase(base) && IsReachable(base) && base->m_vQueue.size() < c_iQueueDepth &&
        ChooseProduct(EquipList::Heroes, true))
        return Investment::Hero;
    if (IsFoodIdle() && std::ssize(barracks) < c_iMaxBarracks && IsOffered(Catalogue::Barracks))
        return Investment::Barracks;
    return Investment::None;
}

bool BattlePlayer::Invest(Investment investment) {
    switch (investment) {
    case Investment::Barracks: return PlaceBuilding(Catalogue::Barracks);
    case Investment::Depot: return PlaceBuilding(Catalogue::SupplyDepot);
    case Investment::Factory: return PlaceBuilding(Catalogue::Factory);
    case Investment::Upgrade: return UpgradeBase();
    case Investment::Hero: return CallHero();
    case Investment::None: break;
    }
    return false;
}

bool BattlePlayer::CollectCrate() {
    for (CXBuilding* depot : OwnBuildings(Building::SupplyDepot)) {
        if (!FindWaitingCrate(*depot) || !IsReachable(depot)) continue;
        if (Hud().m_pSelectBuilding.Get() == depot) {
            Tap(HudLayout::BuildingButton.Centre(), "CollectCrate");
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
    if (Food().current < GetBuildingPrice(createID) || !HasFreePlot()) return false;

    const auto& icons = GetIcons(EquipList::Buildings);
    const auto icon = std::ranges::find_if(icons, [&](const auto& each) { return each->m_iNumber == catalogueNumber; });
    if (icon == icons.end() || !(*icon)->IsUsable()) return false;

    if (Hud().m_iBlendKind == catalogueNumber) {
        const auto ghosts = Ghosts();
        if (ghosts.empty()) return false;
        for (const CXBuilding* ghost : ghosts) {
            PVRTVec2 point;
            if (FindOpenPoint(*ghost, point)) {
                Tap(point, "PlaceBuilding");
                return true;
            }
        }
        return LookAt(ghosts.front()->m_vPos.x);
    }
    if (Deselect()) return true;
    Tap({(*icon)->m_vPos.x, (*icon)->m_vPos.y}, "PlaceBuilding");
    return true;
}

bool BattlePlayer::Produce() {
    for (const auto& [building, list] :
         {std::pair{Building::Barracks, EquipList::Units}, std::pair{Building::Factory, EquipList::Mechanics}}) {
        for (CXBuilding* producer : OwnBuildings(building)) {
            if (!producer->IsBuilt() || producer->m_vQueue.size() >= c_iQueueDepth || !IsReachable(producer)) continue;
            const CXEquipIcon* product = ChooseProduct(list);
            if (!product) continue;
            if (Select(producer)) return true;
            Tap({product->m_vPos.x, product->m_vPos.y}, "Produce");
            return true;
        }
    }
    return false;
}

bool BattlePlayer::UpgradeBase() {
    CXBuilding* base = OwnBase();
    if (!IsReachable(base) || !Hud().m_bUpgradeUnlocked || base->m_eUpgrade != BaseUpgrade::None) return false;
    if (Food().current < c_iBaseUpgradePrice || !IsAnyBuilt(Building::Barracks) || !IsAnyBuilt(Building::Factory))
        return false;
    const auto& heroes = GetIcons(EquipList::Heroes);
    if (std::ranges::none_of(heroes, [](const auto& icon) { return icon->IsUsable(); })) return false;
    if (Select(base)) return true;
    Tap(HudLayout::UpgradeButton.Centre(), "UpgradeBase");
    return true;
}

bool BattlePlayer::CallHero() {
    CXBuilding* base = OwnBase();
    if (!IsSuperBase(base) || !IsReachable(base) || base->m_vQueue.size() >= c_iQueueDepth) return false;
    const CXEquipIcon* hero = ChooseProduct(EquipList::Heroes);
    if (!hero) return false;
    if (Select(base)) return true;
    Tap({hero->m_vPos.x, hero->m_vPos.y}, "CallHero");
    return true;
}

bool BattlePlayer::LaunchSkill() {
    const CXObj* front = FindFront();
    const CXBuilding* base = OwnBase();
    const float reach = IsCounterattackNear() ? c_fBracedSkillReach : c_fSkillReach;
    if (!front || !base || front->m_vPos.x - base->m_vPos.x > reach) {
        if (Hud().m_iSkillArmed != 0) {
            Tap(HudLayout::SkillIcon(std::max(m_iArmedSkillSlot, 0)), "LaunchSkill");
            return true;
        }
        return false;
    }
    if (Hud().m_iSkillArmed != 0) {
        if (!IsLookingAt(front->m_vPos.x)) return LookAt(front->m_vPos.x);
        Tap(HudLayout::LaunchButton.Centre(), "LaunchSkill");
        m_iArmedSkillSlot = -1;
        return true;
    }
    const auto& skills = GetIcons(EquipList::Skills);
    for (int slot = 0; slot < std::ssize(skills); ++slot) {
        if (!skills[slot]->IsUsable() || !skills[slot]->IsCharged()) continue;
        if (!IsLookingAt(front->m_vPos.x)) return LookAt(front->m_vPos.x);
        Tap(HudLayout::SkillIcon(slot), "LaunchSkill");
        m_iArmedSkillSlot = slot;
        return true;
    }
    return false;
}

bool BattlePlayer::Select(CXBuilding* building) {
    if (!building || Hud().m_pSelectBuilding.Get() == building) return false;
    return TapOnField(*building);
}

bool BattlePlayer::Deselect() {
    const CXRenderUIinGame& hud = Hud();
    if (!hud.m_pSelectBuilding && hud.m_iBlendKind == 0 && Ghosts().empty()) return false;
    Tap(HudLayout::CancelButton.Centre(), "Deselect");
    return true;
}

bool BattlePlayer::LookAt(float worldX) {
    Tap({ToStrip(ClampToCamera(worldX)), HudLayout::Strip.Centre().y}, "LookAt");
    return true;
}

bool BattlePlayer::IsReachable(const CXBuilding* building) const {
    if (!building) return false;
    const long now = m_hand.GetDriver().GetFrameCount();
    return std::ranges::none_of(
        m_shunnedUntil, [&](const auto& shunned) { return shunned.first.Get() == building && shunned.second >= now; });
}

bool BattlePlayer::TapOnField(CXBuilding& building) {
    m_iTries = &building == m_pLastTarget.Get() ? m_iTries + 1 : 1;
    m_pLastTarget = &building;
    if (m_iTries > c_iTriesBeforeShunning) {
        std::erase_if(m_shunnedUntil,
                      [&](const auto& shunned) { return !shunned.first || shunned.first == &building; });
        m_shunnedUntil.emplace_back(&building, m_hand.GetDriver().GetFrameCount() + c_iShunFrames);
        m_iTries = 0;
    }
    PVRTVec2 point;
    if (!FindOpenPoint(building, point)) return LookAt(building.m_vPos.x);
    Tap(point, "TapOnField");
    return true;
}

void BattlePlayer::Tap(PVRTVec2 at, const char* why) {
    if (m_pTrace) {
        *m_pTrace << m_hand.GetDriver().GetFrameCount() << ' ' << why << ' ' << at.x << ' ' << at.y << " food "
                  << Food().current << " supply " << Supply().used << '/' << Supply().cap << '\n';
    }
    m_hand.Tap(at);
}
