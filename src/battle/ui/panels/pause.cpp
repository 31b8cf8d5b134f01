/*
 * Runs the battle's pause menu: a button opens it, a choice mostly opens a question in the message
 * box, and a later tick takes the answer in OnPopUp. A Yes requests another view, except in the
 * arena, where giving up ends the game as lost. While the message box or the options panel is
 * shown, the menu stays drawn but its buttons rest.
 */
#include "battle/ui/panels/pause.h"

#include "battle/names/sprite_ids.h"
#include "battle/rules/game_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/panels/option.h"
#include "battle/ui/panels/panel_layout.h"
#include "battle/ui/panels/pop_up.h"
#include "frame/app/game_state.h"
#include "frame/app/render_engine.h"
#include "frame/audio/music.h"
#include "frame/render/render_2d.h"
#include "frame/save/save_files.h"
#include "frame/sprite/sprite_store.h"
#include "frame/text/draw_font.h"

namespace {

// Indexed by Choice, so it must keep the order of that enum.
constexpr int c_iChoiceMotion[CXRenderPause::ChoiceCount] = {PanelMotion::Restart, PanelMotion::GiveUp,
                                                             PanelMotion::Options, PanelMotion::MainMenu};

void Ask(PopUpID id, const char* title, const char* question) {
    CXRenderPopUp::Get().Open(id, PopUpStyle::YesNo, title, question);
}

void AskToGiveUp() {
    if (CXGameMode::Is(GameMode::Arena)) {
        // Both wordings use the same id; OnPopUp looks at the game mode again to decide what a Yes
        // does.
        return Ask(PopUpID::GiveUp, "RESULT", "Do you want to move? |^1.01.00.0World Map.");
    }
    Ask(PopUpID::GiveUp, "GIVE UP",
        "Do you want to return to |the World Map? |Your game data will be |^1.01.00.0Not Saved.");
}

void Choose(int choice) {
    switch (choice) {
    case CXRenderPause::Restart:
        return Ask(PopUpID::Restart, "Restart Game",
                   "Do you want to try this |stage again from the |^1.01.00.0Beginning?");
    case CXRenderPause::GiveUp: return AskToGiveUp();
    case CXRenderPause::Options: return CXRenderOption::Get().SetEnable(true);
    case CXRenderPause::MainMenu: return AskForMainMenu();
    }
}

void DrawBackdrop() {
    const _MyBitmap* picture = CVxSprite::GetBitmap(Sprite::PauseBackground);
    // Without the bitmap the menu still appears, just with no backdrop.
    if (!picture) return;
    CXRender2D::DrawSprite(picture, 0, 0, c_fScreenWidth, picture->height, 0, 0, picture->width, picture->height);
}

void DrawStageName() {
    // Both indexes count from 0: area 0 and stage 2 read "Area 1-3".
    const std::string name = "Area " + std::to_string(CSStageSystem::m_iCurStage + 1) + "-" +
                             std::to_string(CSStageSystem::m_iCurStageMini + 1);
    CDrawFont::String(name, 10, 10, Align::Left, 70);
}

}  // namespace

void CXRenderPause::OnTranslate() {
    // Nothing moves once the view is changing or the stage is over, the close-down counter
    // included.
    if (CXRenderEngine::IsLeaving() || CXRenderUIinGame::Get().IsGameStageEnd()) return;
    OnPauseButton();
    // Polled before the test of m_bEnable, because a Yes in the arena closes the menu and the
    // lines below must see that.
    OnPopUp();
    if (!m_bEnable) return MoveClose();
    if (!IsModalPanelShown()) OnButton();
}

void CXRenderPause::OnPauseButton() {
    if (m_bEnable || IsModalPanelShown()) return;
    if (m_PauseButton.Update(MenuLayout::PauseButton).fired) SetEnable(true);
}

void CXRenderPause::OnButton() {
    for (int choice = 0; choice < ChoiceCount; ++choice) {
        if (!IsChoiceFired(choice)) continue;
        Choose(choice);
        // Written after any choice, even one that merely opens a question.
        CXFileOptionSystems::Write();
    }
    if (!IsExitFired()) return;
    Close();
    CXMusic::Get().PlayMusic();
}

void CXRenderPause::OnPopUp() {
    CXRenderPopUp& box = CXRenderPopUp::Get();
    if (box.IsAnsweredYes(PopUpID::MainMenu)) CXRenderEngine::RequestView(ViewID::Title);
    if (box.IsAnsweredYes(PopUpID::Restart)) CXRenderEngine::RequestView(ViewID::Battle);
    if (!box.IsAnsweredYes(PopUpID::GiveUp)) return;
    if (!CXGameMode::Is(GameMode::Arena)) return CXRenderEngine::RequestView(ViewID::Map);

    // The arena has no other end, so giving up leads to its result.
    CXGameManager::Get().m_iGameEnd = GameEnd::Lost;
    // Shuts the menu at once. Close would set the counter to 1 and keep the menu drawn for the
    // close-down ticks, over the result.
    m_bEnable = false;
    m_iClose = 0;
}

void CXRenderPause::OnRender2D() const {
    if (!IsShown()) return;
    DrawBackdrop();
    DrawWindow(PauseWindow);
    for (int choice = 0; choice < ChoiceCount; ++choice) {
        DrawChoice(choice, c_iChoiceMotion[choice], m_ChoiceButtons[choice].IsArmed());
    }
    DrawExits();
    DrawStageName();
}
