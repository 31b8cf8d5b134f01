// The jump-arc step: jumps, the flight of a thrown model, and flyers rising back to their height.
#include "battle/objects/model/model_support.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/geometry/transform.h"

namespace {

// The arc is an angle in degrees whose sine drives the vertical speed. Up to 180 the model climbs,
// and beyond it falls. Screen y grows downward, so climbing is a negative speed.
constexpr float c_fArcTop = 180;

constexpr int c_iWarningAirTicks = 256;
constexpr int c_iMaxAirTicks = 300;
constexpr int c_iLandedTicks = 150;

constexpr KindSet c_hoveringMechas = {Hero::CannonMecha, Hero::LaserMecha};
constexpr KindSet c_hoveringEnemies = {Zombie::Drone, Boss::ZeroTank, Zombie::HugeSeeker, Zombie::Seeker};

// How a kind falls over when nothing has thrown it.
struct Topple {
    // A row counts only while the model is in this motion. That is why the crawler can stand in
    // two rows, one for Down and one for DownAlt.
    int motion;
    JumpParameters flight;
    KindSet kinds;
};

// The values are forward speed, height and arc step. A negative speed moves the model against its
// facing, so this topple throws it backwards while the arc advances 25 degrees a tick.
constexpr JumpParameters c_usualTopple = {-5, 5, 25};

constexpr Topple c_topples[] = {
    {Motion::Down,
     {0, 0.1f, 30},
     {Unit::Gunman,
      Through(Unit::Marine, Unit::Gladiator),
      Unit::Trumpeter,
      Unit::Snowman,
      Unit::Mammoth,
      Through(Mech::Cowboy, Mech::RobotMk3),
      Zombie::Trooper,
      Zombie::Doorman,
      Zombie::Juggernaut,
      Zombie::Lumberjack,
      Zombie::Miner,
      Zombie::Pitcher,
      Zombie::Arsonist,
      Zombie::Bloater,
      Through(Zombie::Nurse, Zombie::Carrier),
      Zombie::Dozer,
      Zombie::Devourer,
      Zombie::BigHound,
      Through(Zombie::BigLumberjack, Zombie::BigMastiff),
      Zombie::TurnedPolice,
      Zombie::Torcher,
      Zombie::BigJuggernaut,
      Zombie::BigMiner,
      Zombie::Roller,
      Zombie::TurnedMarine,
      Zombie::TurnedTank,
      Zombie::BombHound,
      Zombie::SiegeWalker,
      Zombie::Bulwark,
      Zombie::Raider,
      Zombie::WarWalker,
      Zombie::Commando}},
    {Motion::Down, {-4, 5, 25}, {Unit::Pierrot, Unit::Fireman, Zombie::TurnedPierrot, Zombie::BigPierrot}},
    {Motion::Down,
     {-5, 5.5f, 25},
     {Unit::Batter, Unit::Wizard, Unit::Poseidon, Through(Mech::MotorCube, Mech::AngelCube), Zombie::Drone,
      Zombie::HugeSeeker, Zombie::Seeker, Zombie::TurnedCube}},
    {Motion::Down, {-2, 2, 25}, {Unit::Footballer, Zombie::Builder, Zombie::TurnedFootballer, Zombie::Mauler}},
    {Motion::Down,
     {-2, 1, 25},
     {Unit::Soldier, Unit::Basketballer, Unit::CyborgNinja, Unit::Archer, Zombie::Sheriff, Zombie::TurnedBasketballer}},
    {Motion::Down,
     {-1, 1, 30},
     {Zombie::Walker, Zombie::Crawler, Zombie::Sleeper, Zombie::Drifter, Zombie::BigWalker,
      Through(Zombie::HugeWalker, Zombie::HugePatient), Through(Zombie::BigSleeper, Zombie::Convict),
      Zombie::BigConvict, Zombie::Recruit, Zombie::BigRecruit, Zombie::Mutant, Zombie::Lurker}},
    {Motion::Down, {-2.5f, 1, 15}, {Zombie::Linebacker}},
    {Motion::DownAlt, {2, 0.1f, 30}, {Zombie::Crawler}},
    {Motion::DownHeavy, {0, 0.1f, 20}, {Hero::Sword, Hero::Gunner}},
    {Motion::DownHeavy, {-4, 3, 20}, {Hero::Martial}},
};

// A high throw outranks a plain knock-down, and either outranks the table. The table is searched
// from the top and the first row with the right motion and kind decides.
JumpParameters DownFlight(const CXModel& model) {
    if (model.m_bKnockDownHigh) return {-3, 8, 20};
    if (model.m_bKnockDown)
        return model.GetMotion() == Motion::Down ? JumpParameters{-6, 7, 20} : JumpParameters{-6, 5, 25};
    for (const Topple& topple : c_topples) {
        if (topple.motion == model.GetMotion() && topple.kinds.Has(model.m_iCreateID)) return topple.flight;
    }
    return c_usualTopple;
}

// The comparison with Heavy relies on the order of the unit classes. Without a knock-down the
// sturdy classes stay in place and the others keep the flight passed in.
JumpParameters HurtFlight(const CXModel& model, JumpParameters usual) {
    const bool sturdy = model.m_iUnitClass <= UnitClass::Heavy;
    if (model.m_bKnockDownHigh) return {model.m_fJumpArc >= c_fArcTop ? -3.0f : -1.0f, 8, 20};
    if (!model.m_bKnockDown) return sturdy ? JumpParameters{0, 0, 20} : usual;
    if (model.m_eMovementLayer == MovementLayer::Flying) return {-5, 5.5f, 25};
    return sturdy ? JumpParameters{-1, 1, 25} : JumpParameters{-7, 6, 25};
}

bool IsLeavingScene(int createID) {
    return (createID == Hero::Martial || createID == Hero::Sword) &&
           CXRenderUIScript::IsPlaying(Tutorial::SceneKorvath) && CXRenderUIScript::Get().m_iTick > 280;
}

}  // namespace

// The tick's flight values start in GetJumpParameters and may be replaced by OnThrownFlight, so
// FlyAlongArc has to come after both. The climb home follows last because it leaves airborne
// models alone.
void CXModel::OnInterfaceController() {
    // The flinch is rolled while the model is still in a basic motion, so the choice is already
    // made when a blow lands.
    if (IsBasic() && IsDefenseUnit()) m_iHurtMotion = Chance(30) ? Motion::HurtAlt : Motion::Hurt;
    JumpParameters jump = GetJumpParameters();

    if (!IsMotionIn(Motion::AirAttack1, Motion::AirAttack4)) {
        m_airAttackTimers = {};
        m_bAirAttackLatch = false;
    }
    if (m_bAirAttackLatch) m_airAttackTimers[0].StartIfIdle();

    OnAttackMove(jump);
    if (m_pLastAttacker) OnLastAttacker();
    OnFxes();

    // A sleeper lying in this motion takes blows like the others, but neither topples nor climbs.
    if (GetMotion() == Motion::DownAlt && c_sleepers.Has(m_iCreateID)) return;
    OnThrownFlight(jump);
    if (IsAirborne()) FlyAlongArc(jump);
    OnTranslateRiseAfterDown();
}

// A hero at an arc of 170 gets {5, 15, 17}. The next tick stands at 187, past the top, and gets
// {0.8, 15, 25}: less drift and a quicker fall. Motions without a case return zeros, which
// FlyAlongArc replaces where they would stall the arc.
JumpParameters CXModel::GetJumpParameters() {
    const bool falling = m_fJumpArc > c_fArcTop;
    switch (GetMotion()) {
    case Motion::Jump: {
        if (IsLeavingScene(m_iCreateID)) {
            // The leaving hero is removed once past the top of the leap, so it does not come down
            // again.
            if (falling) SendDestroy();
            return {25, 10, 20};
        }
        const JumpParameters rising =
            m_iUnitClass == UnitClass::Hero ? JumpParameters{5, 15, 17} : JumpParameters{2, 12, 17};
        return falling ? JumpParameters{0.8f, rising.height, 25} : rising;
    }
    case Motion::Fall:
        if (c_hoppers.Has(m_iCreateID)) return falling ? JumpParameters{3, 10, 10} : JumpParameters{3, 1, 30};
        return {3, 15, falling ? 30.0f : 15.0f};
    case Motion::AirAttack5: return {2, 15, 30};
    case Motion::AirAttack6: return {0, 15, 30};
    default: return {};
    }
}

// A melee hit is felt on the victim's own next tick.
void CXModel::OnLastAttacker() {
    // The pointer is cleared before any of the early returns, so one blow is answered once. An
    // attacker outside the two sides is dropped here.
    CXModel* attacker = IsSideGroup(m_pLastAttacker->m_iGroup) ? m_pLastAttacker->AsModel() : nullptr;
    m_pLastAttacker = nullptr;
    if (!attacker) return;

    m_pTarget = attacker;
    // A locked model is played by a script, which no blow may turn or move.
    if (m_bMotionLock) return;
    // Taking the opposite of the attacker's facing turns the two towards each other. The cooldown
    // is respected, as in OnFacing.
    if (IsBasic() && GetFrame() == 0 && !m_turnCooldown.IsRunning()) SetMirrored(!attacker->IsMirrored());
    if (!IsAttack() && attacker->IsAttackBasic()) {
        SetMotion(FlinchMotion(m_iHurtMotion));
        m_vVel = {};
        // A fallen hero that struck back would stand fighting at no hit points.
        const bool mayStrikeBack = m_iUnitClass == UnitClass::Hero && !IsAirborne() && !IsDeActive();
        // The flinch is set first and then overwritten by Attack1 or the motion numbered after it,
        // so those two must stay neighbours.
        if (mayStrikeBack && Chance(30)) SetMotion(Motion::Attack1 + Random(2));
    }
    // A model that is in the middle of its own attack does not flinch, but this step is still
    // reached.
    OnAttackDamaged(attacker);
}

// Hurt and down motions swap the flight values through the reference, so the caller's FlyAlongArc
// uses the throw and not the jump.
void CXModel::OnThrownFlight(JumpParameters& jump) {
    if (IsMotionIn(Motion::Hurt, Motion::HurtAlt)) {
        jump = HurtFlight(*this, jump);
        // A light model thrown high changes from flinching to falling at the top of its arc, while
        // still in the air.
        if (m_bKnockDownHigh && m_fJumpArc >= c_fArcTop && IsLight()) SetMotion(Motion::Down);
        return;
    }
    if (!IsDown()) return m_downWaitTimer.Stop();

    jump = DownFlight(*this);
    // A high throw brings its own flight, so it skips the hop and the wait that follow.
    if (m_bKnockDownHigh) return;
    if (GetFrame() == 0 && !IsAirborne()) {
        OnDownDamagedFx();
        // A non-zero arc starts the small hop of the topple, which FlyAlongArc then carries on
        // with the values from DownFlight.
        m_fJumpArc = 1;
    }
    // The wait starts on the last frame but one, frame 6 of 8. OnDownMotion keeps the body down
    // until it is over.
    if (GetFrame() == m_iFrameCount - 2) m_downWaitTimer.StartIfIdle();
}

// The sideways speed follows the facing and the vertical speed follows the sine: a height of 15 at
// 90 degrees climbs 15 a tick. The arc moves on only after the speed is worked out, so a step
// shows in the next tick.
void CXModel::FlyAlongArc(JumpParameters jump) {
    const auto& timers = m_airAttackTimers;
    const bool hangs = m_arcHoldTimer.IsRunning() || std::any_of(timers.begin(), timers.end() - 1,
                                                                 [](CountUpTimer timer) { return timer.IsRunning(); });
    // At 180 the sine is practically zero, so capping the arc there lets the model hang at the top
    // until the timers stop. The last air-attack timer is left out of the test because it means a
    // dive.
    if (hangs) m_fJumpArc = std::min(m_fJumpArc, c_fArcTop);

    // Past 280 degrees the sine would slow the fall and then lift the model again.
    const float angle = ToRadians(std::min(m_fJumpArc, 280.0f));
    const float height = jump.height != 0 ? jump.height : 0.1f;
    const bool dives = timers.back().IsRunning();
    m_vVel = {jump.speed * FacingSign(), dives ? 20 : -height * std::sin(angle), 0};
    // A step of zero would leave the arc where it is and the model in the air for good.
    m_fJumpArc += jump.arcStep != 0 ? jump.arcStep : 1;
}

void CXModel::OnDownDamagedFx() {
    const int first = m_iGroup == Group::Player ? Fx::Chip2 : Fx::Chip1;
    CXObj* dust = Spawn(first + (IsSideGroup(m_iGroup) ? Random(2) : 0), m_vPos + PVRTVec3{0, 0, -0.1f});
    dust->m_vScale = m_vScale;
    dust->SetMirrored(!IsMirrored());
}

// Flying mechanics have their own cycle and skip the rest. The other hoverers climb only in a
// basic or rising motion, so the climb does not fight a fall.
void CXModel::OnTranslateRiseAfterDown() {
    if (c_flyingMechanics.Has(m_iCreateID)) return OnFlyerCycle();
    if (!IsBasic() && !IsUp()) return;
    if (c_hoveringMechas.Has(m_iCreateID)) ClimbHome(0.2f);
    if (c_hoveringEnemies.Has(m_iCreateID)) ClimbHome(0.1f);
}

// Six seconds in the air, with a warning glow for the last, then three on the ground.
void CXModel::OnFlyerCycle() {
    // Screen y grows downward, so this holds at or above the home height. Time spent climbing back
    // up is not counted as air time.
    if (m_vPos.y <= m_vHome.y) {
        m_flyer.landed.Stop();
        if (++m_flyer.airTicks >= c_iWarningAirTicks) StartStatusTint(TintColour::Orange);
    }

    // The count stays over the limit until the ground resets it, so the flyer keeps coming down
    // even after it has dropped below its home height.
    if (m_flyer.airTicks > c_iMaxAirTicks) {
        if (!IsHitting()) {
            m_vVel.y = 2;
            SetMotion(Motion::Fall);
        }
        const float groundLevel = m_iCreateID == Mech::AngelCube ? 209 : c_fGroundY;
        if (m_vPos.y >= groundLevel) {
            m_vPos.y = groundLevel;
            m_flyer.airTicks = 0;
            m_flyer.landed.Start();
        }
    } else if (m_flyer.landed.IsRunning()) {
        // Run is the stance on the ground, and it is set again whenever the flyer is neither being
        // hit nor attacking.
        if (!IsHitting() && GetMotion() != Motion::Attack2) SetMotion(Motion::Run);
        if (m_flyer.landed.Advance(c_iLandedTicks) && !IsHitting()) SetMotion(Motion::Jump);
    } else if (IsBasic() || IsUp() || GetMotion() == Motion::Jump) {
        // This is the way back up: the climb ends in idle on the single tick that reaches the home
        // height.
        if (ClimbHome(0.1f)) SetMotion(Motion::Idle);
    }
}

// True on the tick it gets there.
bool CXModel::ClimbHome(float rate) {
    // A model already at home gives false, so the caller does not restart its idle motion on every
    // tick. An airborne one is moved by its arc and must not be pulled by two steps at once.
    if (m_vPos.y <= m_vHome.y || IsAirborne()) return false;

    // The last stretch, no longer than the rate, is closed by a snap. With home at 100 and a rate
    // of 0.1, a height of 100.05 becomes exactly 100.
    if (m_vPos.y > m_vHome.y + rate) {
        CXTransform::Delta(m_vPos.y, m_vVel.y, m_vHome.y, rate);
        return false;
    }
    m_vPos.y = m_vHome.y;
    return true;
}
