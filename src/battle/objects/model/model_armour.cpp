// Shields that send shots back, and armour that comes off in pieces.
#include "battle/objects/effect/effect.h"
#include "battle/objects/model/model_support.h"
#include "battle/objects/shot/shot.h"

namespace {

// Handles what the three armour-break timers mean for different models. For the robots a running
// timer is a spent shield: IsShield starts one per shot and OnShieldShootReflect sends a copy of
// the shot back. For other models a newly started timer throws off a piece of armour.
// OnShieldBroken advances the timers for both and ends with the smoke of dying enemies.
constexpr int c_iShieldRecoveryTicks = 500;
constexpr KindSet c_unstoppableShots = {Shot::FlungZombie, Shot::NuclearBlast, Shot::MechaKiller,
                                        Through(Shot::ColossusStrike, Shot::ColossusFarGun)};

// The robots use their armour-break stages as shields, and spend them from the last to the first.
int ShieldCount(int createID) {
    return createID == Mech::RobotMk3 ? 2 : createID == Mech::RobotMk2 ? 1 : 0;
}

}  // namespace

bool CXModel::IsShield(CXObj* shot) {
    // A Mk3 spends stage 1 on the first shot and stage 0 on the second; the third finds both
    // running and gets through. Models without shields skip the loop.
    for (int stage = ShieldCount(m_iCreateID) - 1; stage >= 0; --stage) {
        if (m_armourBreak[stage].IsRunning()) continue;
        m_armourBreak[stage].Start();
        return OnShieldShootReflect(shot);
    }
    return false;
}

bool CXModel::OnShieldShootReflect(CXObj* shot) {
    // By now IsShield has already spent the stage, so an unstoppable shot costs a shield as well.
    if (c_unstoppableShots.Has(shot->m_iCreateID)) return false;

    // The copy joins this model's own shot list, with full hit points and the original power. The
    // arriving shot is not removed here.
    CXShoot* copy =
        SpawnInGroup<CXShoot>(shot->m_iCreateID, GetShotGroup(), Ahead({20, -m_body.height / 2 + 1, -0.1f}));
    copy->m_vVel = {12 * FacingSign(), 0, 0};
    copy->m_fHP = copy->m_fMaxHP = shot->m_fMaxHP;
    copy->m_fAttackPower = shot->m_fAttackPower;
    copy->m_pOwner = this;
    copy->SetMirrored(IsMirrored());
    return true;
}

void CXModel::OnShieldBroken() {
    if (ShieldCount(m_iCreateID) > 0) {
        RecoverShields();
    } else {
        for (int stage = 0; stage < std::ssize(m_armourBreak); ++stage) {
            // Tested before Advance, while the timer still stands at the tick of the break.
            if (m_armourBreak[stage].IsJustStarted()) ShedArmour(stage);
            m_armourBreak[stage].Advance();
        }
    }
    OnDyingSmoke();
}

// The shields come back together, counted from the loss of the last.
void CXModel::RecoverShields() {
    CountUpTimer& inner = m_armourBreak[0];
    CountUpTimer& outer = m_armourBreak[1];
    outer.Advance();
    if (inner.IsRunning() && outer.IsRunning()) outer.Start();
    // The limit is on the inner timer alone, so a Mk3 that has lost just its outer shield does not
    // regain it until the inner one is lost too and has run its 500 ticks.
    if (inner.Advance(c_iShieldRecoveryTicks)) outer.Stop();
}

void CXModel::ShedArmour(int stage) {
    const bool losesHeadband = m_iCreateID == Unit::Fighter || m_iCreateID == Zombie::TurnedFighter;
    const bool losesCap = m_iCreateID == Zombie::Cop || m_iCreateID == Zombie::Warden;
    // Up is negative: at a height of 60 a cap starts at -55, a headband at -44 and other pieces at
    // -30.
    const float y = losesCap ? 5 - m_body.height : -m_body.height / 2 - (losesHeadband ? 14 : 0);

    CXFx* piece = Spawn<CXFx>(Fx::FlyingPiece, m_vPos + PVRTVec3{0, y, -1.5f});
    piece->m_pSprite = m_pSprite;
    piece->SetMotion(Motion::ArmourPiece);
    piece->m_desc.frame = stage;
    piece->m_bAnimated = losesCap;
    piece->m_vVel = {-2, 0, 0};
    piece->SetMirrored(IsMirrored());
    piece->m_vScale = m_iCreateID == Unit::Mammoth ? PVRTVec3{1.2f, 1.2f, 1} : m_vScale;
    piece->m_pLifeLink = this;
}

void CXModel::OnDyingSmoke() {
    // Smoke waits for the second half of the falling motion: with 9 frames it starts at frame 5.
    if (m_iGroup != Group::Enemy || !IsZeroHP() || !IsDown() || GetFrame() <= m_iFrameCount / 2) return;
    if (m_iReleaseTick != 0 && m_iTick - m_iReleaseTick >= 5) return;

    if (m_iTick % 10 == 0) PlaySound("boom04");
    const int span = static_cast<int>(2 * m_body.radius);
    const int kind = Random(2) == 0 ? Fx::Puff : Fx::HitPuff;
    CXObj* puff = Spawn(kind, m_vPos + PVRTVec3{Jitter(span), 0, Jitter(span)});
    puff->m_vVel = {Jitter(7), -5, 0};
    puff->m_desc.blendOverride = Blend::Normal;
    puff->m_vScale = {0.5f, 0.5f, 1};
}
