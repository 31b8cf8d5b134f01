#include "battle/rules/controller.h"

#include "battle/names/sprite_ids.h"
#include "battle/objects/model/model.h"
#include "battle/objects/scenery/camera.h"
#include "battle/rules/game_manager.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/geometry/transform.h"
#include "frame/render/projection.h"
#include "frame/render/render_2d.h"
#include "frame/render/render_mode.h"

namespace {

constexpr PVRTVec2 c_vPadCentre = {75, 240};
constexpr float c_fPadGrabRadius = 60;
constexpr float c_fPadDragRadius = 160;
constexpr float c_fPadReleaseRadius = 50;
constexpr float c_fKnobTravel = 35;

constexpr int c_iCameraReturnFrames = 10;

constexpr float c_fEaseRate = 0.1f;
constexpr float c_fJumpEaseRate = 0.2f;
constexpr float c_fPanEaseRate = 0.5f;
constexpr float c_fSceneEaseRate = 0.05f;

CXModel* GetControlledUnit() {
    const CXObj* player = CXRenderMode::Get().GetPlayer();
    return player ? player->AsModel() : nullptr;
}

// The controlled unit, while the camera follows it.
const CXModel* GetFollowedUnit() {
    const CXModel* unit = GetControlledUnit();
    return unit == CXRenderMode::Get().m_pFocus.Get() ? unit : nullptr;
}

// A followed machine's death starts the return at once, but its crew comes out only when its fall ends, and the last
// one out is the player's to steer. The view waits for them, or for the wreck to go without them.
bool IsFallenMachineStillManned() {
    const CXObj* focus = CXRenderMode::Get().m_pFocus.Get();
    const CXModel* machine = focus ? focus->AsModel() : nullptr;
    return machine && machine->IsZeroHP() && !machine->IsDelete() && machine->HasCrew();
}

bool IsLastTouchIn(int kinds, PVRTVec2 topLeft, PVRTVec2 size, XTouchControl* touch = nullptr) {
    return CXSystemDevice::Get().IsTouchedOne(kinds, topLeft, size, touch) == Hit::Inside;
}

// How fast a sideways swipe across the field moves the camera; 0 without one.
float GetPanSpeed() {
    XTouchControl touch;
    if (!IsLastTouchIn(Touch::Moved, {0, 60}, {c_fScreenWidth, 200}, &touch)) return 0;
    const bool overCorner = IsLastTouchIn(Touch::Moved, {0, 218}, {81, 102});
    const bool overProductionBar = IsLastTouchIn(Touch::Moved, {315, 235}, {165, 85});
    if (overCorner || overProductionBar) return 0;

    const PVRTVec2 swipe = touch.position - touch.previous;
    if (std::abs(swipe.y) >= 35 || std::abs(swipe.x) <= 5) return 0;
    return -5.5f * std::clamp(swipe.x, -580.0f, 580.0f);
}

// The first part of each hero's scene drifts slowly.
bool IsSceneOpening() {
    const int tick = CXRenderUIScript::Get().m_iTick;
    return (CXRenderUIScript::IsPlaying(Tutorial::SceneFerrondo) && tick < 120) ||
           (CXRenderUIScript::IsPlaying(Tutorial::SceneKorvath) && tick < 320);
}

// The view rises with a followed unit only so far, and for a hero only during its leaps.
float LimitHeight(float y, const CXModel& unit) {
    if (unit.m_iUnitClass == UnitClass::Heavy || unit.m_iUnitClass == UnitClass::Infantry) return std::max(y, -30.0f);
    if (unit.m_iUnitClass != UnitClass::Hero) return y;
    if (y > 0) return 20;
    return unit.IsMotionIn(Motion::AirLeap, Motion::AirDash) ? std::max(y, -130.0f) : y + 20;
}

}  // namespace

void CXController::Initialize() {
    using enum CXTouchButton::Kind;
    m_vButtons = {
        {Key3, {440, 213}},   {Key2, {405, 275}}, {Key1, {335, 275}}, {Key4, {440, 100}},
        {Toggle, {260, 275}}, {Leave, {28, 75}},  {Eject, {66, 95}},
    };
}

void CXController::OnTranslate() {
    MoveButtons();
    if (GetFollowedUnit()) MoveJoystick();

    const float rate = Aim();
    MoveCameraReturn();
    Ease(IsSceneOpening() ? c_fSceneEaseRate : rate);

    if (TouchArea::Circle(m_vJoyTouch, c_fPadReleaseRadius).IsHit(Touch::Ended)) Reset();
}

void CXController::MoveButtons() {
    if (CXGameManager::Get().IsNext()) return;
    // Asked anew for each button, because the one that ejects the pilot changes who is controlled.
    for (CXTouchButton& button : m_vButtons) {
        if (CXModel* unit = GetControlledUnit()) button.Move(*unit);
    }
}

void CXController::MoveJoystick() {
    constexpr int held = Touch::Began | Touch::Moved;
    if (TouchArea::Circle(c_vPadCentre, c_fPadGrabRadius).IsHit(held)) m_bJoyActive = true;

    XTouchControl touch;
    if (!m_bJoyActive || !TouchArea::Circle(c_vPadCentre, c_fPadDragRadius).IsHit(held, &touch)) return;
    const PVRTVec2 drag = touch.position - c_vPadCentre;
    m_vJoyTouch = touch.position;
    m_fJoyLength = drag.Length();
    m_fJoyAngle = ToDegrees(std::atan2(drag.y, drag.x));
}

void CXController::Reset() {
    m_fJoyLength = 0;
    m_fJoyAngle = 0;
    m_bJoyActive = false;
}

float CXController::Aim() {
    if (const CXModel* unit = GetFollowedUnit()) {
        const float lead = unit->m_iUnitClass == UnitClass::Building ? 0 : 50;
        m_vTarget = unit->Ahead({lead, 0, 0}) -
                    PVRTVec3{CXGeometry::PROJ_AXIS_X, CXGeometry::PROJ_AXIS_Y + 240, CXGeometry::PROJ_AXIS_Z + 50};
        return unit->IsAirborne() ? c_fJumpEaseRate : c_fEaseRate;
    }

    // Any other focus writes the target itself.
    const CXRenderMode& view = CXRenderMode::Get();
    CXCamera* camera = view.m_pCamera;
    if (!camera || view.m_pFocus.Get() != camera) return c_fEaseRate;

    camera->m_vKeyVelocity.x = CXGameManager::Get().IsNext() ? 0 : GetPanSpeed();
    m_vTarget = camera->m_vPos - PVRTVec3{CXGeometry::PROJ_AXIS_X, 240, 650};
    return c_fPanEaseRate;
}

void CXController::StartCameraReturn() {
    if (m_iCameraReturn == 0) m_iCameraReturn = 1;
}

void CXController::MoveCameraReturn() {
    if (m_iCameraReturn == 0 || IsFallenMachineStillManned()) return;
    if (++m_iCameraReturn <= c_iCameraReturnFrames) return;
    m_iCameraReturn = 0;

    // A followed unit may have been deleted by now; the camera then takes over where the view stands.
    CXRenderMode& view = CXRenderMode::Get();
    view.m_pCamera->m_vPos = view.m_pFocus ? view.m_pFocus->m_vPos : PVRTVec3{m_vCamera.x, c_fGroundY, 0};
    view.m_pCamera->m_vPos.z = 250;
    view.m_pFocus = view.m_pCamera.Get();
    view.SetPlayer(nullptr);
}

void CXController::Ease(float rate) {
    PVRTVec3& origin = CXRenderMode::Get().m_vOrigin;
    PVRTVec3 step;
    CXTransform::Delta(origin, step, m_vTarget, rate);
    origin += step;
    origin.z = std::clamp(origin.z, -400.0f, -100.0f);
    if (const CXModel* unit = GetFollowedUnit()) origin.y = LimitHeight(origin.y, *unit);

    m_vCamera = origin + PVRTVec3{CXGeometry::PROJ_AXIS_X, CXGeometry::PROJ_AXIS_Y + 240, CXGeometry::PROJ_AXIS_Z - 50};
}

void CXController::OnRender2D() const {
    if (!GetControlledUnit()) return;
    for (const CXTouchButton& button : m_vButtons) button.Draw();

    const float angle = ToRadians(m_fJoyAngle);
    const PVRTVec2 knob = PVRTVec2{std::cos(angle), std::sin(angle)} * std::min(m_fJoyLength, c_fKnobTravel);
    CXRender2D::Draw(Sprite::SpareController, c_vPadCentre, {.scale = 0.8f, .blend = c_iControlBlend});
    CXRender2D::Draw(Sprite::SpareHeroPanel, c_vPadCentre + knob);
}
