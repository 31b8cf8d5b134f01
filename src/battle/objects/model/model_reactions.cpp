// How a hit moves its victim: pushes, throws and flinches.
#include "battle/objects/model/model_support.h"
#include "battle/objects/shot/shot.h"

namespace {

// Decides how a damaging hit moves its victim. A shot enters through OnShootDamaged, which sorts
// it by kind; a body blow enters through OnAttackDamaged, which sends hammer kinds to OnKnocked
// and looks the others up in c_blowLists by the attacker's kind and current motion. The answer is
// a velocity or a motion, the latter mostly with a jump arc started by Launch, after which the
// victim may turn to face the hit. Both entries leave a victim alone when CanBeMoved fails or its
// motion is locked.
enum class Reaction {
    Push,
    Flinch,     // a hurt motion on the spot, unless the victim is attacking
    Stagger,    // thrown back, but lands on its feet
    Uppercut,   // thrown high
    Shockwave,  // thrown high, but a flying mechanic only back
    Throw,      // thrown back; heroes and infantry go down
};

struct Blow {
    int motion;
    Reaction reaction;
    // Read for Reaction::Push alone. OnAttackDamaged applies it against the way the victim faces,
    // so a positive value drives it backward.
    float push = 0;
};

constexpr Blow Push(int motion, float speed) {
    return {motion, Reaction::Push, speed};
}

constexpr Blow Throw(int motion) {
    return {motion, Reaction::Throw};
}

// FindBlow stops at the first row that holds the attacker, so the blows of one kind belong
// together in one row, at most 16 of them. The longest row has 15.
struct BlowList {
    KindSet attackers;
    std::array<Blow, 16> blows;
};

// Rows are padded with blows in the idle motion, which FindBlow never asks for.
// clang-format off
constexpr BlowList c_blowLists[] = {
    {{Hero::Martial},
     {{Push(Motion::Attack1, 1.5f), Push(Motion::Attack2, 2), Push(Motion::Attack3, 3), Push(Motion::Combo1A, 2.5f),
       {Motion::Combo1C, Reaction::Stagger}, Push(Motion::Combo2A, 3), Push(Motion::Combo2C, 2.5f),
       Throw(Motion::Finisher1), Throw(Motion::Finisher2), Throw(Motion::Finisher3)}}},
    {{Hero::MartialMecha}, {{Throw(Motion::Combo1A)}}},
    {{Hero::Cannon},
     {{Push(Motion::Attack1, 1.5f), Push(Motion::Attack3, 12), Push(Motion::Combo1A, 3), Push(Motion::Combo1C, 7),
       Push(Motion::Combo3A, 5), Throw(Motion::Finisher1), Throw(Motion::Finisher3), Throw(Motion::Super3)}}},
    {{Hero::CannonMecha},
     {{Push(Motion::Attack2, 8), Push(Motion::Combo2A, 8), Push(Motion::Combo2B, 10), Push(Motion::Combo2C, 10),
       Throw(Motion::Finisher2), Throw(Motion::Finisher3)}}},
    {{Hero::Sword},
     {{Push(Motion::Attack1, 12), Push(Motion::Attack2, 3), Push(Motion::Attack3, 8),
       Push(Motion::Combo1A, 0), Push(Motion::Combo1B, 3), Push(Motion::Combo1C, 3),
       Push(Motion::Combo2A, 3), Push(Motion::Combo2B, 5), Push(Motion::Combo2C, 0),
       Push(Motion::Combo3A, 5), Push(Motion::Combo3B, 0), Push(Motion::Combo3C, 0),
       Throw(Motion::Finisher1), Throw(Motion::Finisher2), Throw(Motion::Finisher3)}}},
    {{Hero::SwordMecha},
     {{Push(Motion::Attack1, 6), Push(Motion::Attack2, 12), {Motion::Attack3, Reaction::Stagger},
       Push(Motion::Combo1A, 20), Push(Motion::Combo2B, 10), Throw(Motion::Finisher1), Throw(Motion::Finisher2)}}},
    {{Hero::GunnerMecha}, {{Push(Motion::Attack2, 12), Throw(Motion::Attack3)}}},
    {{Hero::Laser},
     {{Push(Motion::Attack1, 2), Push(Motion::Attack2, 6), Push(Motion::Attack3, 4), Push(Motion::Combo1A, 10),
       {Motion::Combo2A, Reaction::Stagger}, {Motion::HurtAlt, Reaction::Stagger}, Push(Motion::Combo2C, 3),
       Push(Motion::Combo3A, 5), Throw(Motion::Finisher1), Throw(Motion::Finisher2), Throw(Motion::Finisher3),
       Throw(Motion::Super4)}}},
    {{Hero::LaserMecha}, {{Throw(Motion::Attack3)}}},
    {{Hero::Giant},
     {{Push(Motion::Attack1, 7), Push(Motion::Attack2, 5), Push(Motion::Attack3, 10), Push(Motion::Combo1A, 5),
       Push(Motion::Combo1C, 5), {Motion::Combo2A, Reaction::Stagger}, Push(Motion::Combo2C, 5),
       Push(Motion::Combo3A, 5), Throw(Motion::Finisher1), Throw(Motion::Finisher2), Throw(Motion::Finisher3),
       {Motion::Super4, Reaction::Uppercut}}}},
    {{Hero::GiantMecha}, {{{Motion::Attack2, Reaction::Uppercut}, Throw(Motion::Attack3)}}},
    {{Unit::CyborgNinja}, {{{Motion::Attack1, Reaction::Flinch}}}},
    {{Boss::Brawler, Boss::BrawlerVeteran},
     {{Push(Motion::Attack1, 6), Push(Motion::Attack2, 3), Push(Motion::Attack3, 10), Push(Motion::Combo1B, 10),
       Push(Motion::Combo2A, 5), Push(Motion::Combo3A, 10), Push(Motion::Combo3B, 5), Push(Motion::Combo3C, 5),
       Throw(Motion::Finisher1), Throw(Motion::Finisher2), Throw(Motion::Finisher3)}}},
    {{Boss::Gunslinger, Boss::GunslingerVeteran},
     {{Push(Motion::Attack2, 5), Push(Motion::Attack3, 5), Push(Motion::Combo2A, 7), Push(Motion::Combo3A, 5),
       Throw(Motion::Finisher2)}}},
    {{Boss::Crusher},
     {{Push(Motion::Attack1, 7), Push(Motion::Attack2, 4), Push(Motion::Attack3, 6), Push(Motion::Combo1B, 10),
       Push(Motion::Combo1C, 10), Push(Motion::Combo2A, 5), Push(Motion::Combo3A, 8), Push(Motion::Combo3B, 8),
       Throw(Motion::Finisher1), Throw(Motion::Finisher2), Throw(Motion::Finisher3)}}},
    {{Boss::DrZero},
     {{Push(Motion::Attack2, 6), Push(Motion::Combo2A, 10), Throw(Motion::Finisher2),
       {Motion::Super4, Reaction::Shockwave}}}},
    {{Boss::ZeroTank}, {{Throw(Motion::Attack3)}}},
};
// clang-format on

// The hammer lines knock their victims off their feet, the stronger ones heavier victims too.
constexpr KindSet c_strongestHammers = {Unit::Footballer, Zombie::Miner, Zombie::BigMiner, Zombie::TurnedFootballer};
// The three hammer sets are nested. IsKnockedBy relies on it, since one of the strongest hammers
// must also pass the later test for heavy victims.
constexpr KindSet c_strongHammers =
    c_strongestHammers | KindSet{Unit::Batter, Zombie::Lumberjack, Zombie::BigLumberjack, Zombie::HugeLumberjack};
constexpr KindSet c_hammers = c_strongHammers | KindSet{Unit::Pierrot, Zombie::Builder, Zombie::TurnedPierrot,
                                                        Zombie::BigPierrot, Zombie::Mauler};
constexpr KindSet c_giantZombies = {Through(Zombie::BigWalker, Zombie::HugeWalker),
                                    Through(Zombie::BigPatient, Zombie::HugeSeeker),
                                    Through(Zombie::BigButcher, Zombie::HugeLumberjack),
                                    Zombie::BigMastiff,
                                    Zombie::BigChemist,
                                    Zombie::BigSleeper};

constexpr KindSet c_throwingShots = {
    Shot::Boomerang,   Shot::HeavyShell,  Through(Shot::BoardMissile, Shot::BigSwarmMissile),
    Shot::AcidPool,    Shot::AcidSplash,  Shot::BombBlast,
    Shot::MeteorBlast, Shot::NuclearBlast};
constexpr KindSet c_staggeringShots = {Shot::TankShell,   Shot::BoardBomb, Shot::BoosterShell, Shot::MortarShell,
                                       Shot::TurnedShell, Shot::Tsunami,   Shot::ZeroTorpedo};
constexpr KindSet c_colossusShots = {Through(Shot::ColossusStrike, Shot::ColossusFarGun)};
constexpr KindSet c_shellProof = {Unit::Defender, Hero::Reserved1, Hero::Reserved2, Hero::Reserved3, Hero::Reserved4};

const Blow* FindBlow(const CXObj& attacker) {
    // The padding blows carry the idle motion with a push of 0. Without this test a listed
    // attacker standing idle would match one of them, and its victim's velocity would be set to
    // zero.
    if (attacker.GetMotion() == Motion::Idle) return nullptr;
    for (const BlowList& list : c_blowLists) {
        if (!list.attackers.Has(attacker.m_iCreateID)) continue;
        const auto blow = std::ranges::find(list.blows, attacker.GetMotion(), &Blow::motion);
        return blow != list.blows.end() ? &*blow : nullptr;
    }
    return nullptr;
}

// The giant test comes first because it overrides the class rules: Unit::Batter knocks a heavy
// victim, yet not one from c_giantZombies. Heroes go down only in the player's group. A weaker
// hammer such as Zombie::Builder moves neither heavy victims nor giants.
bool IsKnockedBy(const CXModel& victim, int hammer) {
    if (c_giantZombies.Has(victim.m_iCreateID) && !c_strongestHammers.Has(hammer)) return false;
    if (victim.m_iUnitClass == UnitClass::Hero) return victim.m_iGroup == Group::Player;
    return victim.m_iUnitClass != UnitClass::Heavy || c_strongHammers.Has(hammer);
}

}  // namespace

// Keeps a blow from restarting a flight already under way: Launch sets m_fJumpArc to 1 whatever
// its value, so repeated hits on an airborne model would begin the arc again.
bool CXModel::CanBeMoved() const {
    return !IsUp() && !IsJumping() && !IsDeActive() && !IsAirborne();
}

bool CXModel::IsLight() const {
    return m_iUnitClass == UnitClass::Hero || m_iUnitClass == UnitClass::Infantry;
}

void CXModel::Launch(int motion, bool high) {
    SetMotion(motion);
    (high ? m_bKnockDownHigh : m_bKnockDown) = true;
    m_fJumpArc = 1;
}

// Turns the victim at frame 0 of its motion and not later, so a motion under way does not flip
// sides. Mirrored means facing lower x: a victim at 150 hit from 100 is mirrored, and equal
// positions count the same.
void CXModel::TurnToward(const CXObj& other) {
    if (GetFrame() == 0) SetMirrored(other.m_vPos.x <= m_vPos.x);
}

void CXModel::OnShootDamaged(CXObj* shot) {
    // A locked model is played by a script, which no blast may lift or turn.
    if (IsHitting() || !CanBeMoved() || m_bMotionLock) return;
    if (CanBat(*shot)) return BatBack(*shot);

    const int kind = shot->m_iCreateID;
    // Braced models shrug off throwing and staggering shots, with Shot::NuclearBlast as the
    // exception. The branch for colossus shots does not ask for it and lifts them all the same.
    const bool braced = m_iAttackType == AttackType::Defender || m_iAttackType == AttackType::Robot;
    if (c_throwingShots.Has(kind) && (!braced || kind == Shot::NuclearBlast)) {
        Launch(IsLight() ? Motion::Down : FlinchMotion(Motion::Hurt), false);
    } else if (c_staggeringShots.Has(kind) && !braced) {
        // Returns before Launch and TurnToward, so these kinds show the hurt motion without a jump
        // arc and keep their facing.
        if (c_shellProof.Has(m_iCreateID)) return SetMotion(Motion::Hurt);
        Launch(FlinchMotion(Motion::Hurt), false);
    } else if (c_colossusShots.Has(kind)) {
        Launch(FlinchMotion(Motion::Hurt), !c_flyingMechanics.Has(m_iCreateID));
    } else {
        return;
    }
    if (!m_hitTimer.IsRunning()) TurnToward(*shot);
}

bool CXModel::CanBat(const CXObj& shot) const {
    return m_iCreateID == Unit::Batter &&
           (shot.m_iCreateID == Shot::LobbedBaseball || shot.m_iCreateID == Shot::Baseball);
}

// The incoming ball is replaced, not turned round: the new one is spawned in the batter's shot
// group, with the batter as owner and the old ball's attack power. That power is read after
// SendDestroy, so the old object has to outlive the call.
void CXModel::BatBack(CXObj& ball) {
    ball.SendDestroy();
    SetMotion(Motion::Attack1);

    CXShoot* batted = SpawnInGroup<CXShoot>(Shot::Baseball, GetShotGroup(), Ahead({60, -m_body.height / 2 - 5, -0.1f}));
    // Jitter(8) gives whole numbers from -4 to 3, so the ball flies forward at 15 with a small
    // scatter in height and depth.
    batted->m_vVel = {15 * FacingSign(), Jitter(8), Jitter(8)};
    batted->m_fHP = 1;
    batted->m_fAttackPower = ball.m_fAttackPower;
    batted->m_pOwner = this;
}

void CXModel::OnAttackDamaged(CXObj* attacker) {
    if (!CanBeMoved() || m_bMotionLock) return;
    if (c_hammers.Has(attacker->m_iCreateID)) return OnKnocked(*attacker);

    const Blow* blow = FindBlow(*attacker);
    if (!blow) return;

    switch (blow->reaction) {
    // Replaces the velocity instead of adding to it. The direction comes from the victim's facing:
    // with a push of 12, a victim facing right gets -12. The early return means that a push
    // neither changes the motion nor turns the victim.
    case Reaction::Push: m_vVel = {-blow->push * FacingSign(), 0, 0}; return;
    case Reaction::Flinch:
        if (IsAttack()) return;
        SetMotion(FlinchMotion(m_iHurtMotion));
        break;
    case Reaction::Stagger: Launch(Motion::Hurt, false); break;
    case Reaction::Uppercut: Launch(Motion::Hurt, true); break;
    case Reaction::Shockwave: Launch(FlinchMotion(Motion::Hurt), !c_flyingMechanics.Has(m_iCreateID)); break;
    case Reaction::Throw: Launch(IsLight() ? Motion::Down : Motion::Hurt, false); break;
    }
    TurnToward(*attacker);
}

void CXModel::OnKnocked(const CXObj& attacker) {
    // Hammer kinds have to be models, because the result of AsModel is used directly. A victim
    // busy with its own attack is not knocked, and the hammer counts only while its bearer is in a
    // basic attack.
    if (IsAttack() || !attacker.AsModel()->IsAttackBasic() || !IsKnockedBy(*this, attacker.m_iCreateID)) return;
    Launch(FlinchMotion(m_iHurtMotion), false);
    TurnToward(attacker);
}
