// The checks that close a model's tick: the fallback target, breaking armour, landing and the edges of the field.
#include "battle/objects/model/model_support.h"
#include "battle/rules/game_manager.h"
#include "battle/screen/view_battle_manager.h"
#include "battle/ui/hud/hud.h"
#include "frame/app/game_state.h"

namespace {

// A stage breaks when the hit points fall below the maximum divided by its divisor.
struct ArmourStage {
    // A larger divisor means a later break: with 300 maximum hit points the rows trigger below
    // 100, 75 and 60.
    float divisor;
    KindSet kinds;
};

// The row number is also the index into m_armourBreak, so the order matters. A kind may stand in
// several rows and then breaks in steps: Zombie::Miner does so below a quarter and again below a
// fifth.
constexpr ArmourStage c_armourStages[] = {
    {3,
     {Unit::Fighter,
      Through(Unit::Cyborg, Mech::ArmoredBike),
      Mech::MonsterTruck,
      Through(Zombie::Walker, Zombie::Cop),
      Zombie::Trooper,
      Through(Zombie::Linebacker, Zombie::Nurse),
      Zombie::Scooter,
      Zombie::Biker,
      Boss::Brawler,
      Boss::Gunslinger,
      Zombie::Crawler,
      Zombie::Sleeper,
      Zombie::Drifter,
      Zombie::BigWalker,
      Through(Zombie::HugeWalker, Zombie::HugePatient),
      Through(Zombie::TurnedFighter, Zombie::HugeLumberjack),
      Through(Zombie::Sheriff, Zombie::BigPierrot),
      Through(Zombie::TurnedMarine, Zombie::Grenadier),
      Through(Zombie::TurnedGunman, Zombie::Stalker),
      Through(Zombie::Mauler, Zombie::Raider),
      Zombie::Commando}},
    {4, {Unit::Marine, Zombie::Linebacker, Zombie::Miner, Boss::Brawler, Zombie::BigMiner, Zombie::TurnedMarine}},
    {5, {Zombie::Miner, Zombie::BigMiner}},
};

constexpr float c_fNearEdge = 170;
constexpr float c_fFarEdge = 680;

// Takes the bases as the ends of the field, then lets the game mode pull in the right end. The
// margin comes off last, on both sides, so a right end set by the mode is narrowed by it too.
WalkBounds FindWalkBounds(const CXModel& model) {
    const CXGameManager& game = CXGameManager::Get();
    const CXObj* home = game.GetBase(Side::Player);
    const CXObj* enemy = game.GetBase(Side::Enemy);
    const float cutOff = 128.0f * CXRenderUIinGame::Get().m_iBuildRange;

    // Without a base the build range decides the edge: a range of 2 gives a cutOff of 256, so left
    // is 84 and right is 1732.
    const float left = home ? home->m_vPos.x : cutOff - 172;
    float right = enemy ? enemy->m_vPos.x : 1988 - cutOff;
    const bool barracksAsBase =
        (home && home->m_iCreateID == Building::Barracks) || (enemy && enemy->m_iCreateID == Building::EnemyBarracks);
    const float margin = barracksAsBase ? 0 : 64;

    switch (CXGameMode::m_iMode) {
    case GameMode::Arena:
    case GameMode::TimeAttack:
        if (model.m_iGroup == Group::Player) right = 1300;
        break;
    case GameMode::Boss: right = 1000; break;
    case GameMode::BossScene2: {
        const CXObj* boss = game.GetBoss(Side::Enemy);
        if (boss && boss->m_iCreateID == Boss::Colossus && model.m_iUnitClass != UnitClass::Building) {
            // Keeps the range from turning inside out when the Colossus stands far left. With left
            // 100, margin 64 and the boss at 150, right becomes 228, so both limits end up at 164.
            right = std::max(left + 2 * margin, boss->m_vPos.x + margin);
        }
        break;
    }
    default: break;
    }
    return {left + margin, right - margin, c_fNearEdge, c_fFarEdge};
}

}  // namespace

void CXModel::CheckProc() {
    if (m_bMotionLock) return;

    OnAttackSelfBomb();
    OnAnimationFrameFx();
    CarryGrabber();
    FallBackOnBase();
    CheckArmour();
    CheckLanding();
    KeepInWalkBounds();
    if (m_iTick % 5 == 0 && GetFrame() == 0 && !IsAirborne() && CXViewBattleManager::Get().m_bWater) {
        Spawn(Fx::Splash, GroundPoint() + PVRTVec3{0, 0, 1});
    }
    MoveSkillsUI();
    MoveDamagedTick();
}

void CXModel::CarryGrabber() {
    if (!m_pAttached || m_pAttached->m_iCreateID != Zombie::Clinger) return;
    m_pAttached->SetMirrored(IsMirrored());
    m_pAttached->m_vPos = Ahead({-40, 0, 0.1f});
}

// The base fills an empty target but does not replace another one, and while a special unit holds
// back, just the base is dropped as its target.
void CXModel::FallBackOnBase() {
    CXObj* base = GetOpponentBase();
    // Special units press on toward the base only two fifths of the time.
    const bool holdsBack = m_bSpecialUnit && m_iTick % 500 < 300;
    // In each 500 ticks, the first 300 are spent holding back and the last 200 pressing on.
    if (holdsBack) {
        if (m_pTarget == base) m_pTarget = nullptr;
    } else if (!m_pTarget) {
        m_pTarget = base;
    }
}

void CXModel::CheckArmour() {
    for (std::size_t stage = 0; stage < m_armourBreak.size(); ++stage) {
        const ArmourStage& row = c_armourStages[stage];
        if (row.kinds.Has(m_iCreateID) && m_fHP < m_fMaxHP / row.divisor) m_armourBreak[stage].StartIfIdle();
    }
}

// Height grows downward, so a y below c_fGroundY is still in the air. An arc under 180 means no
// jump or one that is just leaving the ground, and must not be ended here.
void CXModel::CheckLanding() {
    if (m_vPos.y < c_fGroundY) return;
    m_vPos.y = c_fGroundY;
    if (m_fJumpArc < 180) return;

    // A model thrown down gets up if it is still in a hurt motion; with another motion it just
    // loses its knock-down flags.
    if ((m_bKnockDown || m_bKnockDownHigh) && IsMotionIn(Motion::Hurt, Motion::HurtAlt)) SetMotion(Motion::Rise);
    m_fJumpArc = 0;
    m_bKnockDown = m_bKnockDownHigh = false;
}

// The bounds are worked out afresh since bases and the boss can change, and are stored because
// OnCollideWallLimited tests the next step against them.
void CXModel::KeepInWalkBounds() {
    m_walkBounds = FindWalkBounds(*this);
    // Written without std::clamp, which is undefined when the lower limit exceeds the upper. The x
    // limits depend on the stage and could cross, in which case maxX wins; the z limits are
    // constants.
    m_vPos.x = std::min(std::max(m_vPos.x, m_walkBounds.minX), m_walkBounds.maxX);
    m_vPos.z = std::clamp(m_vPos.z, m_walkBounds.minZ, m_walkBounds.maxZ);
}
