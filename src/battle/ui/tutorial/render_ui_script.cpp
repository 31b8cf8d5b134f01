/*
 * Plays one tick-timed script on a screen. The constructor picks the script, the first OnTranslate
 * loads it, and after that each logic step applies the records that have come due and then looks
 * for taps, while OnRender2D draws and moves the tick on. A Wait record stops the tick; a tap on
 * the highlight releases it and passes the step number to OnMoveTutorial, which does the step's
 * work. A hero's scene stays active after its End record until the fade-out has finished, and
 * fades in once it has been reset.
 */
#include "battle/ui/tutorial/render_ui_script.h"

#include "battle/ui/hud/hud.h"
#include "battle/ui/tutorial/scene_actors.h"
#include "battle/ui/tutorial/tutorial_progress.h"
#include "battle/ui/tutorial/tutorial_scripts.h"
#include "battle/ui/tutorial/tutorial_steps.h"
#include "frame/app/render_engine.h"
#include "frame/audio/music.h"
#include "frame/input/button.h"

namespace {

// From this tick on, a hero's scene that was seen before shows its skip mark and takes the skip
// tap.
constexpr int c_iFirstSkipTick = 21;

PVRTVec2 ReadVec2(const ScriptRecord& record, int first) {
    return {record.Float(first), record.Float(first + 1)};
}

PVRTVec3 ReadVec3(const ScriptRecord& record, int first) {
    return {record.Float(first), record.Float(first + 1), record.Float(first + 2)};
}

}  // namespace

CXRenderUIScript::CXRenderUIScript() {
    OnCheckTutorial();
}

void CXRenderUIScript::OnCheckTutorial() {
    const std::optional<Tutorial> tutorial = ChooseTutorial(CXRenderEngine::GetView()->m_eViewID);
    if (!tutorial) return;
    m_iTutorial = *tutorial;
    m_bLoaded = true;
    m_bActive = true;
}

void CXRenderUIScript::Initialize() {
    m_cursor = ScriptCursor(GetTutorialScript(m_iTutorial));
    // The battle's tutorials hold the ready-go banner back until their last step.
    if (m_iTutorial == Tutorial::FirstBattle || m_iTutorial == Tutorial::BaseUpgrade) {
        CXRenderUIinGame::Get().m_iReadyGo = 0;
    }
    // This crowd has no records in the script, so it is made here, once, before the first record
    // is applied.
    if (m_iTutorial == Tutorial::SceneFerrondo) CreateZombieBlock();
}

void CXRenderUIScript::OnTranslate() {
    if (!m_bLoaded || !m_bActive) return;
    if (!m_cursor.HasScript()) Initialize();

    while (const auto record = m_cursor.Next(m_iTick)) SetActionScript(*record);
    // The ring fills during ticks 150 to 179. This script's Wait comes at 251, so it never holds
    // the tick inside that span, where a repeated tick would add the same zombie again.
    if (m_iTutorial == Tutorial::SceneKorvath) CreateZombieRing(m_iTick);
    OnButtons();
}

void CXRenderUIScript::OnRender2D() {
    // This stands before the active check because ResetTutorialObjects has already cleared
    // m_bActive when the fade-in begins.
    if (m_bEnding && FadeIn()) m_bEnding = false;
    if (!m_bLoaded || !m_bActive) return;
    Draw();
    // The script starts with its first logic step, however often the screen has been drawn by then.
    if (m_cursor.HasScript() && !m_bWaitTap) ++m_iTick;
}

void CXRenderUIScript::SetActionScript(const ScriptRecord& record) {
    switch (record.action) {
    case TutorialOp::Focus: m_vFocus = ReadVec3(record, 0); break;
    case TutorialOp::Highlight:
        m_eDrawMode = DrawMode::Highlight;
        m_highlight = {ReadVec2(record, 0), ReadVec2(record, 2)};
        m_iStep = record.Int(4);
        m_vText = ReadVec2(record, 5);
        break;
    case TutorialOp::Arrow:
        m_vArrow = ReadVec2(record, 0);
        m_iArrowMotion = record.Int(2);
        break;
    case TutorialOp::Window: m_window = {ReadVec2(record, 0), ReadVec2(record, 2)}; break;
    case TutorialOp::Wait: m_bWaitTap = true; break;
    case TutorialOp::End: OnEnd(); break;
    case TutorialOp::Text:
        m_eDrawMode = DrawMode::TextOnly;
        m_iStep = record.Int(0);
        m_vText = ReadVec2(record, 1);
        break;
    case TutorialOp::Actor: CreateActor(record.Int(0), ReadVec3(record, 1), record.Int(4), record.Int(5) != 0); break;
    case TutorialOp::Effect: CreateSceneEffect(record.Int(0), ReadVec3(record, 1), record.Int(4) != 0); break;
    }
}

void CXRenderUIScript::OnEnd() {
    // The shop's tutorials are marked by their purchases, and the boss's scene is never skipped.
    if (m_iTutorial == Tutorial::FirstBattle || m_iTutorial == Tutorial::BaseUpgrade || IsHeroScene()) {
        MarkTutorialDone(m_iTutorial);
    }

    if (IsHeroScene()) {
        // m_bActive stays set, so Draw keeps running and can finish the fade-out.
        m_bEnding = true;
    } else {
        m_bActive = false;
    }
}

bool CXRenderUIScript::IsHeroScene() const {
    return m_iTutorial == Tutorial::SceneFerrondo || m_iTutorial == Tutorial::SceneKorvath;
}

bool CXRenderUIScript::IsSkippable() const {
    // The hero check comes first, so the boss's scene, which has no record, is never looked up.
    return IsHeroScene() && IsTutorialDone(m_iTutorial) && m_iTick >= c_iFirstSkipTick && !m_bEnding;
}

std::optional<PVRTVec2> CXRenderUIScript::GetAwaitedTap() const {
    // The heroes' scenes wait with nothing highlighted, so no tap can release their Wait.
    if (!m_bActive || !m_bWaitTap || m_eDrawMode != DrawMode::Highlight) return std::nullopt;
    return m_highlight.centre;
}

void CXRenderUIScript::OnButtons() {
    if (GetAwaitedTap() && TouchArea::Box(m_highlight.centre, m_highlight.size).IsHit(Touch::Ended)) {
        CXMusic::SetWave("cursor06");
        // The highlight stays hidden until the next Highlight record. After the tap at tick 11 of
        // the first battle, that is tick 20.
        m_eDrawMode = DrawMode::Nothing;
        m_bWaitTap = false;
        OnMoveTutorial(m_iTutorial, m_iStep);
    }
    if (IsSkippable() && c_skipArea.IsHit(Touch::Ended)) m_bEnding = true;
}

void CXRenderUIScript::ResetTutorialObjects() {
    // The actors leave while the scene still runs, so that none of them counts as a kill.
    ClearScene();
    // m_bEnding is left set, because the fade-in that follows depends on it.
    m_bLoaded = false;
    m_bActive = false;
    m_bWaitTap = false;
    m_vFocus = c_vHomeFocus;
}
