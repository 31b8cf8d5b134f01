// Taking a hit: whether it counts, what it costs, and the sparks and markers that show it.
#include "battle/objects/model/model_support.h"
#include "battle/objects/shot/shot.h"
#include "battle/rules/game_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/tutorial/render_ui_script.h"

namespace {

constexpr int c_iTopTier = 2;

// One exception to normal damage. The armour is the victim's own attack type, and the weapon is
// that of the model behind the hit.
struct Matchup {
    int armour;
    int weapon;
    float factor;
    // The lowest tier at which the row applies, with 0 for no condition. A Gunner does double
    // damage to a Bike from tier 2 on and normal damage before that.
    int fromAttackerTier = 0;
    int fromVictimTier = 0;
};

// clang-format off
constexpr Matchup c_matchups[] = {
    {AttackType::Melee, AttackType::Hammer, 2},
    {AttackType::Melee, AttackType::Blaster, 2},

    {AttackType::Defender, AttackType::Gunner, 0.5f},
    {AttackType::Defender, AttackType::Blaster, 0.5f},
    {AttackType::Defender, AttackType::Ice, 0.5f},
    {.armour = AttackType::Defender, .weapon = AttackType::Tank, .factor = 0.5f, .fromVictimTier = c_iTopTier},
    {.armour = AttackType::Defender, .weapon = AttackType::Air, .factor = 0.5f, .fromVictimTier = c_iTopTier},
    {AttackType::Defender, AttackType::Hammer, 2},
    {AttackType::Defender, AttackType::Fire, 2},

    {AttackType::Hammer, AttackType::Gunner, 2},
    {AttackType::Hammer, AttackType::Blaster, 2},
    {AttackType::Blaster, AttackType::Ice, 2},
    {AttackType::Fire, AttackType::Ice, 2},

    {AttackType::Bike, AttackType::Gunner, 2, c_iTopTier},
    {AttackType::Bike, AttackType::Fire, 1.5f, c_iTopTier},
    {AttackType::Bike, AttackType::Ice, 1.5f, c_iTopTier},
    {AttackType::Bike, AttackType::Tank, 2},

    {AttackType::Tank, AttackType::Melee, 2, c_iTopTier},
    {AttackType::Tank, AttackType::Fire, 1.5f, c_iTopTier},
    {AttackType::Tank, AttackType::Ice, 1.5f, c_iTopTier},
    {AttackType::Tank, AttackType::Robot, 2},

    {AttackType::Robot, AttackType::Blaster, 2, c_iTopTier},
    {AttackType::Robot, AttackType::Fire, 1.5f, c_iTopTier},
    {AttackType::Robot, AttackType::Ice, 1.5f, c_iTopTier},
    {AttackType::Robot, AttackType::Bike, 2},

    {AttackType::Air, AttackType::Blaster, 2},
    {AttackType::Air, AttackType::Fire, 2},
    {AttackType::Air, AttackType::Ice, 2},

    {AttackType::Hero, AttackType::Melee, 1.5f, c_iTopTier},
    {AttackType::Hero, AttackType::Bike, 1.5f, c_iTopTier},
    {AttackType::Hero, AttackType::Tank, 1.5f, c_iTopTier},
    {AttackType::Hero, AttackType::Robot, 1.5f, c_iTopTier},
    {AttackType::Hero, AttackType::Air, 1.5f, c_iTopTier},
    {AttackType::Hero, AttackType::Hammer, 1.5f, 1},
};
// clang-format on

// The first fighter is outclassed by everything past the first zombie, which pushes the player to upgrade.
constexpr KindSet c_fighterBanes = {Through(Zombie::Clerk, Zombie::Juggernaut),
                                    Zombie::Patient,
                                    Through(Zombie::Convict, Zombie::Warden),
                                    Zombie::BigJuggernaut,
                                    Zombie::BigConvict,
                                    Zombie::BigWrestler,
                                    Zombie::Recruit,
                                    Zombie::BigRecruit,
                                    Through(Zombie::TurnedGunman, Zombie::Bulwark),
                                    Zombie::Commando};
constexpr KindSet c_mechaKillerPrey = c_heroMechas | KindSet{Hero::MartialSpare, Hero::CannonSpare, Hero::SwordSpare,
                                                             Hero::GunnerSpare,  Hero::LaserSpare,  Hero::GiantSpare};

// The group is checked first, so the slower dynamic_cast is spent on objects in the shot groups;
// the result can still be null.
CXShoot* AsShot(CXObj* object) {
    const bool inShotGroup = object->m_iGroup == Group::PlayerShot || object->m_iGroup == Group::EnemyShot;
    return inShotGroup ? dynamic_cast<CXShoot*>(object) : nullptr;
}

// The model behind a hit: the attacker itself, or the owner of the shot.
const CXModel* FindWielder(CXObj* attacker) {
    if (IsSideGroup(attacker->m_iGroup)) return attacker->AsModel();
    const CXShoot* shot = AsShot(attacker);
    // A shot whose owner is gone yields null, and DamageFactor then skips the matchup table.
    return shot && shot->m_pOwner ? shot->m_pOwner->AsModel() : nullptr;
}

// The first row that fits both types and meets its tier conditions decides; factors are not
// multiplied together. A row whose tier condition fails is passed over, which usually leaves the
// factor at 1.
float DamageFactor(const CXModel& victim, CXObj* attacker) {
    if (const CXModel* wielder = FindWielder(attacker)) {
        for (const Matchup& row : c_matchups) {
            if (row.armour != victim.m_iAttackType || row.weapon != wielder->m_iAttackType) continue;
            if (row.fromAttackerTier > 0 && wielder->GetTier() < row.fromAttackerTier) continue;
            if (row.fromVictimTier > 0 && victim.GetTier() < row.fromVictimTier) continue;
            return row.factor;
        }
    }
    // Looks at the kind of the attacking object itself, so for a shot it is the shot's kind that
    // counts and not its owner's.
    return victim.m_iCreateID == Unit::Fighter && c_fighterBanes.Has(attacker->m_iCreateID) ? 1.8f : 1.0f;
}

}  // namespace

void CXModel::OnSendMessage(Message message, CXObj* sender) {
    if (message == Message::Hit) {
        if (!IsImmuneToHits()) TakeHit(sender);
        return;
    }
    // Anything other than a hit is taken as the end of the model: its hit points go to zero
    // whatever they were, and the base class then handles the message.
    m_fHP = 0;
    DestructException();
    CXObj::OnSendMessage(message, sender);
}

bool CXModel::IsImmuneToHits() const {
    // The Colossus can be damaged even while it is not drawn.
    if (!m_bShown && m_iCreateID != Boss::Colossus) return true;
    if (m_cloakingTimer.IsRunning() || IsMotionIn(Motion::Super1, Motion::Super6)) return true;

    switch (m_iCreateID) {
    case Unit::Wizard: return GetMotion() == Motion::Attack2;
    // A Bloater whose bomb is already counting down takes no more hits.
    case Zombie::Bloater: return m_iBombCountdown != 0;
    case Boss::DrZero:
    case Boss::ZeroTank:
    // Once the player has lost, the last bosses can no longer be brought down, which keeps a late
    // hit from turning the result.
    case Boss::Colossus: return CXGameManager::Get().m_iGameEnd == GameEnd::Lost;
    default: return false;
    }
}

// Zero here means a hit without cost, not a hit ignored: TakeHit still goes on to its effects,
// timer and death check.
float CXModel::GetBaseDamage(const CXObj* sender) const {
    if (CXRenderUIScript::IsActive() || CXRenderUIinGame::Get().IsGameStageEnd()) return 0;
    if (IsJumping() || IsDown() || IsUp()) return 0;
    // A hit without a sender costs one point. This must come before the lines below, which read
    // from the sender.
    if (!sender) return 1;
    if (sender->m_fHP == 0) return 0;
    // The extra part is a share of the victim's maximum: power 20 and 5 percent against 400
    // maximum hit points make 40.
    return sender->m_fAttackPower + sender->m_fExtraDamagePercent * m_fMaxHP / 100;
}

// The marker and sparks come first because they are shown while the hit timer is idle, and this
// method starts that timer further down. Starting it earlier would suppress them on each hit.
void CXModel::TakeHit(CXObj* sender) {
    float damage = GetBaseDamage(sender);
    OnOpponentAttackTypeDamaged(sender, damage);
    OnHitDamaged(sender);

    SpecialHit outcome = SpecialHit::None;
    if (sender && !sender->IsDeActive()) {
        if (IsSideGroup(sender->m_iGroup)) {
            m_pLastAttacker = sender;
        } else if (CXShoot* shot = AsShot(sender)) {
            // A shield ends the hit here, before the timer starts and before hit points are lost.
            if (!TakeShot(*shot, damage)) return;
        } else {
            // A sender that is neither a fighter nor a shot, such as an electric fence, leaves no
            // one to strike back at.
            m_pLastAttacker = m_pTarget = nullptr;
        }
        outcome = AttackedSpecial(sender);
    }

    m_hitTimer.Start();
    // m_bNoDamage spares the hit points alone; the sparks, markers and hit timer still run.
    if (!m_bNoDamage) m_fHP -= damage;
    OnHitSelfBomb();
    if (!IsZeroHP()) return;

    // Brings an overkill back to exactly zero: 15 points minus 40 would leave -25. GetBaseDamage
    // compares a sender's hit points with zero to make a dead attacker harmless.
    m_fHP = 0;
    // A model killed in the air is paid for when its fade ends.
    if (IsAirborne()) return;
    DestructException();
    if (outcome == SpecialHit::RemoveVictim) SendDestroy();
}

// False when a shield has sent the shot back.
bool CXModel::TakeShot(CXShoot& shot, float& damage) {
    // Being shot turns the model on the shooter, while a melee hit in TakeHit records the attacker
    // without changing the target. This happens even if a shield then stops the shot.
    m_pLastAttacker = m_pTarget = shot.m_pOwner.Get();
    if (IsShield(&shot)) return false;

    OnShootDamaged(&shot);
    if (shot.m_bPierce) {
        // A piercing shot goes on through the body and can touch it for many ticks. The first
        // touch costs full damage and starts the latch; further ones cost nothing while it runs.
        if (m_oneHitLatch.IsRunning()) damage = 0;
        m_oneHitLatch.StartIfIdle();
    }
    // Comes last so that it overrides whatever the matchup and the latch made of the damage: a
    // hero mecha loses its full maximum at once.
    if (shot.m_iCreateID == Shot::MechaKiller && c_mechaKillerPrey.Has(m_iCreateID)) damage = m_fMaxHP;
    return true;
}

// Changes the caller's damage in place. An attacker that CanBat accepts costs nothing and shows no
// marker.
void CXModel::OnOpponentAttackTypeDamaged(CXObj* attacker, float& damage) {
    if (!attacker || damage == 0) return;
    if (CanBat(*attacker)) {
        damage = 0;
        return;
    }
    const float factor = DamageFactor(*this, attacker);
    damage *= factor;
    // The timer check holds back further markers while a recent hit is still being shown.
    if (factor != 1 && !m_hitTimer.IsRunning()) ShowDamageMarker(factor > 1);
}

void CXModel::ShowDamageMarker(bool raised) {
    if (raised) {
        // The negative speed makes the marker rise, as height grows downward; the one for resisted
        // damage gets no speed here.
        Spawn(Fx::Critical, Ahead({m_body.width * 0.25f, -m_body.height / 2, -1}))->m_vVel.y = -1.5f;
    } else {
        Spawn(Fx::Resisted, m_vPos + PVRTVec3{m_body.width / 2, -m_body.height / 2, -1});
    }
}

void CXModel::OnHitDamaged(CXObj*) {
    // Hits that arrive while the timer runs still cost hit points in TakeHit but add no new
    // sparks, so rapid fire does not bury the model in effects.
    if (m_hitTimer.IsRunning()) return;
    CXRenderUIinGame::Get().CreateFightRect(this);
    if (IsHitting()) return;

    const bool player = m_iGroup == Group::Player;
    const PVRTVec3 chest = m_vPos + PVRTVec3{0, -m_body.height / 2, -0.1f};
    Spawn(player ? Fx::PlayerFlash : Fx::EnemyFlash, chest)->m_vScale *= 1.2f;

    CXObj* spark = Spawn((player ? Fx::Spark2 : Fx::Spark1) + (IsSideGroup(m_iGroup) ? Random(2) : 0), chest);
    spark->m_vScale *= 1.2f;
    // The spark faces the opposite way to the model that was hit.
    spark->SetMirrored(!IsMirrored());

    const int debris = Fx::Debris1 + Random(3);
    Spawn(debris, chest + PVRTVec3{Jitter(6), Jitter(6), 0});
}
