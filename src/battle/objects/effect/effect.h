// Every effect and timed picture of the battle, from sparks and shadows to the scripted aircraft and hero entrances.
#pragma once

#include "battle/objects/object.h"
#include "frame/app/ref.h"

class CXFx : public CXObj {
public:
    void OnTransform() override;
    void OnRendering() override;
    void OnAnimation() override;
    void OnSendMessage(Message message, CXObj* other) override;
    void CheckProc() override;

    // Follows the owner at an offset and ends with it.
    void Follow(CXObj* owner, PVRTVec3 offset = {});
    // Follows the owner along the ground line, just behind it, as a shadow does.
    void FollowOnGround(CXObj* owner);

    Ref<CXObj> m_pOwner;                // followed; the effect ends with it
    Ref<CXObj> m_pLifeLink;             // not followed; the effect ends with it
    PVRTVec3 m_vFixedPosition;          // while following, each non-zero component replaces that coordinate
    PVRTVec3 m_vBaseScale = {1, 1, 1};  // a shadow's scale on the ground
    PVRTVec3 m_vOwnerOffset;            // x is mirrored by the owner's facing
    bool m_bOwnerFacing = true;         // takes its owner's facing
    int m_iFadeBase = 0;                // alpha or blend level that the fade starts from
    int m_iPhase = 0;                   // counter or start tick, by kind
    float m_fKeptValue = 1;             // by kind
    PVRTVec3 m_vSweep;                  // where the helicopter aims
    bool m_bDrawn = true;
    int m_iAmount = 0;              // what a floating number shows
    bool m_bLoop = false;           // the animation wraps
    bool m_bEndAtLastFrame = true;  // clear: holds its last frame
    int m_iLife = 0;                // tick at which the fade-out starts; 0 never
    bool m_bFadeBlend = true;       // clear: stays opaque while it fades

private:
    void StartFadeBase();
    void FollowOwner();
    void OnReleaseTick();
    void OnDrawFont();
    void DestructException();

    void MoveSkillIcon();
    // False when the effect has come to rest and the remaining steps are to be skipped.
    bool OnKindStep();
    void OnHeroAppearSceneFx();
    void OnSpecifyID();

    bool m_bDestructed = false;
};
