// The flights, spins and trails that single kinds of shot add to the common dynamics.
#include "battle/names/create_ids.h"
#include "battle/objects/awaited_frames.h"
#include "battle/objects/effect/spawn_fx.h"
#include "battle/objects/scenery/camera.h"
#include "battle/objects/shot/shot.h"
#include "frame/geometry/transform.h"

namespace {

// Size of the beam picture at scale 1, from which a scale is turned into a body size: a length of
// 1.5 makes a body 195 wide.
constexpr float c_fBeamPictureWidth = 130;
constexpr float c_fBeamPictureHeight = 35;

// Hands the puff back so that a caller can still change it, as FlySteepLob does to shorten its
// life.
CXFx& LeavePuff(const CXShoot& shot, float scale = 0.2f) {
    return SpawnFx(Fx::Puff, shot, shot.Ahead({-10, 0, 0}), FlatScale(scale));
}

CXFx& LeaveSmoke(const CXShoot& shot, PVRTVec3 offset = {-20, 0, 0}) {
    CXFx& smoke = SpawnFx(Fx::Smoke, shot, shot.Ahead(offset));
    smoke.m_vRot = shot.m_vRot;
    return smoke;
}

void LeaveGlow(const CXShoot& shot, int createID, PVRTVec3 offset, float scale) {
    SpawnFx(createID, shot, shot.Ahead(offset), FlatScale(scale)).m_desc.blendOverride = Blend::Additive;
}

void TrailSparks(const CXShoot& shot) {
    if (IsTickOf(shot, 2)) LeaveGlow(shot, Fx::Trail, {}, 0.25f);
}

void TrailSmoke(const CXShoot& shot) {
    if (IsTickOf(shot, 2)) LeaveSmoke(shot);
}

void TrailExhaust(const CXShoot& shot) {
    if (IsTickOf(shot, 4)) LeavePuff(shot);
    TrailSmoke(shot);
}

void Spin(CXShoot& shot, float degrees) {
    shot.m_vRot.z += degrees;
}

// PointAlongFlight is left out unless the shot asks for it, so a shot without the flag keeps the
// rotation it has.
void TurnWithFlight(CXShoot& shot) {
    if (shot.m_bRotateWithFlight) PointAlongFlight(shot);
}

// Both the picture and the arming follow from the age alone. The mine shows motions 0, 1 and 2
// from ticks 0, 50 and 100, and from tick 115 it shows motion 3 and can hit.
void ArmMine(CXShoot& mine) {
    const int tick = mine.m_iTick;
    mine.SetMotion(tick < 50 ? 0 : tick < 100 ? 1 : tick < 115 ? 2 : 3);
    mine.m_bCollidable = tick >= 115;
}

struct Beam {
    float length;  // scales of the picture
    float firstThickness;
    float growth;
    float fullThickness;
};

// Needs to run from tick 0, where the first thickness is set, and on each tick after it. The
// growth is added on tick 0 too: a short beam shows 0.06 at first and is at its full 0.4 after
// about 35 ticks.
void Thicken(CXShoot& shot, const Beam& beam) {
    if (shot.m_iTick == 0) shot.m_vScale.y = beam.firstThickness;
    shot.m_vScale.x = beam.length;
    shot.m_vScale.y = std::min(shot.m_vScale.y + beam.growth, beam.fullThickness);
}

// Has to follow the change of scale, since it derives the body from it. Called after Thicken on
// each tick, it widens the hit box together with the picture.
void FitBodyToBeam(CXShoot& shot) {
    shot.m_body.width = shot.m_vScale.x * c_fBeamPictureWidth;
    shot.m_body.height = shot.m_vScale.y * c_fBeamPictureHeight;
}

void ShineBeam(CXShoot& shot) {
    switch (shot.m_iCreateID) {
    case Shot::ShortBeam:
        Thicken(shot, {.length = 1.5f, .firstThickness = 0.05f, .growth = 0.01f, .fullThickness = 0.4f});
        FitBodyToBeam(shot);
        break;
    case Shot::ThinBeam:
    case Shot::ThinBeam2:
        Thicken(shot, {.length = 3, .firstThickness = 0.02f, .growth = 0.01f, .fullThickness = 0.15f});
        FitBodyToBeam(shot);
        break;
    case Shot::WideBeam:
        // This beam has one fixed size, so it is set once: scales of 3 and 0.5 give a body of 390
        // by 17.5.
        if (shot.m_iTick != 0) break;
        shot.m_vScale = {3, 0.5f, 1};
        FitBodyToBeam(shot);
        break;
    case Shot::SuperBeam:
        // The body is left alone here, so the hit box does not grow with the picture.
        Thicken(shot, {.length = 5, .firstThickness = 0.1f, .growth = 0.04f, .fullThickness = 2});
        break;
    case Shot::EnemyBeam:
        Thicken(shot, {.length = 3.5f, .firstThickness = 0.05f, .growth = 0.05f, .fullThickness = 1});
        // Only the height follows the picture, up to 35 at full thickness. The width stays as it
        // was set elsewhere.
        shot.m_body.height = shot.m_vScale.y * c_fBeamPictureHeight;
        break;
    }
}

void FlyArcBolt(CXShoot& bolt) {
    // Negative y is up, so the bolt leaves at 45 degrees whichever way it flies.
    if (bolt.m_iTick == 0) bolt.m_vVel.y = -std::abs(bolt.m_vVel.x);
    PointAlongFlight(bolt);
    if (IsTickOf(bolt, 2)) SpawnFx(Fx::Trail, bolt, bolt.m_vPos);
}

void FlyBoosterShell(CXShoot& shell) {
    if (shell.m_iTick == 0) shell.m_fSpeed = shell.m_vVel.x;
    if (IsTickOf(shell, 2)) {
        // The exhaust doubles from tick 6: puffs go from a scale of 0.2 to 0.4 and smoke from 1 to
        // 2.
        const float boost = shell.m_iTick < 6 ? 1 : 2;
        LeavePuff(shell, 0.2f * boost);
        LeaveSmoke(shell).m_vScale = FlatScale(boost);
    }
    Spin(shell, 30);
}

// Slides along with its picture frozen, then stops and goes off.
void PlantBomb(CXShoot& bomb) {
    // The facing is taken on the first tick, while the launch velocity is still there; from tick
    // 20 the x velocity is zero and no longer tells a direction.
    if (bomb.m_iTick == 0) bomb.SetMirrored(bomb.m_vVel.x <= 0);
    bomb.m_bAnimated = bomb.m_iTick >= 20;
    if (bomb.m_bAnimated) {
        bomb.m_vVel.x = 0;
    } else {
        // Put back to the first frame on each sliding tick, so that the animation starts from its
        // beginning at tick 20.
        bomb.m_desc.frame = 0;
    }
}

void FlySteepLob(CXShoot& shot) {
    CastShadow(shot, Fx::Shadow, 0.5f);
    // The short life of 4 keeps the trail close behind the shot.
    if (IsTickOf(shot, 8)) LeavePuff(shot).m_iLife = 4;
    if (IsTickOf(shot, 4)) LeaveSmoke(shot).m_iLife = 4;
    // Without an arc there is nothing to follow, and the shot keeps its rotation.
    if (shot.m_lobArc.angle == 0) return;
    // Past 180 degrees the sine is negative and the shot is coming down. From 200 on the height
    // grows by 0.5 a tick, which makes the fall steeper than the rise.
    if (shot.m_lobArc.angle > 200) shot.m_lobArc.height += 0.5f;
    PointAlongFlight(shot);
}

// Drifts back out of its tube before the engine fires. Its puffs play out and go: one held on its first frame has no
// life to end it, and a torpedo leaves one every tick.
void FlyTorpedo(CXShoot& torpedo) {
    // Ten ticks at 3.2 take it 32 back against its facing; from then on it flies level at 18 a
    // tick.
    if (torpedo.m_iTick < 10) {
        torpedo.m_vVel.x = -3.2f * torpedo.FacingSign();
    } else {
        torpedo.m_vVel = {18 * torpedo.FacingSign(), 0, 0};
    }
    LeavePuff(torpedo);
    TrailSmoke(torpedo);
}

void StrikeOnImpactFrame(CXShoot& strike) {
    // Written on each tick, so the strike can hit only while the awaited frame is showing, and the
    // camera is shaken on each of those ticks.
    strike.m_bCollidable = strike.GetFrame() == AwaitedFrames::ColossusImpact.frame;
    if (strike.m_bCollidable) ShakeCamera();
}

// Reads the holder's current frame and places the weapon to match the pose. A frame without a case
// leaves the last offset and angle in place.
void SwingWithHolder(CXShoot& weapon) {
    if (!weapon.m_pAttachOwner) return;

    // The offset takes effect through the attach owner, which also mirrors x, so one set of
    // numbers serves both facings.
    const auto hold = [&weapon](float x, float y, float degrees) {
        weapon.m_vAttachOffset = {x, y, -0.1f};
        weapon.m_vRot.z = degrees;
    };
    switch (weapon.m_pAttachOwner->GetFrame()) {
    case 1: hold(45, 13, 40); break;
    case 2:
    case 4: hold(55, -12, 0.1f); break;
    case 3: hold(45, -37, -40); break;
    }
}

PVRTVec3 GetBodyCentre(const CXObj& object) {
    return object.Ahead({0, -object.m_body.height / 2, 0});
}

// Curves round in depth, then flies straight at where its target then stands.
void FlyBoomerang(CXShoot& shot) {
    // The target travels in the last attacker reference. Clearing it marks the curve as finished.
    Ref<CXObj>& target = shot.m_pLastAttacker;
    if (shot.m_bLanded) {
        target = nullptr;
        shot.m_vVel = {};
        return;
    }
    Spin(shot, 60);
    // Without a target the velocity is left alone. This is also how the final straight flight goes
    // on after the target is dropped.
    if (!target) return;

    const auto tick = static_cast<float>(shot.m_iTick);
    float& angle = shot.m_vSteeringAngles.x;
    // The tick is added, not a fixed step, so the turn speeds up. Counting from 0 the angle is 1,
    // 3, 6 and so on, 253 at tick 22, and is held to 270 at tick 23, where the curve ends.
    angle = std::min(angle + tick, 270.0f);
    if (angle < 270) {
        shot.m_fSpeed = std::min(tick, 30.0f);
        shot.m_vVel.x = shot.m_fSpeed * CosDegrees(angle * shot.m_fSteeringSign);
        shot.m_vVel.z = shot.m_fSpeed * SinDegrees(angle * shot.m_fSteeringSign);
    } else {
        // The speed is still the one from the last tick of the curve, 22 if it ran from tick 0.
        // The new speed of 5 must be set after this line, or the return would be flown at 5.
        shot.m_vVel = (GetBodyCentre(*target) - GetBodyCentre(shot)).Normalized() * shot.m_fSpeed;
        shot.m_fSpeed = 5;
        target = nullptr;
    }
}

void FaceAsSteered(CXShoot& shot) {
    // Goes by the thrower's sign and not by the velocity, because a swirl flies backwards for part
    // of each turn. A sign of 0 counts as mirrored.
    shot.SetMirrored(shot.m_fSteeringSign <= 0);
}

// The steering angle counts down to the dash, for which the launch velocity is kept. True until then.
bool WindUp(CXShoot& shot) {
    if (shot.m_iTick == 0) {
        shot.m_fSpeed = std::abs(shot.m_vVel.x);
        shot.m_fKeptVelocityY = shot.m_vVel.y;
        shot.m_fKeptVelocityZ = shot.m_vVel.z;
    }
    FaceAsSteered(shot);
    float& angle = shot.m_vSteeringAngles.x;
    angle = std::max(angle - 10, 0.0f);
    return angle > 0;
}

// Flies a circle by turning the velocity with the steering angle. The speed is drawn anew on each
// tick, so the loops come out uneven. The turn factor flips only the vertical part, which lets two
// missiles circle opposite ways.
void Swirl(CXShoot& shot) {
    const float angle = shot.m_vSteeringAngles.x;
    const auto speed = static_cast<float>(3 + Random(5));
    shot.m_vVel = {speed * shot.m_fSteeringSign * CosDegrees(angle), speed * SinDegrees(angle * shot.m_fSteeringTurn),
                   speed * SinDegrees(angle)};
}

void FlySwirlMissile(CXShoot& shot) {
    if (WindUp(shot)) {
        Swirl(shot);
    } else {
        // Set again on each dashing tick, which wipes out what the swirl left in the velocity.
        shot.m_vVel = {shot.m_fSteeringSign * shot.m_fSpeed, shot.m_fKeptVelocityY, shot.m_fKeptVelocityZ};
        PointAlongFlight(shot);
    }
    TrailSparks(shot);
}

// Its dash eases down to chest height.
void FlySwarmMissile(CXShoot& shot) {
    if (WindUp(shot)) {
        Swirl(shot);
    } else {
        // The vertical speed starts from zero on each tick, so only the easing towards a y of 210
        // moves it. PointAlongFlight comes last and sees the finished velocity.
        shot.m_vVel = {shot.m_fSteeringSign * shot.m_fSpeed, 0, 0};
        CXTransform::Delta(shot.m_vPos.y, shot.m_vVel.y, 210, 0.05f);
        PointAlongFlight(shot);
    }
    if (IsTickOf(shot, 2)) LeaveGlow(shot, Fx::Puff, {}, 0.2f);
}

// Unlike the missiles that wind up, this one counts its angle upwards by 10 a tick. From 0 it
// loops for 29 ticks and dashes at 20 from the tick that reaches 300. During the loop only y and z
// are written, so it keeps its launch speed along x.
void FlyWaveMissile(CXShoot& shot, float depthSign) {
    const float facing = shot.FacingSign();
    FaceAsSteered(shot);
    const float angle = shot.m_vSteeringAngles.x += 10;
    if (angle < 300) {
        shot.m_vVel.y = -5 * CosDegrees(angle);
        shot.m_vVel.z = 5 * depthSign * SinDegrees(angle);
    } else {
        shot.m_vVel = {20 * facing, 0, 0};
    }
    TrailSparks(shot);
}

// True once it dashes.
bool CrawlThenDash(CXShoot& shot) {
    const bool dashing = !WindUp(shot);
    // While it winds up it creeps forward at 1 a tick; the dash then takes up the saved launch
    // speed.
    shot.m_vVel = {shot.m_fSteeringSign * (dashing ? shot.m_fSpeed : 1), 0, 0};
    return dashing;
}

void FlyDashBomb(CXShoot& bomb) {
    CrawlThenDash(bomb);
    // The glow shrinks with age, from 1.8 at launch to its floor of 0.5 at tick 26.
    const float scale = std::max(1.8f - 0.05f * static_cast<float>(bomb.m_iTick), 0.5f);
    if (IsTickOf(bomb, 2)) LeaveGlow(bomb, Fx::Trail, {-20, 0, -0.1f}, scale);
}

void FlyDashWave(CXShoot& wave) {
    if (!CrawlThenDash(wave)) return;
    const float angle = static_cast<float>(10 * wave.m_iTick) * wave.m_fSteeringSign;
    // Adds a circle in x and depth to the dash, one turn in 36 ticks. The sum does not build up,
    // because CrawlThenDash sets the velocity afresh on each tick.
    wave.m_vVel += {10 * CosDegrees(angle), 0, 10 * SinDegrees(angle)};
}

}  // namespace

void CXShoot::OnHop() {
    CastShadow(*this, Fx::Shadow, m_iCreateID == Shot::BigHopper ? 1.4f : 1);
    m_vVel.x = 5 * FacingSign();
    // Positive y is down. The hopper sinks fastest at tick 30, with a speed of 3, and flies level
    // from tick 60, where the angle stays at 180.
    m_vVel.y = 3 * SinDegrees(static_cast<float>(std::min(3 * m_iTick, 180)));
    if (m_iTick == 80) {
        // The passenger has to leave before the motion changes: EjectMecha refuses a hopper that
        // already shows the empty motion. That same check keeps a later death from releasing a
        // second one.
        EjectMecha();
        SetMotion(c_iEmptyHopperMotion);
    }
    PointAlongFlight(*this);
}

// Chooses by create ID what the kind does on this tick. The helpers count on being called from
// tick 0, where several of them save the launch velocity or set a first size.
void CXShoot::OnSpecifyID() {
    using namespace Shot;
    CXShoot& shot = *this;

    // clang-format off
    switch (m_iCreateID) {
    // Listed so that it skips the default and is not turned along its flight.
    case Bullet:
        break;
    case Skill::Mine1: case Skill::Mine2: case Skill::Mine3:
        ArmMine(shot);
        break;
    case Hopper: case BigHopper:
        OnHop();
        break;
    case ShortBeam: case ThinBeam: case ThinBeam2: case WideBeam: case SuperBeam: case EnemyBeam:
        ShineBeam(shot);
        break;
    case ArcBolt: case ArcBolt2: case ArcGrenade: case EnemyArcBolt:
        FlyArcBolt(shot);
        break;
    case BikeLaser:
        if (!IsTickOf(*this, 2)) break;
        // One trail on either side in depth, 20 away from the middle.
        LeaveSmoke(shot, {-10, 0, -20});
        LeaveSmoke(shot, {-10, 0, 20});
        break;
    case TankShell: case MortarShell: case TurnedShell:
        TrailExhaust(shot);
        PointAlongFlight(shot);
        break;
    case HeavyShell: case Rocket:
        TrailExhaust(shot);
        break;
    case TruckShell:
        TrailSmoke(shot);
        Spin(shot, 60);
        break;
    case Slugger: case Scrap1: case Scrap2: case Scrap3: case Scrap4:
        Spin(shot, 60);
        break;
    case BoardBomb: case Sawblade:
        CastShadow(shot, Fx::Shadow);
        Spin(shot, 40);
        break;
    case BoardMissile: case LobbedFlask: case Flask: case Bile:
        CastShadow(shot, Fx::Shadow);
        TurnWithFlight(shot);
        break;
    case DelayedBomb:
        // Harmless for its first ten ticks.
        m_bCollidable = m_iTick >= 10;
        TurnWithFlight(shot);
        break;
    case LobbedBall: case LobbedSkull:
        CastShadow(shot, Fx::Shadow);
        // Spins only once it lies on the ground, as if rolling; the scalpels and the parcel below
        // do the reverse and stop spinning when they land.
        if (m_bLanded) Spin(shot, 30);
        break;
    case ThrownBall: case ThrownSkull:
        CastShadow(shot, Fx::Shadow);
        if (m_bLanded) Spin(shot, 80);
        break;
    case LobbedDynamite: case Dynamite:
        CastShadow(shot, Fx::Shadow);
        TrailSmoke(shot);
        Spin(shot, 30);
        break;
    case LobbedBaseball: case Baseball: case LobbedFrag: case Frag: case LobbedToxin: case Toxin: case LobbedBottle:
    case Bottle: case LobbedTorch: case Torch: case Wrench: case Tyre: case Pizza:
        CastShadow(shot, Fx::Shadow);
        Spin(shot, 30);
        break;
    case Scalpel1: case Scalpel2: case Parcel:
        if (!m_bLanded) Spin(shot, 80);
        break;
    case Boulder:
        CastShadow(shot, Fx::Shadow);
        TrailSmoke(shot);
        Spin(shot, 60);
        break;
    case FlungZombie:
        CastShadow(shot, Fx::Shadow);
        TrailSmoke(shot);
        TurnWithFlight(shot);
        // Comes after the turn, so that the 45 degrees go on top of the flight angle.
        if (m_bRotateWithFlight) Spin(shot, 45);
        break;
    case LobbedNote: case LobbedBomb: case LobbedArrow: case Arrow:
        FlySteepLob(shot);
        break;
    case MeteorBlast:
        // The blast hurts during ticks 0 to 5 only, though its picture can go on for longer.
        if (m_iTick >= 6) m_bCollidable = false;
        break;
    case DashMissile:
        CrawlThenDash(shot);
        TrailSparks(shot);
        break;
    case Boomerang: case ReturningBoomerang: FlyBoomerang(shot); break;
    case SwarmMissile: case BigSwarmMissile: FlySwarmMissile(shot); break;
    case ColossusStrike: case ColossusStrike2: StrikeOnImpactFrame(shot); break;
    case SwirlMissile: FlySwirlMissile(shot); break;
    // The two kinds differ only in the depth sign, so they loop to opposite sides.
    case WaveMissile: FlyWaveMissile(shot, -1); break;
    case WaveMissile2: FlyWaveMissile(shot, 1); break;
    case DashBomb: FlyDashBomb(shot); break;
    case DashWave: FlyDashWave(shot); break;
    case BoosterShell: FlyBoosterShell(shot); break;
    case PlantedBomb: PlantBomb(shot); break;
    case HeldFlame: SwingWithHolder(shot); break;
    case ZeroMissile: PointAlongFlight(shot); break;
    case ZeroBomb: Spin(shot, -15); break;
    case ZeroTorpedo: FlyTorpedo(shot); break;
    // Kinds without a case of their own still turn along their flight if their flag is set.
    default: TurnWithFlight(shot); break;
    }
    // clang-format on
}
