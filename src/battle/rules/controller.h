// Eases the view toward what it should look at, pans it with a swipe, and gives a unit under the player's direct
// control its joystick and buttons.
#pragma once

#include <vector>

#include "battle/rules/touch_button.h"
#include "frame/app/singleton.h"
#include "frame/geometry/vectors.h"

class CXController : public CSingleton<CXController> {
public:
    void Initialize();
    void OnTranslate();
    void OnRender2D() const;

    // Lets go of the joystick.
    void Reset();
    // Starts the camera-return countdown unless it runs already.
    void StartCameraReturn();

    float m_fJoyAngle = 0;    // The joystick's direction in degrees.
    float m_fJoyLength = 0;   // How far it is dragged.
    PVRTVec3 m_vTarget;       // The render origin that the easing moves toward.
    PVRTVec3 m_vCamera;       // The camera point in the world, which objects are clipped against.
    int m_iCameraReturn = 0;  // The camera-return countdown; 0 idle.

private:
    void MoveButtons();
    void MoveJoystick();
    // Sets the target, and answers the rate at which to approach it.
    float Aim();
    void MoveCameraReturn();
    void Ease(float rate);

    bool m_bJoyActive = false;
    PVRTVec2 m_vJoyTouch;  // Where the joystick was last held.
    std::vector<CXTouchButton> m_vButtons;
};
