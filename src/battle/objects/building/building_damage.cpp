// How a building takes hits, shows its state, and falls.
#include "battle/names/create_ids.h"
#include "battle/objects/building/building.h"
#include "battle/objects/effect/spawn_fx.h"
#include "battle/objects/scenery/terrain.h"
#include "battle/objects/shot/shot.h"
#include "battle/rules/build_manager.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/game_state.h"

namespace {

// Turns hits into lost hit points and visible damage, and takes the building down once none are
// left. OnHit works out the damage, scales it by the kind of attacker, shows the hit, and only
// then decides whether the building is spared. The hit timer is shared: it holds back markers and
// sparks while hits follow closely. OnDestroyed undoes the building's ties to the HUD, its plots,
// the supply and its side's base before the object itself is destroyed.
constexpr int c_iGraceTicks = 20;

// These ranges depend on the order of the IDs: a kind inserted between two bounds counts as a
// vehicle and deals 1.5 times the damage.
bool IsVehicle(int id) {
    return (id >= Mech::Cowboy && id <= Mech::HeavyTank) || (id >= Zombie::Hound && id <= Zombie::Carrier) ||
           (id >= Zombie::Gunbot && id <= Zombie::SiegeWalker) || (id >= Zombie::Raider && id <= Zombie::WarWalker) ||
           id == Zombie::Mastiff || id == Zombie::Roller || id == Zombie::TurnedTank;
}

float GetDamageFactor(const CXObj& sender) {
    const int id = sender.m_iCreateID;
    if (id == Zombie::Sleeper || id == Zombie::BigSleeper || id == Zombie::Lurker) return 2;
    if (IsVehicle(id)) return 1.5f;

    const auto* shot = dynamic_cast<const CXShoot*>(&sender);
    // A shot is judged by its owner's attack type, so one fired by a Tank type deals 1.5 times the
    // damage. If the owner is gone, the factor is 1.
    const CXObj* attacker = shot ? shot->m_pOwner.Get() : &sender;
    switch (attacker && attacker->IsModel() ? attacker->AsModel()->m_iAttackType : AttackType::None) {
    case AttackType::Melee:
    case AttackType::Hammer:
    case AttackType::Bike:
    case AttackType::Tank: return 1.5f;
    case AttackType::Air: return 0.5f;
    default: return 1;
    }
}

// The Barracks, Factories and depots, numbered as the ruin's motions are; -1 for any other kind.
int GetWorksIndex(int id) {
    if (id >= Building::Barracks && id <= Building::SupplyDepot) return id - Building::Barracks;
    // The enemy's three kinds follow the player's, so EnemyBarracks gives 3. Both ranges must keep
    // the same length and order to match the ruin's motions.
    if (id >= Building::EnemyBarracks && id <= Building::EnemySupplyDepot) return 3 + id - Building::EnemyBarracks;
    return -1;
}

}  // namespace

void CXBuilding::OnSendMessage(Message message, CXObj* sender) {
    // OnHit may already have brought the building down, and a later message must not make it fall
    // twice.
    if (IsDelete()) return;
    if (message == Message::Hit) OnHit(sender);
    if (message == Message::Destroy) OnDestroyed();
}

void CXBuilding::OnHit(CXObj* sender) {
    CXGameManager& game = CXGameManager::Get();
    // Once the battle is decided, the winner's base takes no more hits.
    if (m_iCreateID == Building::Base && game.m_iGameEnd == GameEnd::Won) return;
    if (m_iCreateID == Building::EnemyBase && game.m_iGameEnd == GameEnd::Lost) return;

    // With an attack power of 10, an extra 5 percent and 400 maximum hit points, the damage is 10
    // + 20 = 30, which a melee attacker raises to 45. A hit without a sender costs 1.
    float damage = sender ? sender->m_fAttackPower + sender->m_fExtraDamagePercent * m_fMaxHP / 100 : 1;
    // The damage is zeroed instead of returning, so the hit still shows its sparks and starts the
    // timer.
    if (m_iTick < c_iGraceTicks || CXRenderUIScript::IsActive()) damage = 0;
    OnOpponentAttackTypeDamaged(sender, damage);
    OnHitDamaged(sender);
    if (sender && IsSparedBy(*sender)) damage = 0;
    // Checked after the effects, so an invulnerable building still reacts visibly to a hit.
    if (m_invulnerability.IsRunning()) return;

    if (sender && sender->m_iGroup <= Group::Enemy && IsBase() && damage != 0)
        game.SetBaseUnderAttack(m_iGroup, sender);
    const auto* shot = dynamic_cast<const CXShoot*>(sender);
    // The colossus gun takes all hit points at once, whatever damage was worked out above.
    if (shot && shot->IsColossusGun() && m_iUnitClass == UnitClass::Building) m_fHP = 0;
    // Started only after both effect methods have tested it; any earlier and they would show
    // nothing. Each hit restarts it, so under steady fire the effects wait for a pause.
    m_hitTimer.Start();
    m_fHP -= damage;
    // Must stand between the subtraction and the test for zero, as it may lift the hit points back
    // to 1.
    OnTutorialScene();
    if (IsZeroHP()) OnDestroyed();
}

void CXBuilding::OnOpponentAttackTypeDamaged(CXObj* sender, float& damage) {
    if (!sender || damage == 0 || sender->m_iGroup > Group::EnemyShot) return;
    const float factor = GetDamageFactor(*sender);
    damage *= factor;
    if (factor != 1 && !m_hitTimer.IsRunning()) ShowDamageMarker(factor > 1);
}

void CXBuilding::ShowDamageMarker(bool raised) {
    const PVRTVec3 corner = {m_body.width / 2, -m_body.height / 2, -1};
    CXFx* marker = Spawn<CXFx>(raised ? Fx::Critical : Fx::Resisted, Ahead(corner));
    if (raised) {
        // A raised marker flies upwards on its own, while a resisted one stays at the building's
        // corner.
        marker->m_vVel.y = -1.5f;
    } else {
        marker->Follow(this, corner);
    }
}

// A piercing shot overlaps a building for many ticks, and hurts it only now and then.
bool CXBuilding::IsSparedBy(const CXObj& sender) {
    const auto* shot = dynamic_cast<const CXShoot*>(&sender);
    if (!shot) return false;
    if (shot->m_bPierce && !shot->IsDeActive()) {
        // The latch belongs to the building, not to the shot: until CheckProc lets it run out
        // after 30 ticks, a second piercing shot is spared too.
        if (m_oneHitLatch.IsRunning()) return true;
        m_oneHitLatch.Start();
    }
    // The blast spares only the object that serves as its side's base, whereas MechaKiller spares
    // every building.
    if (shot->m_iCreateID == Shot::NuclearBlast) return CXGameManager::Get().GetBase(m_iGroup) == this;
    return shot->m_iCreateID == Shot::MechaKiller;
}

// The first battle cannot be lost.
void CXBuilding::OnTutorialScene() {
    if (!IsZeroHP() || m_iCreateID != Building::Barracks || !CSStageSystem::IsStage(0, 0)) return;
    if (CXGameManager::Get().GetBase(m_iGroup) == this) m_fHP = 1;
}

void CXBuilding::OnHitDamaged(CXObj* sender) {
    if (!sender || m_hitTimer.IsRunning()) return;
    CXRenderUIinGame::Get().CreateFightRect(this);

    const PVRTVec3 middle = Ahead({0, -m_body.height / 2, -0.1f});
    const int chipID = (m_iGroup == Group::Player ? Fx::Chip2 : Fx::Chip1) + Random(2);
    SpawnFx(chipID, *this, Ahead({0, 0, -0.1f}), m_vScale * 1.2f).SetMirrored(!IsMirrored());
    SpawnFx(Fx::Spark2, *this, middle, m_vScale * 1.2f).SetMirrored(!IsMirrored());

    const int reach = static_cast<int>(m_body.width / 2);
    const float x = RandomAround(reach);
    SpawnFx(Fx::HitPuff, *this, middle + PVRTVec3{x, RandomAround(reach), 0}).m_vVel.y = -2;
}

void CXBuilding::OnFxesBuild() {
    // Ticks 0, 100 and 200 put workers on the right at full size, ticks 50 and 150 on the left at
    // 0.7.
    if (m_iTick % 50 != 0 || GetWorksIndex(m_iCreateID) < 0) return;
    const bool onRight = m_iTick % 100 == 0;
    const PVRTVec3 offset = {m_body.width / (onRight ? 2 : -2), -m_body.height / 2, -0.1f};
    CXFx* workers = Spawn<CXFx>(Fx::Workers, m_vPos + offset);
    workers->m_pLifeLink = this;
    workers->m_vScale = FlatScale(onRight ? 1 : 0.7f);
    workers->SetMotion(onRight ? 0 : 1);
}

// Smoke comes faster as the hit points fall.
void CXBuilding::OnFxesDamaged() {
    const float percent = m_fHP * 100 / m_fMaxHP;
    // The percentage doubles as the interval: at 40 percent smoke rises every 40 ticks, at 5
    // percent every 10. The floor of 10 also keeps the modulo from dividing by 0.
    if (percent < 50 && m_iTick % std::max(static_cast<int>(percent), 10) == 0) {
        const int radius = static_cast<int>(m_body.radius);
        const float x = RandomAround(radius);
        const auto y = static_cast<float>(-radius - Random(radius));
        CXFx* smoke = Spawn<CXFx>(Fx::BuildingSmoke, m_vPos + PVRTVec3{x, y, RandomAround(radius)});
        smoke->SetMirrored(Random(2) != 0);
        smoke->m_pLifeLink = this;
    }
    OnShieldBroken();
}

// Buildings have only the first armour-break stage.
void CXBuilding::OnShieldBroken() {
    CountUpTimer& stage = m_armourBreak[0];
    if (stage.IsJustStarted() && m_iCreateID == Building::EnemyBarracks) {
        CXFx& piece = SpawnFx(Fx::FlyingPiece, *this, m_vPos + PVRTVec3{-15, -m_body.height / 2 - 45, -1.5f});
        piece.m_pSprite = m_pSprite;
        piece.SetMotion(BuildingMotion::BrokenPiece);
        piece.m_vVel.x = -2;
        piece.m_pLifeLink = this;
    }
    // Advancing without a limit keeps the timer running, so StartIfIdle in CheckProc does not
    // begin the break again. Puffs appear while the count goes from 2 to 9.
    stage.Advance();
    if (!stage.IsRunning() || stage.Count() > 9) return;
    const float x = RandomAround(15);
    SpawnFx(Fx::Puff, *this, m_vPos + PVRTVec3{x, 0, RandomAround(15)}, FlatScale(0.7f)).m_vVel.y = -3;
}

void CXBuilding::OnFxes() {
    for (int i = 0; i < 5; ++i) SpawnFx(Fx::Puff, *this, m_vPos + RandomBurstOffset(15), FlatScale(1.5f));
    if (IsBase()) SpawnFx(m_iCreateID == Building::Base ? Fx::BaseWreck : Fx::EnemyBaseWreck, *this, m_vPos);
}

// The order matters: ClosePlots and LeaveRuin still need m_pPlot, which is cleared afterwards. A
// ghost skips the plots, the ruin and the effects.
void CXBuilding::OnDestroyed() {
    CXRenderUIinGame& hud = CXRenderUIinGame::Get();
    if (hud.m_pSelectBuilding == this) hud.m_pSelectBuilding = nullptr;
    if (hud.m_pTapObject == this) hud.m_pTapObject = nullptr;

    if (m_iUnitClass == UnitClass::Building) {
        if (m_pPlot) ClosePlots();
        LeaveRuin();
    }
    if (m_iUnitClass != UnitClass::Ghost) OnFxes();
    if (IsDepot() && m_iCompletion > 0) CXBuildManagerinGame::Get().SubSupplyBuilding(m_iGroup);
    DestructException();
    SetSoundFxDown();
    m_pSelectionMarker = nullptr;
    m_pPlot = nullptr;
    // Calls the base class directly, because this class's own handler would lead straight back
    // here.
    CXObj::OnSendMessage(Message::Destroy, nullptr);
}

// Plots that still lie beside another building open again on their next tick.
void CXBuilding::ClosePlots() {
    for (CXTerrain* plot : CXObjManager::Get().m_listObj[Group::Terrain].As<CXTerrain>()) {
        if (m_pPlot->IsNeighbour(*plot)) plot->m_bOpen = plot->m_bReserved = false;
        if (plot->m_pOccupant == this) plot->m_pOccupant = nullptr;
    }
    // The first plot of a row is not closed, only freed of its occupant and reservation.
    if (!m_pPlot->IsFirstOfRow()) m_pPlot->m_bOpen = false;
    m_pPlot->m_pOccupant = nullptr;
    m_pPlot->m_bReserved = false;
}

void CXBuilding::LeaveRuin() {
    const int motion = GetWorksIndex(m_iCreateID);
    // Kinds without a works index leave no ruin, nor does a depot that stands on no plot.
    if (motion < 0 || (IsDepot() && !m_pPlot)) return;
    CXFx& ruin = SpawnFx(Fx::Ruin, *this, Ahead({0, 0, 0.1f}), m_vScale);
    ruin.SetMotion(motion);
    if (m_pPlot && !m_pPlot->m_pRuin) m_pPlot->m_pRuin = &ruin;
}

void CXBuilding::DestructException() {
    if (m_pSelectionMarker) m_pSelectionMarker->SendDestroy();
    if (m_pSupplyCrate) m_pSupplyCrate->SendDestroy();
    // May be null, which matches nothing in the queue. For an unfinished item it also cancels the
    // pending creation.
    OBM_SendDelObjMsg(m_pCurrentItem);
    if (CXGameManager::Get().GetBase(m_iGroup) == this) CXGameManager::Get().SetBase(m_iGroup, nullptr);
    CXModel::DestructException();
    for (const auto& item : m_vQueue) {
        // Only items that have begun to charge are reported; those still waiting at 0 are skipped.
        if (item->m_iCharge != 0) CXBuildManagerinGame::Get().SubSupplyAfterDestroy(item->m_iCreateID);
    }
}
