// What an effect leaves behind when it ends.
#include "battle/data/balance_data.h"
#include "battle/names/create_ids.h"
#include "battle/objects/effect/spawn_fx.h"
#include "battle/objects/model/model.h"

namespace {

// The new effect starts at the ground point of the old one and keeps its scale. The offset is
// added as it is, without regard to facing, so a caller that means "ahead" has to apply the sign
// itself, as LeaveAhead does.
CXFx& Leave(const CXFx& ending, int createID, PVRTVec3 offset = {}) {
    return SpawnFx(createID, ending, ending.GroundPoint() + offset, ending.m_vScale);
}

void LeaveAhead(const CXFx& ending, int createID) {
    const float x = ending.FacingSign() * static_cast<float>(40 + Random(20));
    Leave(ending, createID, {x, 0, RandomAround(10)});
}

void DriveOff(const CXFx& ending, int createID) {
    CXFx& vehicle = Leave(ending, createID);
    // The speed is always towards larger x, so the facing is reset to match it, whichever way the
    // vehicle had arrived.
    vehicle.SetMirrored(false);
    vehicle.m_vVel = {10, 0, 0};
}

void BringDrZero(const CXFx& arrival) {
    // The boss takes over the ground point and the facing of its arrival picture, so that one
    // passes into the other.
    CXModel* boss = Spawn<CXModel>(Boss::DrZero, arrival.GroundPoint() + PVRTVec3{0, 0, -0.1f});
    boss->SetMirrored(arrival.IsMirrored());
    boss->m_bSpawnBlink = false;
    CXBalanceData::SetData(boss);
}

void FinishTransformation(const CXFx& transformation) {
    // Relies on the life link still being set, which is why OnSendMessage clears it only after
    // DestructException. Without a hero there is no shockwave or smoke either.
    CXModel* hero = transformation.m_pLifeLink ? transformation.m_pLifeLink->AsModel() : nullptr;
    if (!hero) return;
    hero->m_bShown = true;
    hero->m_bMotionLock = false;
    hero->SetMotion(Motion::Combo1A);

    CXObj* shockwave = SpawnInGroup(Shot::Explosion, Group::PlayerShot, transformation.GroundPoint());
    shockwave->m_vScale = FlatScale(1);
    shockwave->m_desc.blendOverride = Blend::Additive;
    shockwave->SetMirrored(transformation.IsMirrored());
    SpawnFx(Fx::BlastSmoke, transformation, transformation.GroundPoint(), FlatScale(1));
}

}  // namespace

void CXFx::DestructException() {
    // Several steps of one tick may ask for the end, so a repeated Destroy message must not leave
    // the follow-ups twice.
    if (m_bDestructed) return;
    m_bDestructed = true;

    // Longer scenes are chains in which the end of one stage spawns the next: a grave rises,
    // stands and sinks. Both ambulance stages end in the same departure, but only
    // AmbulanceUnloading has a step that sets down passengers. Kinds without a case leave nothing.
    switch (m_iCreateID) {
    case Fx::Spark1: LeaveAhead(*this, Fx::Stain1); break;
    case Fx::Spark2: LeaveAhead(*this, Fx::Stain2); break;
    case Fx::Spark3: LeaveAhead(*this, Fx::Stain3); break;
    case Fx::Chip1: LeaveAhead(*this, Fx::Rubble1); break;
    case Fx::Chip2: LeaveAhead(*this, Fx::Rubble2); break;
    case Fx::Chip3: LeaveAhead(*this, Fx::Rubble3); break;
    case Fx::ZeroArrival: BringDrZero(*this); break;
    case Fx::ZeroBoarding: Leave(*this, Fx::ZeroEscape, {114, 0, 0}); break;
    case Fx::GraveRising: Leave(*this, Fx::GraveStanding); break;
    case Fx::GraveStanding: Leave(*this, Fx::GraveSinking); break;
    case Fx::AmbulanceArriving: Leave(*this, Fx::AmbulanceUnloading); break;
    case Fx::AmbulanceArrivingEmpty: Leave(*this, Fx::AmbulanceUnloadingEmpty); break;
    case Fx::AmbulanceUnloading:
    case Fx::AmbulanceUnloadingEmpty: DriveOff(*this, Fx::AmbulanceLeaving); break;
    case Fx::TransportArriving: Leave(*this, Fx::TransportUnloading); break;
    case Fx::TransportUnloading: DriveOff(*this, Fx::TransportLeaving); break;
    case Fx::IceBlock: Leave(*this, Fx::IceShatter); break;
    case Fx::Transformation: FinishTransformation(*this); break;
    }
}
