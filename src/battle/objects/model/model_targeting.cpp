// Whom a model fights, whom its super skill would reach, and the pull of a taunt.
#include <utility>

#include "battle/objects/model/model_support.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "frame/app/game_state.h"
#include "frame/geometry/collision.h"
#include "frame/geometry/transform.h"

namespace {

// Chooses whom a model goes for. SetAttackTarget drops lost targets, has ScanOpponents sweep the
// other side for the nearest and the touching opponent, then lets stronger claims replace weaker
// ones and reports the outcome to OnEngagement, which pauses or frees the action script.
// SetCurTargetObj separately gathers the opponents within skill range, and the aggro methods pull
// enemies toward a point on the ground. Groups other than the two sides take part in neither
// search.
constexpr int c_iAlertTicks = 300;  // a new model looks all round for this long
constexpr int c_iBaseRushPercent = 32;
constexpr float c_fInfantryRecallRange = 1000;
constexpr int c_iTauntTicks = 80;

float SearchRadius(const CXModel& model) {
    if (model.GetMotion() == Motion::Idle) return CXGameMode::m_iMode == GameMode::Story ? 500 : 2000;
    return model.IsMoving() ? 500 : 2 * model.m_fSightRange;
}

float ViewAngle(const CXModel& model) {
    return model.m_iTick < c_iAlertTicks || CXGameMode::m_iMode == GameMode::TimeAttack ? 360 : model.m_fViewAngle;
}

bool IsInView(PVRTVec3 facing, PVRTVec3 offset, float viewAngle) {
    // The angle counts to either side of the facing: 60 covers a cone of 120 degrees, and from 180
    // up nothing is out of view, so the arc cosine is spared.
    return viewAngle >= 180 || ToDegrees(ClampedAcos(facing.Dot(offset.Normalized()))) <= viewAngle;
}

bool IsTargetable(const CXModel& model) {
    return !model.IsDeActive() && model.m_bShown && (model.IsUnit() || model.m_iUnitClass == UnitClass::Building);
}

bool IsBuilding(const CXObj* object) {
    return IsOfClass(object, UnitClass::Building);
}

bool IsLive(const CXObj* object) {
    return object && !object->IsDeActive();
}

bool IsCruising(const CXObj* object) {
    const CXModel* model = object ? object->AsModel() : nullptr;
    // Smaller y is higher, so this takes in a flyer from 20 below its home height upward; one that
    // has sunk lower can be fought.
    return model && model->m_iAttackType == AttackType::Air && model->m_vPos.y <= model->m_vHome.y + 20;
}

bool AnswersBaseAlarm(const CXModel& model, const CXObj& raider) {
    if (model.m_iUnitClass != UnitClass::Infantry) return model.IsUnit();
    return CXCollision::IsLength3D(model.m_vPos, raider.m_vPos, c_fInfantryRecallRange);
}

}  // namespace

struct CXModel::Sighting {
    CXObj* nearest = nullptr;
    CXObj* touching = nullptr;
};

CXObj* CXModel::GetOpponentBase() const {
    return IsSideGroup(m_iGroup) ? CXGameManager::Get().GetBase(OpposingGroup(m_iGroup)) : nullptr;
}

// Runs for every pair of opponents on every tick, so it compares squares and looks at the angle last.
CXModel::Sighting CXModel::ScanOpponents() const {
    Sighting sighting;
    if (!IsSideGroup(m_iGroup)) return sighting;

    const float viewAngle = ViewAngle(*this);
    const float radius = SearchRadius(*this);
    // The largest value below the squared radius. The tests in the loop reject what is greater, so
    // without this an opponent exactly on the radius would be let in.
    float bestSquared = std::nextafter(radius * radius, 0.0f);
    bool unitMet = false;

    for (CXModel* opponent : CXObjManager::Models(OpposingGroup(m_iGroup))) {
        const PVRTVec3 offset = opponent->m_vPos - m_vPos;
        const float squared = offset.LengthSquared();
        const float contact = 1.5f * (m_body.radius + opponent->m_body.radius);
        const bool touching = squared < contact * contact;
        // A cheap way out for opponents too far to win. It waits until a unit has been met,
        // because even a distant unit must get as far as setting unitMet, which rules out the
        // buildings that follow.
        if (unitMet && !touching && squared > bestSquared) continue;
        if (!IsTargetable(*opponent)) continue;

        if (opponent->IsUnit()) {
            unitMet = true;
        } else if (unitMet) {
            continue;
        }
        if (!touching && (squared > bestSquared || !IsInView(m_vFacing, offset, viewAngle))) continue;

        bestSquared = squared;
        sighting.nearest = m_bBaseRush && !opponent->IsUnit() ? GetOpponentBase() : opponent;
        // Contact overrides distance and view: with radii 20 and 30 it starts below 75, and the
        // first opponent found inside ends the scan.
        if (touching) {
            sighting.touching = sighting.nearest;
            break;
        }
    }
    return sighting;
}

// From the weakest claim to the strongest: the base, the nearest opponent in view, the boss, a raider of the own
// base, the own attacker, and an opponent within arm's reach.
void CXModel::SetAttackTarget() {
    if (m_iUnitClass == UnitClass::Ghost || !m_bShown) return;

    m_vFacing = {FacingSign(), 0, 0};
    if (IsLost(m_pTarget)) m_pTarget = nullptr;
    if (IsLost(m_pLastAttacker)) m_pLastAttacker = nullptr;
    if (!m_pTarget) m_aggroTimer.Stop();
    if (!IsSideGroup(m_iGroup)) return;

    const CXGameManager& game = CXGameManager::Get();
    CXObj* const base = GetOpponentBase();
    const CXObj* const previous = m_pTarget;
    if (m_iTick == 0) m_pTarget = m_bSpecialUnit ? nullptr : base;

    auto [nearest, touching] = ScanOpponents();
    if (CXObj* boss = game.GetBoss(OpposingGroup(m_iGroup))) {
        m_pTarget = boss;
        nearest = nullptr;
    }
    // A flyer at its height is out of reach, also when it is touching after the boss has taken the nearest's place.
    for (CXObj** sighted : {&nearest, &touching}) {
        if (!IsCruising(*sighted)) continue;
        if (m_pTarget == *sighted) m_pTarget = nullptr;
        m_pLastAttacker = nullptr;
        *sighted = nullptr;
    }

    CXObj* found = nullptr;
    // A building in view is taken only by a model that was already going for the base. The
    // previous target is read before the default of tick 0 is filled in, so that default does not
    // count.
    if (IsLive(nearest) && (!IsBuilding(nearest) || previous == base)) found = nearest;
    if (CXObj* raider = game.GetBaseUnderAttack(m_iGroup); raider && AnswersBaseAlarm(*this, *raider)) found = raider;

    const bool underAttack = m_pLastAttacker && m_pLastAttacker->m_iGroup == OpposingGroup(m_iGroup);
    if (underAttack) found = m_pLastAttacker;
    if (IsLive(touching) && (!IsBuilding(touching) || (!previous && !underAttack))) found = touching;

    // With nothing found the target stays as it was, be it the base, the boss or an earlier
    // opponent.
    if (found) m_pTarget = found;
    OnEngagement(found != nullptr);
}

// A patrol breaks off for a fight and resumes once only the base is left to go for.
void CXModel::OnEngagement(bool found) {
    if (!m_actionScript || !m_actionScript->HasScript()) return;

    ScriptAction& action = m_actionScript->action;
    // An engaged script is released only when the base is the target and this tick found nothing.
    // A script on hold is not broken off by a fight.
    if (m_pTarget == GetOpponentBase()) {
        if (!found && action == ScriptAction::Engaged) action = ScriptAction::Idle;
    } else if (found && action != ScriptAction::Hold) {
        action = ScriptAction::Engaged;
    }
}

void CXModel::SetRateTargetType() {
    if (m_iUnitClass == UnitClass::Hero || m_bSpecialUnit) return;
    switch (m_iAttackType) {
    case AttackType::Defender:
    case AttackType::Blaster:
    case AttackType::Tank:
    case AttackType::Air: return;
    default:
        if (Chance(c_iBaseRushPercent)) m_bBaseRush = true;
    }
}

void CXModel::SetCurTargetObj() {
    // The request to fill the list lasts for one call, while the count is renewed each time.
    const bool collect = std::exchange(m_bCollectOpponents, false);
    m_iOpponentsInRange = 0;
    m_listOpponentsInRange.clear();
    if (!IsSideGroup(m_iGroup)) return;

    const bool ignoresBuildings = m_iCreateID == Hero::Laser || m_iCreateID == Hero::Giant;
    const float rear = Ahead({-m_fSkillRangeBackward, 0, 0}).x;
    for (CXModel* opponent : CXObjManager::Models(OpposingGroup(m_iGroup))) {
        // The sign makes one test serve both facings: at x 300 with a backward range of 50, the
        // rear is 250 facing right and 350 facing left, and an opponent at 240 or 360 respectively
        // falls behind it.
        if (opponent->IsDeActive() || (opponent->m_vPos.x - rear) * FacingSign() < 0) continue;
        if (!CXCollision::IsLength3D(m_vPos, opponent->m_vPos, m_fSkillRangeForward)) continue;

        if (collect) {
            m_listOpponentsInRange.emplace_back(opponent);
            opponent->m_shortTimer.Start();
        }
        // Relies on the unit classes being numbered below UnitClass::Building.
        if (!ignoresBuildings || opponent->m_iUnitClass < UnitClass::Building) ++m_iOpponentsInRange;
    }
}

void CXModel::OnAggroCurTarget() {
    for (CXModel* enemy : CXObjManager::Models(Group::Enemy)) {
        // An enemy already being pulled keeps its first point until its timer stops.
        if (enemy->IsDeActive() || enemy->m_aggroMoveTimer.IsRunning()) continue;
        if (!CXCollision::IsLength3D(m_vPos, enemy->m_vPos, m_fSkillRangeForward)) continue;
        enemy->m_aggroMoveTimer.Start();
        enemy->m_vAggroMovePoint = GroundPoint();
    }
}

void CXModel::ResetAggroCurTarget() {
    for (CXModel* enemy : CXObjManager::Models(Group::Enemy)) {
        if (!enemy->IsDeActive()) enemy->m_aggroMoveTimer.Stop();
    }
}

void CXModel::OnAggroMove() {
    if (!m_aggroMoveTimer.IsRunning()) return;

    PVRTVec3 step;
    CXTransform::Delta(m_vPos, step, m_vAggroMovePoint, 0.05f);
    // Height is left out so that the pull does not drag a flyer down.
    m_vPos += {step.x, 0, step.z};
    m_aggroMoveTimer.Advance(c_iTauntTicks);
}
