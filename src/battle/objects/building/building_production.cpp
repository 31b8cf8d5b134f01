// A building's production queue: units, heroes, food crates and the base upgrade.
#include "battle/data/balance_data.h"
#include "battle/names/create_ids.h"
#include "battle/names/sprite_ids.h"
#include "battle/objects/building/building.h"
#include "battle/objects/effect/spawn_fx.h"
#include "battle/rules/build_manager.h"
#include "battle/rules/game_manager.h"
#include "battle/ui/hud/hud_sheet.h"
#include "battle/ui/loadout/equip_icon.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/game_state.h"
#include "frame/audio/music.h"

namespace {

// Charges the head of a building's queue and turns the finished item into units, a food crate or
// the base upgrade. MoveBuilder charges it, OnItemCharged decides what it becomes, and for units
// the Creating state hands over to OnCreating on the next tick, which pays the supply and spawns
// them. Depots and the base also queue items for themselves. Items are only marked for deletion
// along the way and erased after drawing.
constexpr int c_iHeroCharge = 5;
constexpr int c_iEnemyDropTicks = 600;
// Indexed by m_iCurStage, so each stage needs its own entry.
constexpr int c_iEnemyDropByArea[] = {20, 40, 60, 80, 100, 100};

bool IsHeroItem(int createID) {
    return createID >= Hero::First && createID <= Hero::Last;
}

std::unique_ptr<CXEquipIcon> MakeOwnItem(int createID, int motion, int chargeStep, int framesPerStep) {
    const XAbilityIconEquipList cost = {20, 1, chargeStep, framesPerStep};
    auto item = std::make_unique<CXEquipIcon>();
    item->m_iCreateID = createID;
    item->Create2D(Sprite::GameUI);
    item->SetMotion(motion, 0);
    item->SetAbilityIconEquipList(&cost);
    return item;
}

bool IsTutorialHoldingCrates() {
    const int step = CXRenderUIScript::Get().GetStep();
    return step >= 5 && step <= 7;
}

// The listed kinds come as a pair always or in 30 of 100 cases; the rest come alone.
int RollHeadCount(int createID) {
    switch (createID) {
    case Zombie::Walker:
    case Zombie::Drifter: return 2;
    case Zombie::TurnedFighter:
    case Zombie::Convict:
    case Zombie::Recruit:
    case Zombie::BombHound:
    case Zombie::Mutant: return Random(100) < 30 ? 2 : 1;
    default: return 1;
    }
}

bool RollAmbush(int createID) {
    const bool lies = createID == Zombie::Sleeper || createID == Zombie::BigSleeper || createID == Zombie::Lurker;
    return lies && Random(100) < 30;
}

// A fixed strip of the field, regardless of where the building stands.
PVRTVec3 RandomAmbushSpot() {
    const auto x = static_cast<float>(500 - Random(300));
    return {x, c_fGroundY, static_cast<float>(116 + Random(600))};
}

}  // namespace

CXEquipIcon& CXBuilding::Enqueue(std::unique_ptr<CXEquipIcon> item) {
    // The reference outlasts later growth of the queue, because the vector holds pointers and the
    // items themselves do not move.
    return *m_vQueue.emplace_back(std::move(item));
}

void CXBuilding::OBM_SendDelObjMsg(CXEquipIcon* item) {
    m_vDeletions.emplace_back(item);
    // An item cancelled on the tick it finished has been refunded, and must not be made as well.
    if (item && item == m_pCurrentItem && !item->m_bDone) m_iQueuedCreateID = 0;
}

void CXBuilding::OBM_MessageProc() {
    // A null entry, or an item listed twice, finds nothing more to erase.
    for (const Ref<CXEquipIcon>& item : m_vDeletions) Erase(item);
    m_vDeletions.clear();
}

void CXBuilding::Erase(const CXEquipIcon* item) {
    std::erase_if(m_vQueue, [item](const auto& queued) { return queued.get() == item; });
}

// Empties the queue at once, without waiting for drawing and without giving anything back.
void CXBuilding::ReleaseEquip() {
    m_vQueue.clear();
    m_vDeletions.clear();
}

void CXBuilding::Consume(CXEquipIcon* item) {
    if (!item) return;
    // Set before the deletion request, which would otherwise treat the item as cancelled and clear
    // the queued ID. It also stops MoveBuilder from charging the item again.
    item->m_bDone = true;
    OBM_SendDelObjMsg(item);
    m_pCurrentItem = nullptr;
}

void CXBuilding::DrawBuilder() {
    for (const auto& item : m_vQueue) item->OnRender2D();
}

void CXBuilding::MoveBuilder() {
    if (m_vQueue.empty()) return;

    float x = 148;
    // Waiting items stand at half size at x = 148, 174, 200 and so on; the head is placed
    // separately at full size.
    for (std::size_t i = 1; i < m_vQueue.size(); ++i, x += 26) {
        m_vQueue[i]->m_vPos = {x, 306, 0};
        m_vQueue[i]->m_vScale = FlatScale(0.5f);
    }
    CXEquipIcon& head = *m_vQueue.front();
    const bool ownItem = head.m_iCreateID == Item::SupplyCrate || head.m_iCreateID == Item::BaseUpgrade;
    head.m_vPos = ownItem ? PVRTVec3{114, 298, 0} : PVRTVec3{113, 299, 0};
    head.m_vScale = FlatScale(1);

    if (head.m_bDone || !IsBuilt() || m_eBuildState == BuildState::Creating) return;
    head.MoveAbilityIconEquipList();
    // A hero's item is finished as soon as its charge passes 5, the others only when it passes a
    // full charge.
    if (head.m_iCharge > (IsHeroItem(head.m_iCreateID) ? c_iHeroCharge : CXEquipIcon::c_iFullCharge))
        OnItemCharged(head);
}

void CXBuilding::OnItemCharged(CXEquipIcon& item) {
    item.m_iCharge = CXEquipIcon::c_iFullCharge;
    m_pCurrentItem = &item;

    // A depot's item stays in the queue until its crate is collected and may come through here
    // repeatedly; m_bCrate lets it drop only one crate.
    if (m_iCreateID == Building::SupplyDepot && !item.m_bCrate) {
        DropCrate();
        item.m_bCrate = true;
    }
    if (IsDepot()) return;

    if (m_iCreateID == Building::Base) {
        // An upgrade under way ends here, and a base not yet upgraded makes nothing. Only an
        // upgraded base goes on to create, and its item leaves the queue at once.
        if (m_eUpgrade == BaseUpgrade::UnderWay) return OnUpgradeDoneBase(&item);
        if (m_eUpgrade == BaseUpgrade::None) return;
        Consume(&item);
    }
    m_eBuildState = BuildState::Creating;
    // The item can still be read after Consume, since its deletion waits for drawing.
    m_iQueuedCreateID = item.m_iCreateID;
}

void CXBuilding::OnCreating() {
    // The ID is 0 when a collected crate merely plays the motion, and on later ticks of the
    // animation; no supply is then charged.
    if (m_iQueuedCreateID != 0) {
        CXBuildManagerinGame& economy = CXBuildManagerinGame::Get();
        CXEquipIcon order;
        order.m_iCreateID = m_iQueuedCreateID;
        order.m_iSide = m_iGroup;
        if (!economy.IsEnableCreateEquipList(&order, Resource::Supply)) {
            // A hero's item has left the queue already, so the base keeps asking rather than lose the hero.
            if (m_pCurrentItem) m_eBuildState = BuildState::Producing;
            return;
        }
        economy.SetBuildParameter(BuildOp::Add, Resource::Supply, &order);
    }
    SetMotionKeepingDepotFrame(BuildingMotion::Creating);
    OnCreateUnit();
    // Cleared so that the remaining ticks of the Creating motion do not make the unit again.
    m_iQueuedCreateID = 0;
    Consume(m_pCurrentItem);
}

void CXBuilding::OnCreateUnit() {
    if (m_iQueuedCreateID == 0 || IsDepot()) return;

    // A hero's three items are the hero, the upgraded hero and the mecha.
    const int heroTier = IsHeroItem(m_iQueuedCreateID) ? (m_iQueuedCreateID - Hero::First) % 3 : 0;
    // Counted from Hero::First, item 0 spawns kind 0, item 1 spawns kind 0 with the upgrade flag,
    // and item 2 spawns kind 1, the mecha.
    const int createID = m_iQueuedCreateID - (heroTier == 0 ? 0 : 1);
    const bool own = m_iGroup == Group::Player;
    const int count = RollHeadCount(createID);
    for (int i = 0; i < count; ++i) {
        CXModel* model = Spawn<CXModel>(createID, m_vPos);
        if (!model) return;

        const auto angle = static_cast<float>(320 - 50 * i);
        // The player's units leave at 320 and 270 degrees. The enemy's use 540 minus the angle,
        // 220 and 270, which mirrors them to the other side.
        model->m_vPos = RollAmbush(createID) ? RandomAmbushSpot() : GetExitPoint(own ? angle : 540 - angle, *model);
        model->m_bHeroUpgrade = heroTier == 1;
        CXBalanceData::SetData(model);
        if (CXGameManager::Get().GetBaseUnderAttack(m_iGroup)) model->SetMirrored(own);
        model->SetRateTargetType();
    }
}

void CXBuilding::OnCreateSupply() {
    // One crate at a time: the next is started only when the last has been collected and its item
    // erased.
    if (m_pSupplyCrate || !m_vQueue.empty()) return;

    const bool tutorial = CXRenderUIScript::IsPlaying(Tutorial::FirstBattle);
    if (tutorial && (m_vPos.z > 416 || IsTutorialHoldingCrates())) return;
    Enqueue(MakeOwnItem(Item::SupplyCrate, HudMotion::CrateItem, 2, tutorial ? 1 : 7));
}

void CXBuilding::DropCrate() {
    // Two separate rolls: about 3 in 100 crates hold 50, and of the others 90 in 100 hold 20 and
    // the rest 25.
    m_iCrateAmount = Random(100) > 96 ? 50 : Random(100) < 90 ? 20 : 25;
    CXFx* crate = Spawn<CXFx>(Fx::SupplyCrate, Ahead({0, -m_body.height / 5, -0.2f}));
    crate->m_pLifeLink = this;
    crate->m_iAmount = m_iCrateAmount;
    m_pSupplyCrate = crate;
}

void CXBuilding::OnDestroySupply(CXEquipIcon* item) {
    // Without a waiting crate nothing is paid, so a crate cannot be collected twice.
    if (!m_pSupplyCrate) return;

    CXMusic::SetWave("cursor13");
    m_eBuildState = BuildState::Creating;
    Consume(item);
    m_pSupplyCrate->SendDestroy();
    m_pSupplyCrate = nullptr;
    CXBuildManagerinGame::Get().AddFood(this, m_iCrateAmount);

    CXFx* number = Spawn<CXFx>(Fx::CollectedSupply, Ahead({0, -m_body.height / 2, -0.2f}));
    CXFx* glow = Spawn<CXFx>(Fx::CollectedGlow, Ahead({0, -m_body.height / 2, -0.3f}));
    number->m_iLife = 15;
    glow->m_iLife = 5;
    glow->m_vScale = FlatScale(1.5f);
    // The sheet's frames run from the largest amount down: 50 is frame 0, 25 is frame 1 and 20 is
    // frame 2.
    number->m_desc.frame = glow->m_desc.frame = m_iCrateAmount == 50 ? 0 : m_iCrateAmount == 25 ? 1 : 2;
}

void CXBuilding::OnCreateSupplyEnemy() {
    // The enemy's food arrives directly, without a crate, every 600 ticks but not on tick 0.
    if (m_iTick == 0 || m_iTick % c_iEnemyDropTicks != 0) return;
    CXBuildManagerinGame::Get().AddFood(this, c_iEnemyDropByArea[CSStageSystem::m_iCurStage]);
}

void CXBuilding::OnUpgradeBase() {
    // The queue must be empty, which also keeps a second upgrade item from joining the first.
    if (m_eUpgrade != BaseUpgrade::UnderWay || !m_vQueue.empty()) return;
    const bool tutorial = CXRenderUIScript::IsPlaying(Tutorial::BaseUpgrade);
    Enqueue(MakeOwnItem(Item::BaseUpgrade, HudMotion::UpgradeItem, tutorial ? 3 : 1, tutorial ? 1 : 10));
}

void CXBuilding::OnUpgradeDoneBase(CXEquipIcon* item) {
    // Leaving UnderWay stops OnUpgradeBase from queuing another upgrade once this item is erased.
    m_eUpgrade = BaseUpgrade::Done;
    Consume(item);
    ++CXBuildManagerinGame::Get().m_supply[m_iGroup].level;
    // Both values rise by 100, so damage already taken remains: 300 of 400 becomes 400 of 500.
    m_fHP += 100;
    m_fMaxHP += 100;
}
