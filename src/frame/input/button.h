// The two-phase button: a touch that begins on it arms it, and the next touch to end fires it or lets it go.
#pragma once

#include "frame/geometry/vectors.h"
#include "frame/input/system_device.h"

class TouchArea {
public:
    static constexpr TouchArea Rect(PVRTVec2 topLeft, PVRTVec2 size) { return {topLeft, size, false}; }
    static constexpr TouchArea Rect(float x, float y, float w, float h) { return Rect({x, y}, {w, h}); }
    static constexpr TouchArea Box(PVRTVec2 centre, PVRTVec2 size) { return Rect(centre - size / 2, size); }
    static constexpr TouchArea Circle(PVRTVec2 centre, float radius) { return {centre, {radius, radius}, true}; }
    static constexpr TouchArea Screen() { return Rect(0, 0, c_fScreenWidth, c_fScreenHeight); }

    // Twice as wide and high about the same centre: the usual release area.
    constexpr TouchArea Doubled() const {
        return m_bCircle ? Circle(m_vOrigin, m_vSize.x * 2) : Rect(m_vOrigin - m_vSize / 2, m_vSize * 2);
    }

    constexpr PVRTVec2 Centre() const { return m_bCircle ? m_vOrigin : m_vOrigin + m_vSize / 2; }

    Hit Test(int mask, XTouchControl* out = nullptr) const;
    bool IsHit(int mask, XTouchControl* out = nullptr) const { return Test(mask, out) == Hit::Inside; }

private:
    constexpr TouchArea(PVRTVec2 origin, PVRTVec2 size, bool circle)
        : m_vOrigin(origin), m_vSize(size), m_bCircle(circle) {}

    PVRTVec2 m_vOrigin;
    PVRTVec2 m_vSize;
    bool m_bCircle;
};

// What happened to a button in this frame. It makes no sound: callers choose the click and its moment.
struct ButtonEvent {
    bool armed = false;
    bool released = false;  // An armed button was let go, inside its release area or not.
    bool fired = false;     // It was let go inside.
};

class Button {
public:
    ButtonEvent Update(const TouchArea& armArea, const TouchArea& releaseArea);
    ButtonEvent Update(const TouchArea& armArea) { return Update(armArea, armArea.Doubled()); }

    bool IsArmed() const { return m_bArmed; }
    void Disarm() { m_bArmed = false; }

private:
    bool m_bArmed = false;
};
