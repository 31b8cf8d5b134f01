// The point that the battle view is centred on while the player steers no unit. Others place it; it keeps itself
// inside the battlefield and shakes on request.
#pragma once

#include "battle/objects/object.h"

class CXCamera : public CXObj {
public:
    void OnTransform() override;
    void OnRendering() override {}

    // Puts the camera back to its resting height and depth.
    void SetCamPos();
    // Starts a screen shake unless one is running.
    void SetCrash();
    // Moves to the focus point of a running scene, and tells whether there is one.
    bool IsSceneScript();

    PVRTVec3 m_vKeyVelocity;  // the pan speed of a swipe
    CountUpTimer m_shake;

private:
    void OnInterfaceController();
    void OnMoveCrash();
    void KeepInBounds();
};
