/*
 * Keeps the touches of a frame as a list plus one separate last touch, and answers hit tests on
 * them. Positions are turned into design space as they are stored, so the tests need not know the
 * screen side. A test picks the first record of the asked kinds and judges that one alone against
 * its area. Records stay until OnTouch() drops them. The tilt reading also turns the screen here.
 */
#include "frame/input/system_device.h"

#include "frame/geometry/collision.h"
#include "frame/save/save_files.h"

namespace {

// SetAcceleration() scales by 100, so this is a reading of 0.6. Between -60 and 60 the screen
// keeps its side.
constexpr float c_fTiltToTurn = 60;

// A record of any other kind, or one cleared at the end of a frame, answers no test.
bool IsAsked(const XTouchControl& touch, int mask) {
    const bool known = touch.kind == Touch::Began || touch.kind == Touch::Moved || touch.kind == Touch::Ended;
    return known && (touch.kind & mask) != 0;
}

PVRTVec2 ToDesignSpace(PVRTVec2 point) {
    switch (CXDeviceRendering::m_iLandScape) {
    // With a height of 320, the host's (100, 300) becomes (100, 20).
    case LandScape::Normal: return {point.x, c_fScreenHeight - point.y};
    case LandScape::Turned: return {c_fScreenWidth - point.y, point.x};
    default: return point;
    }
}

Hit TestRect(const XTouchControl* touch, PVRTVec2 topLeft, PVRTVec2 size, XTouchControl* out) {
    if (!touch) return Hit::None;
    // Filled for a miss as well. With no touch of the asked kinds it stays as it was.
    if (out) *out = *touch;
    const PVRTVec2 at = touch->position;
    return CXCollision::IsRect2D(at.x, at.y, 1, 1, topLeft.x, topLeft.y, size.x, size.y) ? Hit::Inside : Hit::Outside;
}

Hit TestCircle(const XTouchControl* touch, PVRTVec2 centre, float radius, XTouchControl* out) {
    if (!touch) return Hit::None;
    if (out) *out = *touch;
    return CXCollision::IsLength2D(touch->position, centre, radius) ? Hit::Inside : Hit::Outside;
}

}  // namespace

void CXSystemDevice::SetTouch(int kind, PVRTVec2 position, PVRTVec2 previous) {
    m_vTouches.push_back({ToDesignSpace(position), ToDesignSpace(previous), kind});
}

void CXSystemDevice::SetTouchOne(int kind, PVRTVec2 position, PVRTVec2 previous) {
    m_lastTouch = {ToDesignSpace(position), ToDesignSpace(previous), kind};
}

Hit CXSystemDevice::IsTouched(int mask, PVRTVec2 topLeft, PVRTVec2 size, XTouchControl* out) const {
    return TestRect(FindTouch(mask), topLeft, size, out);
}

Hit CXSystemDevice::IsTouchedEx(int mask, PVRTVec2 centre, float radius, XTouchControl* out) const {
    return TestCircle(FindTouch(mask), centre, radius, out);
}

Hit CXSystemDevice::IsTouchedOne(int mask, PVRTVec2 topLeft, PVRTVec2 size, XTouchControl* out) const {
    return TestRect(FindLastTouch(mask), topLeft, size, out);
}

Hit CXSystemDevice::IsTouchedOneEx(int mask, PVRTVec2 centre, float radius, XTouchControl* out) const {
    return TestCircle(FindLastTouch(mask), centre, radius, out);
}

const XTouchControl* CXSystemDevice::FindTouch(int mask) const {
    for (const XTouchControl& touch : m_vTouches) {
        // The pointer leads into the vector, so it holds only until the next SetTouch() or
        // OnTouch().
        if (IsAsked(touch, mask)) return &touch;
    }
    return nullptr;
}

const XTouchControl* CXSystemDevice::FindLastTouch(int mask) const {
    return IsAsked(m_lastTouch, mask) ? &m_lastTouch : nullptr;
}

void CXSystemDevice::OnTouch() {
    m_lastTouch = {};
    m_vTouches.clear();
}

void CXSystemDevice::CheckUIRotationLandsacpe() {
    if (CXFileOptionSystems::Find() && !CXFileOptionSystems::Record().autoRotation) return;

    // SetLandScape() stores the side it replaces, so the old side catches up with the current one
    // on the second call with the same tilt. Then this check rests until the tilt reverses.
    const LandScape previous = CXDeviceRendering::m_iLandScapeOld;
    if (previous == LandScape::Turned && m_vAcceleration.x < -c_fTiltToTurn) UIRotationLandscape(LandScape::Normal);
    if (previous == LandScape::Normal && m_vAcceleration.x > c_fTiltToTurn) UIRotationLandscape(LandScape::Turned);
}
