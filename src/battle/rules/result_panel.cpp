// The game manager after the battle: the camera's sweep to the fallen base, the result panel and the way out.
#include <string>

#include "battle/names/sprite_ids.h"
#include "battle/objects/scenery/camera.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/stage_reward.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/panels/pop_up.h"
#include "frame/app/render_engine.h"
#include "frame/audio/music.h"
#include "frame/render/render_2d.h"
#include "frame/render/render_mode.h"
#include "frame/save/save_files.h"
#include "frame/text/draw_font.h"

namespace {

constexpr int c_iSweepFrames = 50;

// The motions of the panel's sheet. The arena's own sheet has only its panel and its button.
enum PanelMotion { VictoryPanel, DefeatPanel, NextAfterVictory, Retry, NextAfterDefeat, NextInArena = 1 };

constexpr PVRTVec2 c_vButtonSize = ResultLayout::ButtonSize;
constexpr PVRTVec2 c_vLoneButton = ResultLayout::LoneButton;
constexpr PVRTVec2 c_vLeftButton = ResultLayout::LeftButton;
constexpr PVRTVec2 c_vRightButton = ResultLayout::RightButton;

constexpr float c_fBattleColumn = 257;
constexpr float c_fTotalColumn = 373;
constexpr PVRTVec3 c_vGreen = {96 / 255.0f, 245 / 255.0f, 15 / 255.0f};
constexpr PVRTVec3 c_vYellow = {1, 1, 0};

struct NumberRow {
    float y;
    float scale;
    PVRTVec3 colour;
    int highestShown;
};

constexpr NumberRow c_killsRow = {.y = 140, .scale = 100, .colour = c_vGreen, .highestShown = 9'999'999};
constexpr NumberRow c_goldRow = {.y = 175, .scale = 100, .colour = c_vYellow, .highestShown = 9'999'999};
constexpr NumberRow c_scoreRow = {.y = 210, .scale = 80, .colour = c_vGreen, .highestShown = 99'999'999};

void DrawRow(const NumberRow& row, int battle, int total) {
    const TextStyle style = {.align = Align::Right, .scale = row.scale, .tint = Blend::Tinted, .colour = row.colour};
    CDrawFont::m_XFont_004.DrawString(std::to_string(battle), c_fBattleColumn, row.y, style);
    // Only the total is capped at highestShown; the battle's own figure is drawn as it is.
    CDrawFont::m_XFont_004.DrawString(std::to_string(std::min(total, row.highestShown)), c_fTotalColumn, row.y, style);
}

void DrawButton(const Button& button, PVRTVec2 position, int motion) {
    CXRender2D::Draw(Sprite::StageClear, position, {.motion = motion, .frame = button.IsArmed() ? 1 : 0});
}

bool IsPressed(Button& button, PVRTVec2 position) {
    if (!button.Update(TouchArea::Rect(position, c_vButtonSize)).fired) return false;
    CXMusic::SetWave("cursor12");
    return true;
}

}  // namespace

// Input and drawing both ask this, so that the buttons answer where they are drawn: next moves
// from the middle to the right when retry stands beside it.
bool CXGameManager::IsRetryOffered() const {
    return m_iGameEnd == GameEnd::Lost && !CXGameMode::Is(GameMode::Arena);
}

// Nothing happens here during result frames 0 to 49, while the camera sweeps. A won boss fight
// then leaves without a button press; every other end waits for one in OnButton.
void CXGameManager::MoveResult() {
    if (m_iResultFrames < c_iSweepFrames) return;
    if (m_iGameEnd == GameEnd::Won && CXGameMode::IsBossFight()) {
        OnNextView();
    } else {
        OnButton();
    }
}

void CXGameManager::OnButton() {
    // The buttons are not updated while a pop-up is open, so a touch meant for the review prompt
    // cannot press a result button beneath it. A view already being left takes no further press
    // either.
    if (CXRenderPopUp::Get().IsShown() || CXRenderEngine::IsLeaving()) return;
    if (IsPressed(m_nextButton, IsRetryOffered() ? c_vRightButton : c_vLoneButton)) OnNextView();
    if (IsRetryOffered() && IsPressed(m_retryButton, c_vLeftButton)) CXRenderEngine::RequestView(ViewID::Battle);
}

void CXGameManager::OnNextView() const {
    const auto scenario = GetScenarioAfter(CSStageSystem::m_iCurStage, CSStageSystem::m_iCurStageMini);
    // Only a win can lead into a scenario, and only where GetScenarioAfter has one for this stage;
    // a loss skips it even there.
    if (m_iGameEnd == GameEnd::Won && scenario) {
        CXGameScenario::SetScenario(*scenario);
        CXRenderEngine::RequestView(ViewID::Scenario);
    } else {
        CXRenderEngine::RequestView(ViewID::MapMini);
    }
}

void CXGameManager::OnRender2D() {
    if (!IsNext()) return;
    // A boss's defeat leads straight into the story, and the arena is never won.
    if (m_iGameEnd == GameEnd::Won && (CXGameMode::IsBossFight() || CXGameMode::Is(GameMode::Arena))) return;

    if (m_iResultFrames < c_iSweepFrames) {
        SweepCamera();
    } else {
        Draw();
    }
}

// Moves only the camera; CXController eases the view after it once the focus is back on the
// camera. The target lies 128 further in from its end of the field for each step of m_iBuildRange:
// a range of 2 gives 1710 - 256 = 1454 at the enemy's end and 90 + 256 = 346 at the player's. Only
// a story win goes to the enemy's end, and the last area has no sweep.
void CXGameManager::SweepCamera() const {
    if (CSStageSystem::m_iCurStage == c_iAreaCount - 1) return;
    const float inset = 128.0f * CXRenderUIinGame::Get().m_iBuildRange;
    const bool toEnemyBase = m_iGameEnd == GameEnd::Won && CXGameMode::Is(GameMode::Story);
    CXRenderMode::Get().m_pCamera->m_vPos.x = toEnemyBase ? 1710 - inset : 90 + inset;
}

void CXGameManager::Draw() const {
    CXRender2D::FillScreen({0, 0, 0}, Blend::Opacity(6));
    // Motion 0 is the panel in the arena's own sheet too, so VictoryPanel also serves an arena
    // loss.
    CXRender2D::Draw(Sprite::StageClear, 0, 0, {.motion = IsRetryOffered() ? DefeatPanel : VictoryPanel});

    if (IsRetryOffered()) {
        DrawButton(m_nextButton, c_vRightButton, NextAfterDefeat);
        DrawButton(m_retryButton, c_vLeftButton, Retry);
    } else {
        DrawButton(m_nextButton, c_vLoneButton, m_iGameEnd == GameEnd::Won ? NextAfterVictory : NextInArena);
    }

    // Bank ran on the first result frame, so these totals already include this battle, and m_iGold
    // is by now the stage reward or the share kept after a defeat.
    const TSaveStage& slot = CXFileStageSystems::CurSlot();
    DrawRow(c_killsRow, m_iKills, slot.kills);
    DrawRow(c_goldRow, m_iGold, slot.gold);
    DrawRow(c_scoreRow, m_iScore, slot.score);
}
