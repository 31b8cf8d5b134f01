// A building's tick: construction, the build states, and what a finished building unlocks.
#include "battle/objects/building/building.h"

#include "battle/data/balance_data.h"
#include "battle/names/create_ids.h"
#include "battle/objects/effect/spawn_fx.h"
#include "battle/objects/scenery/terrain.h"
#include "battle/rules/build_manager.h"
#include "battle/rules/game_manager.h"
#include "battle/screen/view_battle_manager.h"
#include "battle/ui/hud/hud_sheet.h"
#include "battle/ui/loadout/loadout_panel.h"
#include "frame/app/game_state.h"

// Runs a building through its tick: set-up on tick 0, unlocking of further buildings, then either
// the ghost's pulse or the build states, then the production queue and last the timers.
// m_eBuildState links the steps: construction raises it to Idle, a charged queue item sets
// Creating, and the end of the creating animation returns it to Idle. Items leave the queue after
// drawing, so the tick and the drawing work on the same list.
CXBuilding::CXBuilding() = default;
// Defined here rather than in the header, because destroying the queue's unique_ptrs needs the
// complete CXEquipIcon, which the header only forward-declares.
CXBuilding::~CXBuilding() = default;

bool CXBuilding::IsBase() const {
    return m_iCreateID == Building::Base || m_iCreateID == Building::EnemyBase;
}

bool CXBuilding::IsDepot() const {
    return m_iCreateID == Building::SupplyDepot || m_iCreateID == Building::EnemySupplyDepot;
}

// The build states run before MoveBuilder, so an item that becomes charged in MoveBuilder is
// created by OnCreating on the following tick.
void CXBuilding::OnTransform() {
    if (IsDelete()) return;
    Initialize();
    SetEnableCreateBuilder();
    if (m_iUnitClass == UnitClass::Ghost) OnGhost();
    if (m_iUnitClass == UnitClass::Building) OnBuildingMotion();
    MoveBuilder();
    CheckProc();
}

void CXBuildingEnemy::OnTransform() {
    if (m_iTick == 0) SetMirrored(true);
    CXBuilding::OnTransform();
}

void CXBuilding::Initialize() {
    // The range check also guards the table index below: c_iReflectionMotions needs one entry for
    // each ID from Base to SupplyDepot, in that order.
    if (m_iTick != 0 || m_iCreateID < Building::Base || m_iCreateID > Building::SupplyDepot) return;
    if (!CXViewBattleManager::Get().m_bWater) return;

    constexpr int c_iReflectionMotions[] = {0, 2, 3, 4};
    CXFx& reflection =
        SpawnFx(Fx::Reflection, *this, m_vPos, {m_vScale.x * 0.97f, m_vScale.y * 0.78f, m_vScale.z * 0.97f});
    reflection.FollowOnGround(this);
    reflection.m_vOwnerOffset.z = 20.1f;
    reflection.SetMotion(c_iReflectionMotions[m_iCreateID - Building::Base]);
}

void CXBuilding::OnGhost() {
    // A ghost lives only as long as its plot stays open.
    if (m_pPlot && !m_pPlot->m_bOpen) return SendDestroy();
    OnBlend();
}

// A ghost pulses.
void CXBuilding::OnBlend() {
    // The step climbs from 0 to 10, one every two ticks. Ticks 0 to 21 blend from 8 up to 18 and
    // ticks 22 to 43 from 18 back to 8, so the pulse repeats every 44 ticks without a jump.
    const int step = m_iTick / 2 % 11;
    m_desc.blendOverride = m_iTick % 44 < 22 ? 8 + step : 18 - step;
}

void CXBuilding::OnBuildingMotion() {
    if (IsBuilt()) {
        OnBuilt();
    } else {
        OnConstruction();
    }
    // Asked again because OnConstruction may just have finished the building; its completion then
    // counts on that same tick, while OnBuilt first runs on the next.
    if (IsBuilt()) CountCompletion();

    switch (m_eBuildState) {
    case BuildState::Foundation:
    case BuildState::Frame:
        SetMotion(m_eBuildState == BuildState::Frame ? BuildingMotion::Frame : BuildingMotion::Foundation);
        OnFxesBuild();
        break;
    case BuildState::Idle: OnIdle(); break;
    case BuildState::Producing: SetMotionKeepingDepotFrame(BuildingMotion::Producing); break;
    case BuildState::Creating: OnCreating(); break;
    }
}

// Two stages of equal length lead to Idle. With 400 maximum hit points and a rate of 1, the stages
// end on ticks 200 and 400, and 1 hit point a tick adds up to 400. A rate of 2 halves the stages
// and doubles the gain, so the total is the same. The maximum must be set before tick 0, which
// derives the build time from it.
void CXBuilding::OnConstruction() {
    m_bBodyRestore = false;
    if (m_iTick == 0) {
        m_eBuildState = BuildState::Foundation;
        m_iBuildTime = static_cast<int>(m_fMaxHP * 0.5f);
        return;
    }
    // At least 1, since the modulo below cannot take 0.
    const int ticksPerStage = std::max(static_cast<int>(static_cast<float>(m_iBuildTime) / m_fBuildRate), 1);
    if (m_iTick % ticksPerStage == 0) {
        m_eBuildState = m_eBuildState == BuildState::Foundation ? BuildState::Frame : BuildState::Idle;
    }
    m_fHP = std::min(m_fHP + m_fBuildRate, m_fMaxHP);
}

void CXBuilding::OnBuilt() {
    m_bBodyRestore = true;
    OnFxesDamaged();
    OnCreateHero();
    switch (m_iCreateID) {
    case Building::SupplyDepot: OnCreateSupply(); break;
    case Building::EnemySupplyDepot: OnCreateSupplyEnemy(); break;
    case Building::Base: OnUpgradeBase(); break;
    }

    // Only OnCreating or the end of the animation may leave Creating. The supply and upgrade calls
    // above come first because they may fill the queue that is tested next.
    if (m_eBuildState == BuildState::Creating) return;
    const bool plainBase = m_iCreateID == Building::Base && m_eUpgrade != BaseUpgrade::Done;
    m_eBuildState = m_vQueue.empty() || plainBase ? BuildState::Idle : BuildState::Producing;
}

// Its first tick standing counts a depot into the supply; the second shows that it is done.
void CXBuilding::CountCompletion() {
    constexpr int c_iShownOnTick = 2;
    if (m_iCompletion >= c_iShownOnTick) return;
    ++m_iCompletion;
    // OnDestroyed takes the depot out of the supply again only if m_iCompletion is above 0, so one
    // that falls during construction changes nothing.
    if (m_iCompletion == 1 && IsDepot()) CXBuildManagerinGame::Get().AddSupplyBuilding(m_iGroup);
    if (m_iCompletion == c_iShownOnTick && !IsBase()) {
        SpawnFx(Fx::BuildingDone, *this, m_vPos, FlatScale(2)).Follow(this, {0, 0, -0.1f});
    }
}

void CXBuilding::OnIdle() {
    if (!IsBase() || m_eUpgrade != BaseUpgrade::Done) return SetMotion(BuildingMotion::Idle);
    const bool stirring = m_iCreateID == Building::EnemyBase && m_iTick % 400 >= 200;
    SetMotion(stirring ? BuildingMotion::Producing : BuildingMotion::Upgraded);
}

void CXBuilding::SetMotionKeepingDepotFrame(int motion) {
    // Read before the motion changes and put back for the player's depot, whose frame carries over
    // from one motion to the next.
    const int frame = GetFrame();
    SetMotion(motion);
    if (m_iCreateID == Building::SupplyDepot) m_desc.frame = frame;
}

// A hero comes to the rescue of a Barracks that stands in for the base.
void CXBuilding::OnCreateHero() {
    if (m_bHeroCalled || m_iCreateID != Building::Barracks || m_fHP >= m_fMaxHP / 2) return;
    // Holds only while this Barracks is registered as its side's base.
    if (CXGameManager::Get().GetBase(m_iGroup) != this) return;

    m_bHeroCalled = true;
    CXModel* hero = Spawn<CXModel>(Hero::Sword, m_vPos);
    hero->m_vPos = GetExitPoint(320, *hero);
    CXBalanceData::SetData(hero);
}

// The two radii added together put the leaver just outside the building, so it must be spawned
// before its exit point can be worked out.
PVRTVec3 CXBuilding::GetExitPoint(float degrees, const CXObj& leaver) const {
    const float angle = degrees + RandomAround(10);
    const float distance = m_body.radius + leaver.m_body.radius;
    return GroundPoint() + PVRTVec3{CosDegrees(angle), 0, SinDegrees(angle)} * distance;
}

// A Barracks or a Factory makes further buildings available to its side.
void CXBuilding::SetEnableCreateBuilder() {
    const bool own = m_iGroup == Group::Player;
    const bool barracks = m_iCreateID == (own ? Building::Barracks : Building::EnemyBarracks);
    const int factoryID = own ? Building::Factory : Building::EnemyFactory;
    if (!IsBuilt() || !(barracks || m_iCreateID == factoryID)) return;

    const int annexID = own ? (barracks ? Building::Annex2 : Building::Annex3)
                            : (barracks ? Building::EnemyAnnex2 : Building::EnemyAnnex3);
    const CXRenderUIEquip& panel = CXRenderUIEquip::Get();
    const bool opensFactory =
        barracks && !panel.GetList(own ? EquipList::Mechanics : EquipList::EnemyMechanics).empty();
    const bool opensDepot = barracks && own && CSStageSystem::IsStage(0, 0);

    for (const auto& icon : panel.GetList(own ? EquipList::Buildings : EquipList::EnemyBuildings)) {
        // This runs every tick, and icons already enabled are left alone.
        if (icon->m_bEnable) continue;
        if (opensDepot && icon->m_iCreateID == Building::SupplyDepot) {
            icon->m_bLocked = false;
            icon->m_bEnable = true;
            icon->m_iRow = HudMotion::BuildingIcon;
        } else if (icon->m_iCreateID == annexID || (opensFactory && icon->m_iCreateID == factoryID)) {
            // A locked icon stays disabled here; only the depot of the first stage has its lock
            // lifted.
            icon->m_bEnable = !icon->m_bLocked;
        }
    }
}

void CXBuilding::CheckProc() {
    // Started after OnShieldBroken has run, so that method sees the count at exactly 1 on the next
    // tick and throws its broken piece once.
    if (IsBuilt() && m_fHP < m_fMaxHP / 2) m_armourBreak[0].StartIfIdle();
    m_hitTimer.Advance(10);
    m_invulnerability.Advance(400);
    m_oneHitLatch.Advance(30);
}

void CXBuilding::OnAnimation() {
    CXObj::OnAnimation();
    const bool creating = GetMotion() == BuildingMotion::Creating;
    const bool over = LoopOrHoldFrame(*this, !creating);
    // A motion of one frame never runs out, and must not hold up production.
    const bool nothingToPlay = m_eBuildState == BuildState::Creating && m_iQueuedCreateID == 0 && m_iFrameCount < 2;
    // The zero ID shows that OnCreating has already made the unit; without that test the state
    // would be left while the order was still open.
    if (over || nothingToPlay) m_eBuildState = BuildState::Idle;
}

void CXBuilding::OnRendering() {
    CXModel::OnRendering();
    // Items are deleted last, so pointers to them taken during the tick stay valid until the
    // building has been drawn.
    OBM_MessageProc();
}
