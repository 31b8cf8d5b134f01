// What each kind of effect does of its own accord. The longer scripts have files of their own.
#include "battle/names/create_ids.h"
#include "battle/objects/awaited_frames.h"
#include "battle/objects/building/building.h"
#include "battle/objects/effect/effect_steps.h"
#include "battle/objects/effect/spawn_fx.h"
#include "battle/objects/fade.h"
#include "frame/render/render_mode.h"

namespace {

constexpr int c_iUpgradedReflectionMotion = 1;

// The numbers feed a sine in StepFlyingPiece. The height is the greatest vertical speed, not a
// distance, and a negative backward speed sends the piece the way it faces.
struct PieceFlight {
    float height;
    float backwardSpeed;
    float spin;     // degrees per tick
    float arcStep;  // degrees per tick
};

// A cop's cap is blown off ahead of it and sails slowly down.
bool LosesCap(int createID) {
    return createID == Zombie::Cop || createID == Zombie::Warden;
}

PieceFlight GetPieceFlight(int sourceID) {
    // With 2 degrees a tick the cap rises for 90 ticks, while an arc step of 20 turns the other
    // pieces downwards after 9.
    if (LosesCap(sourceID)) return {.height = 7, .backwardSpeed = -4, .spin = 0, .arcStep = 2};

    // clang-format off
    switch (sourceID) {
    case Unit::Gladiator:
        return {.height = 5, .backwardSpeed = 5, .spin = 40, .arcStep = 20};
    case Zombie::Walker: case Zombie::Crawler: case Zombie::Sleeper: case Zombie::Drifter: case Zombie::BigWalker:
    case Zombie::HugeWalker: case Zombie::Patient: case Zombie::BigPatient: case Zombie::HugePatient:
    case Zombie::BigSleeper: case Zombie::Camper: case Zombie::Convict: case Zombie::BigConvict: case Zombie::Recruit:
    case Zombie::BigRecruit: case Zombie::TurnedGunman: case Zombie::Mutant: case Zombie::Lurker:
        return {.height = 4, .backwardSpeed = 2, .spin = 10, .arcStep = 20};
    case Building::EnemyBarracks:
        return {.height = 4, .backwardSpeed = 3, .spin = 3, .arcStep = 20};
    case Unit::Cyborg: case Unit::Police: case Unit::Defender: case Zombie::TurnedFighter: case Zombie::TurnedPolice:
        return {.height = 3, .backwardSpeed = 3, .spin = 4, .arcStep = 20};
    default:
        return {.height = 7, .backwardSpeed = 8, .spin = 30, .arcStep = 20};
    }
    // clang-format on
}

// False once the piece lies still and fades.
bool StepFlyingPiece(CXFx& piece) {
    const int tick = piece.m_iTick;
    // An ID of 0 stands for a piece without a source.
    const int sourceID = piece.m_pLifeLink ? piece.m_pLifeLink->m_iCreateID : 0;
    if (sourceID == Building::EnemyBarracks && tick > 30) piece.SendDestroy();
    if (LosesCap(sourceID) && tick == 0) piece.SetMirrored(!piece.m_pLifeLink->IsMirrored());

    const bool landed = piece.m_vPos.y > c_fGroundY;
    if (landed) piece.m_vPos.y = c_fGroundY;
    // The tick of landing becomes the start of the fade in OnReleaseTick. It is set only while it
    // is still 0, or the fade would start afresh in each tick. A cap still in the air after 100
    // ticks begins to fade where it is.
    if (piece.m_iLife == 0 && (landed || (LosesCap(sourceID) && tick > 100))) piece.m_iLife = tick;
    if (piece.m_iLife != 0) {
        piece.m_vVel = {};
        // Makes OnTransform skip its remaining steps, so the piece stays where it came down.
        return false;
    }

    const PieceFlight flight = GetPieceFlight(sourceID);
    piece.m_vRot.z -= flight.spin;
    piece.m_vVel.x = -flight.backwardSpeed * piece.FacingSign();
    // With an arc step of 20 the vertical speed passes through 0 at tick 9, and from tick 14 on
    // the angle stays at 280, a steady fall at about 0.98 of the height value.
    piece.m_vVel.y = -flight.height * SinDegrees(std::min(static_cast<float>(tick) * flight.arcStep, 280.0f));
    return true;
}

// A shadow shrinks as its owner rises, and hides when its owner does.
void StepShadow(CXFx& shadow) {
    // The base scale is kept at the first tick, after the spawner has set it, and the scale is
    // worked out from it anew in each tick, so the shrinking doesn't add up. An owner at half the
    // ground line's y gives half the size, and 0.2 is the smallest factor.
    if (shadow.m_iTick == 0) shadow.m_vBaseScale = shadow.m_vScale;
    const CXObj* owner = shadow.m_pOwner;
    shadow.m_vScale = shadow.m_vBaseScale * (owner ? std::max(owner->m_vPos.y / c_fGroundY, 0.2f) : 1);
    if (owner && owner->IsModel()) shadow.m_bDrawn = owner->AsModel()->m_bShown;
}

void StepPointer(CXFx& pointer) {
    const auto angle = static_cast<float>(20 * pointer.m_iTick);
    // The sine is added up, so the pointer bobs: the offset has changed by about 11.3 after 9
    // ticks and is back where it began after 18, which is also one full turn of the pointer.
    pointer.m_vOwnerOffset.y += 2 * SinDegrees(angle);
    pointer.m_vRot.y = angle;
}

void StepReflection(CXFx& reflection) {
    const CXObj* owner = reflection.m_pOwner;
    // The check of the create ID is what allows the static cast below.
    if (!owner || owner->m_iCreateID != Building::Base) return;
    if (static_cast<const CXBuilding*>(owner)->m_eUpgrade == BaseUpgrade::Done) {
        reflection.SetMotion(c_iUpgradedReflectionMotion);
    }
}

// Fades in; its own fade-out must not set that off again.
void StepRipple(CXFx& ripple) {
    // Without this test the falling blend level of the fade-out would drop to 5 or less and start
    // the fade-in again.
    const bool fadingOut = ripple.m_iLife != 0 && ripple.m_iTick >= ripple.m_iLife;
    if (fadingOut || ripple.m_desc.blendOverride > 5) return;
    // Goes up one level every two ticks. The fade base is moved along with it, so the fade-out
    // starts from the level that was reached.
    ripple.m_desc.blendOverride = ripple.m_iFadeBase = ripple.m_iTick / 2 + c_iFaintestLevel;
}

void StepHop(CXFx& spark) {
    const auto angle = static_cast<float>(20 * spark.m_iTick);
    // Tick 14 gives exactly 280 and still moves; tick 15 gives 300 and ends the hop. The spark
    // rises up to tick 8 and falls from tick 10.
    if (angle > 280) return spark.SendDestroy();
    spark.m_vVel.x = 3 * spark.FacingSign();
    spark.m_vVel.y = -5 * SinDegrees(angle);
}

bool HasStoppedCasting(const CXObj* caster) {
    // A missing caster doesn't count as one that has stopped; a caster that is lost ends the
    // effect in OnTransform instead.
    return caster && caster->GetMotion() != Motion::Attack2;
}

void StepMeteorCall(CXFx& call) {
    const CXObj* caster = call.m_pOwner;
    // The call ends when the caster breaks off or when its cast reaches the awaited frame,
    // whichever comes first.
    if (HasStoppedCasting(caster) || (caster && caster->GetFrame() == AwaitedFrames::MeteorCast.frame))
        call.SendDestroy();
}

void StepMeteor(CXFx& meteor) {
    if (meteor.m_vPos.y > 200 || HasStoppedCasting(meteor.m_pLifeLink)) meteor.SendDestroy();
}

// Closes in on its target during one full turn.
void StepTargetMark(CXFx& mark) {
    mark.m_vRot.z += 30;
    // From a rotation of 0, tick 11 reaches 360 and still sets the scale, which has gone from 2 at
    // tick 0 to 0.9. From tick 12 on the rotation is held at 360 and the scale stays at 0.9.
    if (mark.m_vRot.z > 360) {
        mark.m_vRot.z = 360;
    } else {
        mark.m_vScale = FlatScale(static_cast<float>(2 * (100 - 5 * mark.m_iTick)) / 100);
    }
}

void StepWorkers(CXFx& workers) {
    // The cast gives null for a missing link or one that is no building, and then the workers
    // simply stay.
    const auto* site = dynamic_cast<const CXBuilding*>(workers.m_pLifeLink.Get());
    if (site && site->IsBuilt()) workers.SendDestroy();
}

// Stands for a moment before it takes up the speed that it was given.
void StepDeparture(CXFx& mecha) {
    // The spawner has to set the speed before the first tick. It is held back for ticks 0 to 27
    // and written again in each tick after that, so later changes to x from outside don't last.
    if (mecha.m_iTick == 0) mecha.m_fKeptValue = mecha.m_vVel.x;
    mecha.m_vVel.x = mecha.m_iTick < 28 ? 0 : mecha.m_fKeptValue;
}

// Flies up to the food counter.
void StepCollectedSupply(CXFx& supply) {
    // Worked out anew in each tick, because the counter is fixed to the screen and the view may
    // scroll.
    const PVRTVec3 counter = {GetScreenMiddleX() - 200, 0, 200};
    const float distance = (counter - supply.m_vPos).Length();
    if (distance < 20) supply.m_vOwnerOffset = supply.m_vPos = counter;
    // A supply that is more than 1000 away is given up rather than flown across the field.
    if (distance < 20 || distance > 1000) supply.SendDestroy();

    // Waits for ticks 0 to 4, then covers a fifth of the way in a tick, within limits: 600 away
    // gives 120, and 60 away gives 20 instead of 12. As anything nearer than 20 has arrived
    // already, the least speed can't overshoot the counter.
    const float speed = supply.m_iTick <= 4 ? 0 : std::clamp(distance / 5, 20.0f, 200.0f);
    supply.m_vPos += (counter - supply.m_vPos).Normalized() * speed;
}

}  // namespace

// A buff's aura ends with the buff.
void CXFx::MoveSkillIcon() {
    // The aura IDs must stay in one unbroken range with these two at its ends; an ID between them
    // other than CloakingAura is tied to the combined buff's timer.
    if (m_iCreateID < Fx::HasteAura || m_iCreateID > Fx::CombinedAura) return;
    const CXModel* model = m_pOwner ? m_pOwner->AsModel() : nullptr;
    if (!model) return;

    const CountUpTimer& buff = m_iCreateID == Fx::HasteAura      ? model->m_hasteTimer
                               : m_iCreateID == Fx::CloakingAura ? model->m_cloakingTimer
                                                                 : model->m_combinedBuffTimer;
    if (!buff.IsRunning()) SendDestroy();
}

// An upgraded hero's aura shows only while the hero is on its feet.
void CXFx::OnSpecifyID() {
    if (m_iCreateID != Fx::HeroAura) return;
    const CXModel* hero = m_pOwner ? m_pOwner->AsModel() : nullptr;
    if (!hero) return;

    const bool tumbling = hero->m_iCreateID == Hero::Martial && hero->GetMotion() == Motion::Attack3;
    // The aura is hidden rather than destroyed, so it comes back when the hero gets up.
    m_bDrawn = hero->m_bShown && !hero->IsDown() && !tumbling;
}

// Picks the kind's step by create ID. Most steps set a velocity and leave the move to OnTransform,
// which adds it afterwards. Only a flying piece can return false; kinds without a case just keep
// the velocity that they were given.
bool CXFx::OnKindStep() {
    switch (m_iCreateID) {
    case Fx::Shadow:
    case Fx::EnemyShadow:
    case Fx::LargeShadow: StepShadow(*this); break;
    case Fx::FlyingPiece: return StepFlyingPiece(*this);
    case Fx::FadingPointer:
    case Fx::Pointer: StepPointer(*this); break;
    case Fx::Reflection: StepReflection(*this); break;
    case Fx::Ripple: StepRipple(*this); break;
    case Fx::HoppingSpark: StepHop(*this); break;
    case Fx::MeteorCall: StepMeteorCall(*this); break;
    case Fx::Meteor: StepMeteor(*this); break;
    case Fx::TargetMark: StepTargetMark(*this); break;
    case Fx::Workers: StepWorkers(*this); break;
    case Fx::CollectedSupply: StepCollectedSupply(*this); break;

    case Skill::Nuclear1:
    case Skill::Nuclear2:
    case Skill::Nuclear3: StepNuclearStrike(*this); break;
    case Fx::Missile: StepMissile(*this); break;
    case Fx::Bomber: StepBomber(*this); break;
    case Fx::Helicopter:
    case Fx::Gunship: StepHelicopter(*this); break;

    case Fx::ZeroArrival: StepZeroArrival(*this); break;
    case Fx::ZeroAfterimage: StepZeroAfterimage(*this); break;
    case Fx::ZeroBoarding: DragCameraAlong(*this); break;
    case Fx::ZeroEscape: StepZeroEscape(*this); break;
    case Fx::ZeroTankEscape: StepZeroTankEscape(*this); break;
    case Fx::AmbulanceUnloading: StepAmbulance(*this); break;
    case Fx::TransportUnloading: StepTransport(*this); break;
    case Fx::UfoDescending:
    case Fx::UfoBeaming:
    case Fx::UfoLeaving: StepUfo(*this); break;

    case Fx::MartialMechaDeparture:
    case Fx::CannonMechaDeparture:
    case Fx::SwordMechaDeparture:
    case Fx::GunnerMechaDeparture:
    case Fx::LaserMechaDeparture:
    case Fx::GiantMechaDeparture:
    case Fx::SpareMechaDeparture:
    case Fx::Transformation:
    case Fx::TransformedRide: StepDeparture(*this); break;
    }
    return true;
}
