/*
 * Tests a rectangle or circle against the frame's touches and runs the arm and release steps of a
 * button on the answers.
 */
#include "frame/input/button.h"

Hit TouchArea::Test(int mask, XTouchControl* out) const {
    const CXSystemDevice& device = CXSystemDevice::Get();
    return m_bCircle ? device.IsTouchedEx(mask, m_vOrigin, m_vSize.x, out)
                     : device.IsTouched(mask, m_vOrigin, m_vSize, out);
}

ButtonEvent Button::Update(const TouchArea& armArea, const TouchArea& releaseArea) {
    const bool armed = armArea.IsHit(Touch::Began);
    if (armed) m_bArmed = true;

    // Tested after arming, so a button can arm and fire in one call.
    const Hit release = m_bArmed ? releaseArea.Test(Touch::Ended) : Hit::None;
    if (release != Hit::None) m_bArmed = false;
    return {.armed = armed, .released = release != Hit::None, .fired = release == Hit::Inside};
}
