// The haste and cloaking skills on the player's units, alone and together.
#include "battle/objects/effect/effect.h"
#include "battle/objects/model/model_support.h"
#include "battle/rules/object_manager.h"

namespace {

// By skill level.
constexpr int c_iHasteTicks[] = {120, 170, 220};
constexpr int c_iCloakingTicks[] = {140, 190, 250};

// Replaces the walking speed outright instead of scaling it, so slow and fast units run equally
// fast under haste.
constexpr float c_fHasteSpeed = 10;
constexpr int c_iCloakedBlend = Blend::Opacity(9);

void ShowAura(CXModel& model, int aura) {
    SpawnFollowing(aura, &model, {0, -model.m_body.height, -1});
}

// The kind is tested before the cast, so the owner is read from haste and cloaking auras alone and
// other units keep theirs.
void RemoveSingleAuras(const CXModel& model) {
    for (CXObj* object : CXObjManager::Objects(Group::WorldFx)) {
        if (object->m_iCreateID != Fx::HasteAura && object->m_iCreateID != Fx::CloakingAura) continue;
        if (static_cast<CXFx*>(object)->m_pOwner == &model) object->SendDestroy();
    }
}

void RunHaste(CXModel& model) {
    // This has to be asked before Advance moves the timer on, or the aura would miss its starting
    // tick.
    if (model.m_hasteTimer.IsJustStarted()) ShowAura(model, Fx::HasteAura);
    const bool over = model.m_hasteTimer.Advance(c_iHasteTicks[model.m_iHasteLevel]);
    model.m_fSpeed = over ? model.m_fBaseSpeed : c_fHasteSpeed;
}

void RunCloaking(CXModel& model) {
    if (model.m_cloakingTimer.IsJustStarted()) ShowAura(model, Fx::CloakingAura);
    const bool over = model.m_cloakingTimer.Advance(c_iCloakingTicks[model.m_iCloakingLevel]);
    model.m_desc.blendOverride = over ? Blend::Normal : c_iCloakedBlend;
}

// Sets neither speed nor blend while it runs: both carry over from RunHaste and RunCloaking, which
// ran earlier in the tick that started it.
void RunCombinedBuff(CXModel& model) {
    if (model.m_combinedBuffTimer.IsJustStarted()) {
        RemoveSingleAuras(model);
        ShowAura(model, Fx::CombinedAura);
    }
    // Both timers are kept running, since they are what the other rules look at.
    model.m_hasteTimer.Start();
    model.m_cloakingTimer.Start();

    // Two thirds of both durations together, in whole ticks: at level 0 for both, (120 + 140) * 2
    // / 3 gives 173.
    const int duration = (c_iHasteTicks[model.m_iHasteLevel] + c_iCloakingTicks[model.m_iCloakingLevel]) * 2 / 3;
    if (!model.m_combinedBuffTimer.Advance(duration)) return;
    // If both timers were left running, MoveSkills would start the combined buff again on the next
    // tick.
    model.m_hasteTimer.Stop();
    model.m_cloakingTimer.Stop();
    model.m_fSpeed = model.m_fBaseSpeed;
    model.m_desc.blendOverride = Blend::Normal;
}

}  // namespace

void CXModel::MoveSkills() {
    if (m_bMotionLock) return OnMoveScriptOnly();
    if (IsDeActive() || m_iGroup != Group::Player) return;

    if (!m_combinedBuffTimer.IsRunning()) {
        if (m_hasteTimer.IsRunning()) RunHaste(*this);
        if (m_cloakingTimer.IsRunning()) RunCloaking(*this);
        // Tested after both single buffs have advanced, so one that has just run out does not
        // count.
        if (m_hasteTimer.IsRunning() && m_cloakingTimer.IsRunning()) m_combinedBuffTimer.Start();
    }
    if (m_combinedBuffTimer.IsRunning()) RunCombinedBuff(*this);
}
