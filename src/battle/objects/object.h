// CXObj is the root of everything on the battlefield: a place, a body, hit points and an animated sprite.
// x runs along the field from the player's base, y downward to the ground line, z into the distance.
#pragma once

#include <memory>

#include "battle/objects/count_up_timer.h"
#include "frame/app/ref.h"
#include "frame/geometry/vectors.h"
#include "frame/render/render_desc.h"

class CXModel;
class CXRender3D;
struct _tVXSPRITE;

constexpr float c_fGroundY = 230;

enum class Message { Hit = 1, Destroy = 2 };
enum class LifeState { Live = 0, Deleted = 3 };

// Width and height stand on the feet point; the radius serves for distances and depth.
struct BodySize {
    float width = 0, height = 0, radius = 0;

    constexpr bool operator==(const BodySize&) const = default;
};

// Relative to the position, as seen facing right. Without a width or a height it hits nothing.
struct AttackBox {
    float x = 0, y = 0, width = 0, height = 0;
};

// Replaces the blend override, colour and alpha of the render description while drawing.
struct Tint {
    int mode = 0;  // 0 none, otherwise the blend override
    PVRTVec3 colour;
    int alpha = 255;
};

class CXObj : public Referable {
public:
    CXObj();
    virtual ~CXObj();

    virtual void OnTransform() {}
    virtual void OnRendering();
    // The clock alone: it never wraps the frame, which is each subclass's business.
    virtual void OnAnimation();
    virtual void OnAttackCollide() {}
    virtual void OnTickProc() { ++m_iTick; }
    virtual void OnSendMessage(Message message, CXObj* sender);
    virtual PVRTVec3 OnCollide(CXObj*, PVRTVec3 vector, float, float) { return vector; }
    virtual void CheckProc() {}

    void SendDestroy() { OnSendMessage(Message::Destroy, nullptr); }
    void SendHit(CXObj* attacker) { OnSendMessage(Message::Hit, attacker); }

    void Create2D(int spriteID);
    void Create3D(int mesh, bool animated);
    void OnRender2D();

    // Ignored without a sprite and under the motion lock. A different motion starts at frame 0.
    void SetMotion(int motion);
    int GetMotion() const { return m_desc.motion; }
    int GetFrame() const { return m_desc.frame; }

    // The mirror flag: a mirrored object faces left.
    bool IsMirrored() const { return m_desc.mirror; }
    void SetMirrored(bool mirrored) { m_desc.mirror = mirrored; }
    float FacingSign() const { return IsMirrored() ? -1.0f : 1.0f; }
    // The position plus an offset whose x points the way the object faces.
    PVRTVec3 Ahead(PVRTVec3 offset) const { return m_vPos + PVRTVec3{offset.x * FacingSign(), offset.y, offset.z}; }
    // The point of the ground line under the object.
    PVRTVec3 GroundPoint() const { return {m_vPos.x, c_fGroundY, m_vPos.z}; }

    bool IsDelete() const { return m_eLife == LifeState::Deleted; }
    bool IsZeroHP() const { return m_fHP <= 0; }
    // Targeting, collisions and damage all pass over a deactivated object.
    bool IsDeActive() const { return IsDelete() || IsZeroHP(); }

    bool IsModel() const { return m_pAsModel != nullptr; }
    // Null for anything but a fighting model.
    CXModel* AsModel() const { return m_pAsModel; }

    // The top left corner of the body box.
    PVRTVec3 GetTranslate() const { return {m_vPos.x - m_body.width / 2, m_vPos.y - m_body.height, m_vPos.z}; }
    bool IsAttackCollide(const CXObj* target) const;
    // The velocity that takes this body round, or out of, another that it touches.
    PVRTVec3 SlidingVector(const CXObj* other, PVRTVec3 velocity);

    // What the pair loops read of every object comes first, to share a cache line.
    PVRTVec3 m_vPos{0, 0, 600};
    BodySize m_body{20, 20, 20};
    float m_fHP = 1;
    LifeState m_eLife = LifeState::Live;
    int m_iCreateID = 0;
    int m_iGroup = 0;
    XRenderDESC m_desc{.project = true, .colour = {}};  // motion, frame, mirror flag, alpha, blend override, colour

    PVRTVec3 m_vRot;  // degrees: tilt about x, tilt about y, rotation about z
    PVRTVec3 m_vScale{1, 1, 1};
    PVRTVec3 m_vVel;        // units per tick
    PVRTVec3 m_vRenderPos;  // position minus the render origin, written by the object manager
    AttackBox m_attackBox;
    float m_fBodyOffsetX = 0;  // shifts the body in the object manager's clipping test

    Ref<CXObj> m_pLastAttacker;
    Ref<CXObj> m_pTarget;
    float m_fSightRange = 300;
    float m_fViewAngle = 360;  // degrees
    PVRTVec3 m_vFacing{1, 0, 0};

    float m_fMaxHP = 1;
    float m_fAttackPower = 1;
    float m_fExtraDamagePercent = 0;  // of the victim's maximum hit points, added to each hit
    bool m_bConverted = false;        // an infected copy that fights for the other side

    int m_iTick = 0;  // updates since creation
    int m_iFrameCount = 0;
    int m_iTicksPerFrame = 1;
    int m_iSubTick = 0;       // updates since the frame last advanced
    bool m_bAnimated = true;  // false freezes the frame
    bool m_bMotionLock = false;

    _tVXSPRITE* m_pSprite = nullptr;
    Tint m_tint;
    int m_iRenderLayer = 0;       // 0 or 1; any other value keeps the object out of the render sort
    bool m_bScreenFixed = false;  // an overlay drawn at its own position, not its render position
    std::unique_ptr<CXRender3D> m_pRender3D;

protected:
    CXModel* m_pAsModel = nullptr;

private:
    CountUpTimer m_slideTimer;
};

// A scenery prop whose motion loops.
class CXObject : public CXObj {
public:
    void OnAnimation() override;
};

// True for a reference that was given an object which has since been deactivated or deleted.
template <class T>
bool IsLost(const Ref<T>& object) {
    return object ? object->IsDeActive() : object.IsGone();
}
