/*
 * Gives the front-end screens their shared music, button, map and sprite helpers. Map screens keep
 * the view's offset and the glide counter themselves and pass them in by reference; Recentre moves
 * them on through EaseView, one step a call. The frame helpers only work out which frame of a
 * motion to show.
 */
#include "screens/front_end.h"

#include "battle/names/create_ids.h"
#include "battle/objects/object.h"
#include "frame/app/render_engine.h"
#include "frame/audio/music.h"
#include "frame/geometry/transform.h"
#include "frame/render/projection.h"
#include "frame/sprite/sprite_store.h"

bool IsFadedIn() {
    return CXRenderEngine::GetView()->m_bFadedIn;
}

void StartMusic(ViewMusic music) {
    // The enum's value is the index into the table of names, so the two must keep the same order.
    CXMusic::Get().SetUpScreen(c_strViewMusic[static_cast<int>(music)]);
}

void UseMapProjection() {
    CXGeometry::Initialize();
    CXGeometry::SetProj(c_fScreenCentreX, 0, c_fScreenDepth);
}

bool UpdateWithClick(Button& button, const TouchArea& area, const char* click) {
    const ButtonEvent event = button.Update(area);
    if (event.released) CXMusic::SetWave(click);
    return event.fired;
}

PVRTVec3 GetDragStep(const XTouchControl& touch) {
    const PVRTVec2 step = (touch.position - touch.previous) * 2.5f;
    return {step.x, step.y, 0};
}

bool EaseView(PVRTVec3& offset, PVRTVec3 target, float rate) {
    PVRTVec3 step;
    CXTransform::Delta(offset, step, target, rate);
    offset += step;
    // The view counts as arrived within 1.5 units and is not set exactly on the target.
    return (target - offset).Length() < 1.5f;
}

void Recentre(int& counter, PVRTVec3& offset, PVRTVec3 target) {
    if (counter == 0) return;
    // A glide started at 1 reaches 21 on its twentieth call, and so ends there at the latest.
    ++counter;
    // The map's edge can keep the view from ever arriving, so the glide also ends by time.
    if (EaseView(offset, target, 0.25f) || counter > 20) counter = 0;
}

int GetLoopFrame(int spriteID, int motion, int ticks, int extraTicks) {
    const _tVXSPRITE* sprite = CVxSprite::GetAppendSDF(spriteID);
    if (!sprite || sprite->GetFrameCount(motion) == 0) return 0;
    // With 2 ticks a frame, 1 extra and 4 frames, tick 14 gives 14 / 3 = 4, which wraps to frame
    // 0. The lower bound of 1 prevents a division by zero.
    return ticks / std::max(sprite->GetTicksPerFrame(motion) + extraTicks, 1) % sprite->GetFrameCount(motion);
}

int GetHeldFrame(int spriteID, int motion, int frame) {
    // The outer max comes last, so a motion without frames gives 0 and not -1.
    return std::max(std::min(frame, CVxSprite::GetFrameCount(spriteID, motion) - 1), 0);
}

void DrawAreaIcon(int spriteID, PVRTVec2 at, SpriteStyle style, bool conquered) {
    CXObj costume;
    costume.m_iCreateID = conquered ? 0 : Costume::MapPicture;
    // The style is this function's own copy, so the pointer to the local costume does not reach
    // the caller's style.
    style.costume = &costume;
    CXRender2D::Draw(spriteID, at, style);
}

SpriteStyle Shaded(SpriteStyle style, float shade) {
    style.blend = Blend::Tinted;
    style.colour = PVRTVec3{shade, shade, shade} / 255;
    return style;
}
