// The roster of the own heroes on the field: a card with the hero's face and a health bar beneath it, three to a row.
#include <algorithm>

#include "battle/names/groups.h"
#include "battle/names/sprite_ids.h"
#include "battle/objects/model/model.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/hud/hud_sheet.h"
#include "battle/ui/loadout/catalogue.h"
#include "frame/render/render_2d.h"

namespace {

constexpr int c_iRosterColumns = 3;
// Below the resource panel, clear of the skill bar.
constexpr PVRTVec2 c_vFirstCard = {24, 78};
constexpr PVRTVec2 c_vCardSpacing = {44, 44};
constexpr float c_fFaceScale = 0.7f;
constexpr PVRTVec2 c_vHealthBar = {32, 4};
constexpr float c_fHealthBarTop = 15;
constexpr PVRTVec3 c_vHealthLeft = {96, 245, 15};
constexpr PVRTVec3 c_vHealthLost = {40, 40, 40};

// Slots fill a row before starting the next: slot 4 is column 1 of row 1, at (24 + 44, 78 + 44) =
// (68, 122).
PVRTVec2 GetCardCentre(int slot) {
    return c_vFirstCard + PVRTVec2{c_vCardSpacing.x * static_cast<float>(slot % c_iRosterColumns),
                                   c_vCardSpacing.y * static_cast<float>(slot / c_iRosterColumns)};
}

// Health is a share from 0 to 1. The full-width dark bar goes down first and the coloured one over
// it, so what stays dark is the health lost. At 0.25 the coloured part is 8 of 32 wide.
void DrawCard(PVRTVec2 at, int hero, float health) {
    CXRender2D::Draw(Sprite::GameUI, at, {.motion = HudMotion::HeroRosterCard});
    CXRender2D::Draw(Sprite::HeroFaces, at, {.motion = hero - Catalogue::FirstHero, .scale = c_fFaceScale});
    const float left = at.x - c_vHealthBar.x / 2;
    const float top = at.y + c_fHealthBarTop;
    CXRender2D::DrawRect(left, top, c_vHealthBar.x, c_vHealthBar.y, c_vHealthLost, Fill::Solid);
    CXRender2D::DrawRect(left, top, c_vHealthBar.x * health, c_vHealthBar.y, c_vHealthLeft, Fill::Solid);
}

}  // namespace

// The slot moves on only when a card is drawn, so skipped models leave no gap and the cards behind
// a lost hero close up. The clamp keeps the bar inside its frame if health falls below zero or
// rises above the maximum.
void CXRenderUIinGame::DrawUIHeroes() {
    int slot = 0;
    for (const CXModel* model : CXObjManager::Models(Group::Player)) {
        const int hero = Catalogue::FromCreateID(model->m_iCreateID);
        if (!Catalogue::IsHero(hero) || model->IsDeActive()) continue;
        DrawCard(GetCardCentre(slot++), hero, std::clamp(model->m_fHP / model->m_fMaxHP, 0.0f, 1.0f));
    }
}
