// The strip at the top of the screen: the whole battlefield in small, with both bases' hit points.
#include "battle/names/groups.h"
#include "battle/names/sprite_ids.h"
#include "battle/objects/scenery/camera.h"
#include "battle/objects/spawn.h"
#include "battle/rules/game_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/hud/hud_field.h"
#include "battle/ui/hud/hud_layout.h"
#include "battle/ui/hud/hud_sheet.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/game_state.h"
#include "frame/audio/music.h"
#include "frame/render/render_2d.h"
#include "frame/render/render_mode.h"
#include "frame/sprite/sprite_store.h"

namespace {

constexpr float c_fStripWidth = HudLayout::StripRight - HudLayout::StripLeft;
constexpr float c_fStripY = 12;
constexpr float c_fOwnBarRight = 237;
constexpr float c_fEnemyBarLeft = 244;
constexpr int c_iEventMarkerFrames = 40;

float ClampToStrip(float x) {
    return std::clamp(x, HudLayout::StripLeft, HudLayout::StripRight);
}

// The stretch of the field that the strip stands for.
struct FieldSpan {
    float left, right;

    // A linear map onto the strip, held to its ends. On a span of 90 to 1710, x = 900 is 810 of
    // 1620, so it lands in the strip's middle. The two ends must differ, since their distance is
    // the divisor.
    float ToStrip(float x) const {
        return ClampToStrip(HudLayout::StripLeft + (x - left) * c_fStripWidth / (right - left));
    }
    // The inverse of ToStrip, but without a clamp: the caller must pass a position already held to
    // the strip.
    float ToField(float stripX) const {
        return left + (stripX - HudLayout::StripLeft) * (right - left) / c_fStripWidth;
    }
};

// The field positions the camera marker can stand for. Each step of buildRange moves the left end
// in by one plot. The right end is 1000 in a boss battle, follows a colossus if there is one, and
// otherwise moves in like the left.
FieldSpan GetCameraSpan(int buildRange) {
    const float left = 90 + c_fPlotWidth * buildRange;
    if (CXGameMode::Is(GameMode::Boss)) return {left, 1000};
    if (const CXObj* colossus = FindColossus()) return {left, std::clamp(colossus->m_vPos.x, 100.0f, 1710.0f)};
    return {left, 1710 - c_fPlotWidth * buildRange};
}

// Null while the view follows a unit.
CXCamera* FindFreeCamera() {
    const CXRenderMode& mode = CXRenderMode::Get();
    // The view is free when the object in focus is the camera itself.
    return mode.m_pFocus.Get() == mode.m_pCamera.Get() ? mode.m_pCamera.Get() : nullptr;
}

float GetBarWidth(const CXObj* object, const HudBar::Source& bar) {
    if (!object || object->IsZeroHP()) return 0;
    // Cut to whole texels and capped at the full bar: 333 of 1000 hit points on a 120 texel bar is
    // 39.96, drawn as 39.
    return std::min(std::trunc(object->m_fHP * bar.width / object->m_fMaxHP), bar.width);
}

void DrawBar(float x, float width, const HudBar::Source& bar, float skipped) {
    if (width <= 0) return;
    // Size on screen equals size in the picture, so a shorter bar is cropped and not squeezed.
    CXRender2D::DrawSprite(CVxSprite::GetBitmap(Sprite::GameUI), x, c_fStripY, width, bar.height, bar.x + skipped,
                           bar.y, width, bar.height);
}

// Both bars shrink toward the middle.
void DrawUIBaseHPBar() {
    const CXGameManager& game = CXGameManager::Get();
    const float own = GetBarWidth(game.GetBase(Side::Player), HudBar::OwnBase);
    // The right edge stays at 237. With 90 texels left, the bar starts at 147 and its first 30
    // texels are skipped.
    DrawBar(c_fOwnBarRight - own, own, HudBar::OwnBase, HudBar::OwnBase.width - own);

    // Without an enemy base the bar shows the boss; with neither, its width is 0 and nothing is
    // drawn.
    const CXObj* enemy = game.GetBase(Side::Enemy) ? game.GetBase(Side::Enemy) : game.GetBoss(Side::Enemy);
    DrawBar(c_fEnemyBarLeft, GetBarWidth(enemy, HudBar::EnemyBase), HudBar::EnemyBase, 0);
}

}  // namespace

void CXRenderUIinGame::MoveMapMoveRect() {
    XTouchControl touch;
    if (!HudLayout::Strip.IsHit(Touch::Began | Touch::Moved, &touch)) return;
    m_fCameraMarkerX = ClampToStrip(touch.position.x);
    // The marker follows the finger even while the view follows a unit; only a free camera is
    // moved with it.
    if (CXCamera* camera = FindFreeCamera()) camera->m_vPos.x = GetCameraSpan(m_iBuildRange).ToField(m_fCameraMarkerX);
}

void CXRenderUIinGame::SetMapMoveRect() {
    const CXCamera* camera = FindFreeCamera();
    // Otherwise the marker keeps its last place.
    if (!camera || camera->m_shake.IsRunning()) return;
    m_fCameraMarkerX = GetCameraSpan(m_iBuildRange).ToStrip(camera->m_vPos.x);
}

void CXRenderUIinGame::CreateFightRect(const CXObj* hit) const {
    if (CXRenderUIScript::IsPlaying(Tutorial::SceneFerrondo) || CXRenderUIScript::IsPlaying(Tutorial::SceneKorvath)) {
        return;
    }
    const CXObj* own = CXGameManager::Get().GetBase(Side::Player);
    const CXObj* enemy = CXGameManager::Get().GetBase(Side::Enemy);
    if (!hit || !own || !enemy) return;

    // Measured from base to base, unlike the camera marker, which uses GetCameraSpan.
    const float x = FieldSpan{own->m_vPos.x, enemy->m_vPos.x}.ToStrip(hit->m_vPos.x);
    // Depth becomes height on the strip: z = 170 gives 21, z = 425 gives 16.5 and z = 680 gives
    // 12.
    const float y = std::clamp(21 - (hit->m_vPos.z - 170) * 9 / 510, 12.0f, 21.0f);
    Spawn(Fx::FightMarker, {x, y, 0});
}

void CXRenderUIinGame::SetMapEventPosition(const CXObj* object) {
    // m_iEventMarker is both flag and counter: 0 is idle, and an event that comes while it runs is
    // dropped.
    if (m_iEventMarker != 0) return;
    m_iEventMarker = 1;
    // Without an object the marker appears at its previous place.
    if (object) m_fEventMarkerX = GetCameraSpan(m_iBuildRange).ToStrip(object->m_vPos.x);
}

void CXRenderUIinGame::DrawUIMap() {
    CXRender2D::Draw(Sprite::GameUI, c_fScreenCentreX, c_fStripY, {.motion = HudMotion::Strip});
    DrawUIBaseHPBar();
    CXRender2D::Draw(Sprite::GameUI, c_fScreenCentreX, c_fStripY, {.motion = HudMotion::Strip, .frame = 1});
    CXRender2D::Draw(Sprite::GameUI, m_fCameraMarkerX, 11, {.motion = HudMotion::CameraMarker, .stretch = {1, 0.75f}});
    DrawUIMapEventPosition();
}

void CXRenderUIinGame::DrawUIEventBKG() const {
    if (m_iEventMarker == 0) return;
    CXRender2D::Draw(Sprite::EventAlert, c_fScreenCentreX, c_fScreenCentreY,
                     {.stretch = {1.2f, 1}, .blend = Blend::Tinted});
}

void CXRenderUIinGame::DrawUIMapEventPosition() {
    if (m_iEventMarker == 0) return;
    if (m_iEventMarker == 1) CXMusic::SetWave("warning03");
    CXRender2D::Draw(Sprite::GameUI, m_fEventMarkerX, 33, {.motion = HudMotion::EventMarker});
    // Counted per draw, not per move: the marker shows for 40 draws, then returns to 0 and a new
    // event can start it. The sound above plays on the first draw only.
    if (++m_iEventMarker > c_iEventMarkerFrames) m_iEventMarker = 0;
}
