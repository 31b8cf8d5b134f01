// When a model attacks and with what: the attack table and the heroes' super skills.
#include "battle/objects/building/building.h"
#include "battle/objects/model/model_support.h"
#include "battle/rules/game_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/game_state.h"
#include "frame/geometry/collision.h"

namespace {

// Decides each attack in steps. AITable offers the super skill first, then lets ChooseAttack roll
// through the attack table for an entry that suits the distance to the target, and
// PlayChosenAttack turns that entry into a motion once the attack rhythm allows it. The steps are
// linked by m_chosenAttack, a copy of a table entry that stays readied even when nothing is
// played, and by m_fAttackPower, which PrepareAttack takes from that entry.
constexpr int c_iNoEntry = -1;
constexpr int c_iCrowd = 4;  // opponents that are worth a super skill

bool IsScenePlaying() {
    return CXRenderUIScript::IsActive() && CXRenderUIScript::Get().m_iTutorial >= Tutorial::SceneFerrondo;
}

bool AreSupersAllowed() {
    if (CXRenderUIScript::IsActive() || CXGameMode::IsBossFight()) return false;

    // No super is wasted on the enemy base just after it has become invulnerable.
    const auto* base = dynamic_cast<const CXBuilding*>(CXGameManager::Get().GetBase(Side::Enemy));
    // A missing base does not hold supers back. With one, the hold lasts while its timer runs
    // below 200.
    return !base || !base->m_invulnerability.IsRunning() || base->m_invulnerability.Count() >= 200;
}

float DepthGap(const CXObj& a, const CXObj& b) {
    return std::abs(a.m_vPos.z - b.m_vPos.z);
}

// The entry that a model readies, and so walks into range for, when the roll for another has failed.
int FallbackEntry(int failed, bool transformed) {
    switch (failed) {
    case 0: return 1;
    case 1: return 0;
    case 2: return transformed ? 3 : Random(2);
    case 3: return transformed ? 2 : Random(2);
    default: return c_iNoEntry;
    }
}

}  // namespace

void CXModel::AITable() {
    if (!m_actionScript || IsScenePlaying() || CXRenderUIinGame::Get().IsGameStageEnd()) return;
    // The super comes before the m_bAIOff test, so a model with its table switched off still
    // charges and fires supers.
    if (IsAttackSuperSkill() || m_bAIOff) return;

    const bool chosen = m_pTarget && ChooseAttack();
    SelectHpBand();
    if (!m_pTarget) m_chosenAttack = {};
    if (!chosen) return;

    const float reach = 2 * (m_body.radius + m_pTarget->m_body.radius);
    // Distance alone can admit a building that lies too far off in depth. With radii of 20 and 60
    // the limit is 160; beyond it the attack stays readied but is not played.
    if (IsOfClass(m_pTarget, UnitClass::Building) && DepthGap(*this, *m_pTarget) > reach) return;
    PlayChosenAttack();
}

// Takes the first entry, in table order, that passes both its chance roll and its range test. A
// failed roll readies the fallback and the loop goes on, so a later entry may overwrite it; a
// false result can therefore still leave a new m_chosenAttack.
bool CXModel::ChooseAttack() {
    int first = 0;
    // With four entries the first form rolls 0 and 1 and the second form 2 and 3, which is why
    // FallbackEntry pairs 2 with 3 after the change.
    int end = static_cast<int>(m_listAttacks.size());
    // Each form of the transforming mecha has one half of the table.
    if (m_iCreateID == Hero::MartialMecha) (m_bTransformed ? first : end) = end / 2;

    const CXObj& target = *m_pTarget;
    // Measured with the first tick's radius, because finishers and supers enlarge the current one.
    const bool inLine =
        m_eRangedStyle != RangedStyle::RangedInLine || DepthGap(*this, target) <= 1.5f * m_savedBody.radius;
    for (int entry = first; entry < end; ++entry) {
        const XModelAttack& attack = m_listAttacks[entry];
        if (entry == 0 && m_bFirstEntryBlock) {
            m_chosenAttack = {};
        } else if (!Chance(attack.chance)) {
            PrepareAttack(FallbackEntry(entry, m_bTransformed));
        } else if (inLine && CXCollision::IsDistance(m_vPos, target.m_vPos, attack.minRange,
                                                     attack.maxRange + target.m_body.radius)) {
            PrepareAttack(entry);
            return true;
        }
    }
    return false;
}

void CXModel::PrepareAttack(int entry) {
    // A fallback can point past a short table, such as entry 1 of a single-entry one; the earlier
    // choice then stands.
    if (entry == c_iNoEntry || entry >= std::ssize(m_listAttacks)) return;
    m_chosenAttack = m_listAttacks[entry];
    if (m_chosenAttack.damage == 0) return;

    m_fAttackPower = m_chosenAttack.damage;
    // The table damage has just replaced the power, so a running super needs its factor again:
    // damage 10 becomes 80 for the giant.
    if (IsMotionIn(Motion::Super1, Motion::Super4))
        m_fAttackPower *= m_iCreateID == Hero::Laser || m_iCreateID == Hero::Giant ? 8 : 2;
}

void CXModel::PlayChosenAttack() {
    int motion = m_chosenAttack.motion;
    if (motion == Motion::Idle) return;

    const Slowdown* slowdown = FindSlowdown(m_pAttached);
    // A divisor of 30 under a rhythm of 2 attacks on every 60th count. The floor of 1 keeps the
    // modulo below from dividing by zero.
    const int period = std::max((slowdown ? slowdown->attackRhythm : 1) * m_chosenAttack.tickDivisor, 1);
    if (!m_hasteTimer.IsRunning() && m_iAttackCounter % period != 0) return;

    if (IsGroundedFlyer() || (m_iCreateID == Zombie::Linebacker && m_armourBreak[1].IsRunning())) {
        motion = Motion::Attack2;
    } else if (m_iCreateID == Zombie::Carrier && motion == Motion::Attack1 && m_iSpecialAmmo > 0) {
        --m_iSpecialAmmo;
    } else if (m_iCreateID == Zombie::Carrier && motion <= Motion::Attack2) {
        // Out of ammunition, Attack1 becomes Attack2; Attack2 moves on to the next motion whatever
        // is left.
        ++motion;
    } else if (m_iCreateID == Boss::DrZero && motion == Motion::Attack3 && m_iSpecialAmmo <= 0) {
        motion = Motion::Attack1;
    }
    SetMotion(motion);
}

bool CXModel::IsAttackSuperSkill() {
    if (!c_superUsers.Has(m_iCreateID) || !AreSupersAllowed()) return false;

    const bool desperate =
        m_iUnitClass == UnitClass::Hero && m_iLowHPSupers > 0 && m_fHP > 0 && m_fHP < m_fMaxHP * 0.2f;
    // The charge grows by one per permitted call. From 0 with a threshold of 300, the 301st call
    // is the first to pass; a desperate hero passes at 1.
    if (++m_iSuperCharge <= (desperate ? 0 : m_iSuperThreshold)) return false;

    // Refreshes m_iOpponentsInRange, which the crowd test below reads.
    SetCurTargetObj();
    const CXObj* boss = m_iGroup == Group::Player ? CXGameManager::Get().GetBoss(Side::Enemy) : nullptr;
    const bool bossInRange = boss && CXCollision::IsLength3D(m_vPos, boss->m_vPos, m_fSkillRangeForward);
    if (!desperate && !bossInRange && m_iOpponentsInRange < c_iCrowd) return false;

    FireSuperSkill();
    return true;
}

void CXModel::FireSuperSkill() {
    // Charged supers lower this count too, so it can fall below zero; the test for more than zero
    // treats that as none left.
    --m_iLowHPSupers;
    m_iSuperCharge = 0;
    m_chosenAttack = {};
    SetMotion(Motion::Super1);

    if (m_iCreateID == Boss::DrZero) {
        if (m_listAttacks.size() > 2) m_fAttackPower = m_listAttacks[2].damage;
        return;
    }
    CXRenderUIinGame::Get().StartCutIn(m_iCreateID);
    m_fAttackPower *= m_iCreateID == Hero::Giant ? 8 : m_iCreateID == Hero::Laser ? 6 : 2;
}
