// The touches of the current frame, in design space, and the hit tests that poll them.
#pragma once

#include <vector>

#include "frame/app/singleton.h"
#include "frame/geometry/vectors.h"
#include "frame/render/device_rendering.h"

// Bits: a hit test takes any mix of them.
namespace Touch {
constexpr int Began = 1;
constexpr int Moved = 2;
constexpr int Ended = 4;
constexpr int Any = Began | Moved | Ended;
}  // namespace Touch

// The first touch of the kinds asked for decides.
enum class Hit { None = 0, Inside = 1, Outside = 5902 };

struct XTouchControl {
    PVRTVec2 position;
    PVRTVec2 previous;
    int kind = 0;
};

class CXSystemDevice : public CSingleton<CXSystemDevice> {
public:
    // These take the host's positions, with y up.
    void SetTouch(int kind, PVRTVec2 position, PVRTVec2 previous);
    void SetTouchOne(int kind, PVRTVec2 position, PVRTVec2 previous);

    Hit IsTouched(int mask, PVRTVec2 topLeft, PVRTVec2 size, XTouchControl* out = nullptr) const;
    Hit IsTouchedEx(int mask, PVRTVec2 centre, float radius, XTouchControl* out = nullptr) const;
    // The same on the frame's last touch alone.
    Hit IsTouchedOne(int mask, PVRTVec2 topLeft, PVRTVec2 size, XTouchControl* out = nullptr) const;
    Hit IsTouchedOneEx(int mask, PVRTVec2 centre, float radius, XTouchControl* out = nullptr) const;
    // The first touch of these kinds wherever it lies, or null.
    const XTouchControl* FindTouch(int mask) const;

    // Forgets the frame's touches.
    void OnTouch();

    void OnStartAccelerometer() { m_bAccelerometerRunning = true; }
    void OnStopAccelerometer() { m_bAccelerometerRunning = false; }
    void SetAcceleration(PVRTVec3 acceleration) { m_vAcceleration = acceleration * 100; }
    void CheckUIRotationLandsacpe();
    void UIRotationLandscape(LandScape mode) { CXDeviceRendering::SetLandScape(mode); }

    // For the app's going to the background and its return, though the host does without them. A battle still being
    // fought stops behind its pause menu; the return brings back the screen side that was left.
    void OnPause();
    void OnResume();

private:
    const XTouchControl* FindLastTouch(int mask) const;

    bool m_bAccelerometerRunning = false;
    PVRTVec3 m_vAcceleration;
    std::vector<XTouchControl> m_vTouches;
    XTouchControl m_lastTouch;
};
