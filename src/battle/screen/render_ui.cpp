/*
 * Runs the battle's managers once for logic and once for drawing in each frame, both in a fixed
 * order. Drawing order is also layering: the hero panel goes over the HUD and controller, and the
 * tutorial over the panel. The panel slides in while there is a player object and out when there
 * is none.
 */
#include "battle/screen/render_ui.h"

#include <string>

#include "battle/names/sprite_ids.h"
#include "battle/objects/model/model.h"
#include "battle/rules/build_manager.h"
#include "battle/rules/controller.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/waves/arena_script_manager.h"
#include "battle/rules/waves/event_script_manager.h"
#include "battle/rules/waves/stage_script_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/render/render_2d.h"
#include "frame/render/render_mode.h"
#include "frame/text/draw_font.h"

namespace {

constexpr int c_iHeroPanelSlide = 20;

enum HeroPanelMotion { PanelFrame = 5, PanelPortrait = 7, PanelWeapon = 9 };

}  // namespace

void CXRenderUI::OnTranslate() {
    CXController::Get().OnTranslate();
    CXBuildManagerinGame::Get().OnTranslate();
    CXRenderUIinGame::Get().OnTranslate();
    CXRenderUIScript::Get().OnTranslate();
    CXGameManager::Get().OnTranslate();
    CXStageScriptManager::Get().OnTranslate();
    CXEventScriptManager::Get().OnTranslate();
    CXArenaScriptManager::Get().OnTranslate();
}

// The economy and the scripts count their frames here, so the logic of a frame sees the count that the last one left.
void CXRenderUI::OnRender2D() {
    CXRenderUIinGame::Get().OnRender2D();
    CXBuildManagerinGame::Get().OnRender2D();
    CXController::Get().OnRender2D();
    OnHero();
    CXRenderUIScript::Get().OnRender2D();
    CXGameManager::Get().OnRender2D();
    CXStageScriptManager::Get().OnRender2D();
    CXEventScriptManager::Get().OnRender2D();
    CXArenaScriptManager::Get().OnRender2D();
}

void CXRenderUI::OnHero() {
    // Moves 20 a frame over a distance of 200, so a full slide takes 10 frames.
    const int offset = m_iHeroPanelOffset + (CXRenderMode::Get().GetPlayer() ? c_iHeroPanelSlide : -c_iHeroPanelSlide);
    m_iHeroPanelOffset = std::clamp(offset, c_iHeroPanelHidden, 0);
    // Tests the unclamped value. Resting at -200 without a player gives -220 and draws nothing,
    // while the first frame of sliding in gives -180 and draws.
    if (offset < c_iHeroPanelHidden) return;

    CXRender2D::Draw(Sprite::SpareHeroPanel, m_iHeroPanelOffset + 5, 5, {.motion = PanelFrame});
    CXRender2D::Draw(Sprite::SpareHeroPanel, m_iHeroPanelOffset + 14, 15, {.motion = PanelPortrait});
    OnWeapon();
}

void CXRenderUI::OnWeapon() const {
    const CXObj* player = CXRenderMode::Get().GetPlayer();
    // The panel is still drawn while it slides out, when there may be no player left, so the
    // pointer has to be tested before the ammunition is read.
    if (!player || !player->IsModel()) return;
    CXRender2D::Draw(Sprite::SpareHeroPanel, m_iHeroPanelOffset + 76, 60, {.motion = PanelWeapon, .scale = 0.4f});
    CDrawFont::String("x " + std::to_string(player->AsModel()->m_iSpecialAmmo), m_iHeroPanelOffset + 91, 53,
                      Align::Left, 45);
}
