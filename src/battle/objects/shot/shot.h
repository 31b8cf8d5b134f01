// Every projectile: bullets, thrown weapons, beams, shells, mines, hopping carriers and area blasts.
#pragma once

#include "battle/objects/object.h"
#include "frame/app/ref.h"

class CXFx;
class CXModel;

// What a shot does below the ground line.
enum class GroundMode { Stick, Die, Bounce, Stop };

// A rise and fall along a sine: the angle grows by the step every tick. An angle of 0 means no arc.
struct XShotArc {
    float angle = 0;
    float step = 0;
    float height = 0;
};

class CXShoot : public CXObj {
public:
    void OnTransform() override;
    void OnRendering() override;
    void OnAnimation() override;
    void OnAttackCollide() override;
    void OnSendMessage(Message message, CXObj* other) override;

    // Makes the attack box from the body size.
    void SetAttackCollideBase();
    // Sets hit points, maximum hit points and attack power alike, so that the shot is spent by one hit.
    void SetPower(float power);
    bool IsColossusGun() const;
    bool IsCollide(const CXObj* other) const;
    // Whether the other object is a mechanic whose shield still stands.
    static bool IsShield(const CXObj* other);

    bool m_bLanded = false;     // a sticking shot has reached the ground
    int m_iLife = 0;            // tick at which the fade-out starts; 0 never
    bool m_bVanish = false;     // ends at once instead of fading
    XShotArc m_flightArc;       // the flight arc of the kind
    bool m_bCollidable = true;  // clear: hits nothing
    GroundMode m_eGroundMode = GroundMode::Stick;
    int m_iBounceCount = 0;
    bool m_bLoop = false;              // the animation wraps
    bool m_bEndAtLastFrame = true;     // clear: holds its last frame
    bool m_bDeathBlast = false;        // leaves a blast, smoke and sparks
    bool m_bExplosion = false;         // leaves an explosion on the ground
    bool m_bPuff = false;              // leaves a puff
    bool m_bPierce = false;            // hits cost it no hit points
    bool m_bCentredX = true;           // clear: the hit box lies ahead
    bool m_bCentredY = true;           // clear: the hit box lies above
    bool m_bGrowIn = false;            // the body grows in from nothing
    int m_iScriptPhase = 0;            // of the final boss's guns
    CountUpTimer m_hitFlash;           // runs for 5 ticks after a hit
    PVRTVec3 m_vHomingPoint;           // flown straight at while not zero
    XShotArc m_lobArc = {.step = 10};  // the lob arc that a thrower gives
    float m_fSpeed = 1;                // homing speed; a lob keeps its first x velocity here
    float m_fKeptVelocityY = 0;
    float m_fKeptVelocityZ = 0;
    float m_fStartAttackPower = 0;
    float m_fSoundVolume = 1;
    Ref<CXObj> m_pAttachOwner;   // the object it is fixed to
    Ref<CXObj> m_pOwner;         // the model that fired it
    PVRTVec3 m_vSteeringAngles;  // degrees; x is the one that flights turn
    float m_fSteeringSign = 1;   // first steering factor: the thrower's facing sign
    float m_fSteeringTurn = 1;   // second steering factor: which way a swirl turns
    PVRTVec3 m_vAttachOffset;    // from the attach owner; x is mirrored by its facing
    PVRTVec3 m_vSavedAttachOffset;
    bool m_bAutoFace = true;  // faces along its x velocity
    bool m_bRotateWithFlight = false;
    bool m_bDrawn = true;
    bool m_bOwnerFacing = true;  // takes its attach owner's facing

private:
    static constexpr int c_iEmptyHopperMotion = 2;

    bool HasLostItsOwner() const;
    void OnDynamics();
    void OnLobArc();
    void FollowAttachOwner();
    void OnGround();
    bool CanBounce() const { return m_eGroundMode == GroundMode::Bounce && m_iBounceCount <= 1; }
    void Bounce();
    void OnCheckTickProc();
    void OnReleaseTick();

    bool CanHit(const CXModel& model) const;
    void OnCollidePolygon();
    void OnHit(CXObj* other);
    void OnDeath(CXObj* other);
    void OnFxes();
    void LeaveBlast();
    void LeaveExplosion();
    CXModel* EjectMecha();
    void DestructException();

    void OnSpecifyID();
    void OnHop();
    void OnMoveTargetScript();

    bool m_bDestructed = false;
    BodySize m_fullBody;  // the size that a growing shot grows to
};

class CXEnemyShoot : public CXShoot {};
