/*
 * Feeds a stage's timetable into the battle: Initialize looks the table up by area and mini,
 * OnRender2D moves the tick on, and OnTranslate carries out the rows that the cursor gives out for
 * it. Both wait while a UI script is active, so a pause delays the rows instead of dropping them.
 */
#include "battle/rules/waves/stage_script_manager.h"

#include "battle/objects/model/model.h"
#include "battle/rules/waves/spawning.h"
#include "battle/rules/waves/stage_scripts.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/game_state.h"

namespace {

void PlaceModel(int createID, PVRTVec3 position, bool hold) {
    CXModel* model = SpawnCombatant(createID, position)->AsModel();
    if (hold) model->SetTable({}, true);
    if (model->m_iGroup == Group::Enemy) model->SetMirrored(true);
    model->m_bHeroUpgrade = true;
}

}  // namespace

void CXStageScriptManager::Initialize() {
    m_cursor = ScriptCursor(FindStageScript(CSStageSystem::m_iCurStage, CSStageSystem::m_iCurStageMini));
}

bool CXStageScriptManager::IsRunning() {
    return !CXGameMode::HasEndlessWaves() && !CXRenderUIScript::IsActive();
}

void CXStageScriptManager::OnTranslate() {
    if (!IsRunning()) return;
    while (const auto record = m_cursor.Next(m_iTick)) SetActionScript(*record);
}

void CXStageScriptManager::OnRender2D() {
    if (IsRunning()) ++m_iTick;
}

// The value at 4 depends on the action: for Place it is the hold flag, for Launch a whole number
// passed on to CreateSkill.
void CXStageScriptManager::SetActionScript(const ScriptRecord& record) {
    const int createID = record.Int(0);
    const PVRTVec3 position = {record.Float(1), record.Float(2), record.Float(3)};
    switch (record.action) {
    case StageAction::Place: PlaceModel(createID, position, record.Int(4) != 0); break;
    case StageAction::Launch: CXRenderUIinGame::CreateSkill(createID, position, record.Int(4), 0); break;
    }
}
