// The action script: a small timed program that moves a model while it has nothing to fight.
#include "battle/objects/model/model_support.h"

namespace {

// Plays a list of timed records that give a model its velocity. OnScript lets RunActionScript
// perform the records that have fallen due, SetActionScript turns them into the current action,
// and OnScript then writes that action's velocity over the one already there. Two clocks are in
// use: record times run on state.tick, which OnScript leaves standing while the model is engaged,
// and endTick is compared with the model's own m_iTick.
constexpr int c_iHoldTicks = 2400;

PVRTVec3 ReadVector(const ScriptRecord& record) {
    return {record.Float(0), record.Float(1), record.Float(2)};
}

// Skips the records before the given time without performing them, then shifts baseTick so that
// the script's clock reads that time: at tick 500, a jump to 120 makes baseTick 380. A loop record
// must come later than the time it names, or RunActionScript would meet it again within the same
// tick, without end.
void JumpToTime(XModelActionScript& state, int time) {
    state.cursor.Rewind();
    for (auto record = state.cursor.Peek(); record && record->tick < time; record = state.cursor.Peek()) {
        state.cursor.Next(record->tick);
    }
    state.baseTick = state.tick - time;
}

// With repeats at 3, the first arrival sets loopsLeft to 3 and jumps, the next two leave 2 and 1
// and jump, and the fourth reaches 0 and goes on, so the passage plays four times. One counter
// serves the whole script, so counted loops cannot be nested.
void RunCountedLoop(XModelActionScript& state, int time, int repeats) {
    state.loopsLeft = state.looping ? state.loopsLeft - 1 : repeats;
    state.looping = state.loopsLeft > 0;
    if (state.looping) JumpToTime(state, time);
}

}  // namespace

void CXModel::CreateAIScript(bool hold) {
    if (!m_actionScript) m_actionScript.emplace();
    if (!hold) return;
    m_actionScript->action = ScriptAction::Hold;
    m_actionScript->velocity = {};
    m_actionScript->endTick = c_iHoldTicks;
}

void CXModel::SetTable(AITableBands table, bool hold) {
    CreateAIScript(hold);
    m_listHpBands.insert(m_listHpBands.end(), table.begin(), table.end());
}

void CXModel::SelectHpBand() {
    XModelActionScript& state = *m_actionScript;
    const float percent = m_fHP * 100 / m_fMaxHP;
    for (const XModelHpBand& band : m_listHpBands) {
        // Full health must count as 100 whichever way the division rounds.
        if (percent <= band.lowPercent || std::min(percent, 100.0f) > band.highPercent) continue;
        // Compared by address, so a script runs on while the model stays in its band, and a new
        // band starts at its first record. At exactly 50 percent a band from 0 to 50 applies, not
        // one from 50 to 100.
        if (band.script.data() != state.script.data()) {
            state.script = band.script;
            state.cursor = ScriptCursor(band.script);
            state.baseTick = state.tick;
        }
        return;
    }
}

void CXModel::OnScript() {
    AITable();
    if (!m_actionScript || m_actionScript->action == ScriptAction::Engaged) return;
    RunActionScript();

    XModelActionScript& state = *m_actionScript;
    if (state.action == ScriptAction::Idle) return;

    const bool mayBeEndless = state.action == ScriptAction::WalkToPoint || state.action == ScriptAction::Move;
    if (m_iTick >= state.endTick && !(mayBeEndless && state.endTick == 0)) {
        state.action = ScriptAction::Idle;
        return;
    }
    m_vVel =
        state.action == ScriptAction::WalkToPoint ? (state.point - m_vPos).Normalized() * m_fSpeed : state.velocity;
    m_vVel.y = 0;
}

void CXModel::RunActionScript() {
    if (!m_actionScript || !m_actionScript->HasScript()) return;

    XModelActionScript& state = *m_actionScript;
    while (const auto record = state.cursor.Next(state.tick - state.baseTick)) SetActionScript(*record);
    ++state.tick;
}

void CXModel::SetActionScript(const ScriptRecord& record) {
    if (!m_actionScript) return;

    XModelActionScript& state = *m_actionScript;
    const auto action = static_cast<ScriptAction>(record.action);
    switch (action) {
    case ScriptAction::Idle: break;
    case ScriptAction::WalkToPoint: state.point = ReadVector(record); break;
    case ScriptAction::Move: state.velocity = ReadVector(record); break;
    case ScriptAction::MoveUntil:
    case ScriptAction::Hold:
        state.velocity = ReadVector(record);
        state.endTick = record.Int(3);
        break;
    // The jumps return before the action is stored, so the movement in progress carries on.
    case ScriptAction::Loop: return JumpToTime(state, record.Int(0));
    case ScriptAction::CountedLoop: return RunCountedLoop(state, record.Int(0), record.Int(1));
    default: return;
    }
    state.action = action;
}
