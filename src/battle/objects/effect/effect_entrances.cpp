// The heroes' entrances. The hero waits, hidden, as the life link of the effects that stand in for it.
#include "battle/names/create_ids.h"
#include "battle/objects/effect/spawn_fx.h"
#include "battle/objects/model/model.h"

namespace {

constexpr int c_iLeapTick = 50;
constexpr int c_iMechaTick = 46;
constexpr float c_fLandingY = 210;

// A hero on foot lands on the ground; a pilot vanishes into the mecha that arrives under it.
void Leap(CXFx& pilot, const CXModel& hero) {
    // Traces a jump along a sine: y grows downwards, so the pilot rises while the angle is below
    // 180, at ticks 51 to 58, and falls after that. The cap of 280 is reached at tick 64 and keeps
    // the fall at about 17.7 a tick until the landing.
    const auto angle = static_cast<float>(std::min(20 * (pilot.m_iTick - c_iLeapTick), 280));
    pilot.SetMotion(Motion::Jump);
    pilot.m_vVel.x = 5;
    pilot.m_vVel.y = -18 * SinDegrees(angle);

    if (hero.m_iUnitClass == UnitClass::Hero && pilot.m_vPos.y > c_fLandingY) {
        pilot.m_vPos.y = c_fLandingY;
        pilot.SetMotion(Motion::Rise);
        // Any phase but 0 makes StepEntrance call HandOver from the next tick on.
        pilot.m_iPhase = 1;
    } else if (hero.m_iUnitClass == UnitClass::Heavy && pilot.m_vPos.y > hero.m_vHome.y) {
        pilot.m_vPos.y = hero.m_vHome.y;
        pilot.m_bDrawn = false;
        pilot.m_iPhase = 1;
    }
}

void HandOver(CXFx& pilot, CXModel& hero) {
    pilot.m_vVel = {};
    // The landing left the phase at 1, so a hero on foot is revealed at the tenth call, when it
    // reaches 11. A pilot of the heavy class hands over at the first call.
    ++pilot.m_iPhase;
    if (hero.m_iUnitClass == UnitClass::Hero && pilot.m_iPhase <= 10) return;
    hero.m_bEntranceRunning = false;
    hero.m_bShown = true;
    pilot.SendDestroy();
}

void StepEntrance(CXFx& pilot, CXModel& hero) {
    if (pilot.m_iTick < 20) {
        pilot.SetMirrored(false);
        pilot.m_vVel.x = 0;
        pilot.SetMotion(Motion::Idle);
    } else if (pilot.m_iTick < c_iLeapTick) {
        pilot.m_vVel.x = 1.5f;
        pilot.SetMotion(Motion::Walk);
    } else if (pilot.m_iPhase == 0) {
        Leap(pilot, hero);
    } else {
        HandOver(pilot, hero);
    }
}

void StepMechaArrival(CXFx& mecha, const CXModel& hero) {
    if (mecha.m_iTick >= c_iMechaTick) mecha.m_vVel.x = 12;
    // HandOver shows the hero, and that is the signal for the mecha's picture to go, so both
    // effects must have the same hero as life link.
    if (hero.m_bShown) mecha.SendDestroy();
}

// The flying mecha stays out of sight until it swoops down to its cruising height.
void Swoop(CXFx& mecha) {
    mecha.m_bDrawn = mecha.m_iTick >= c_iMechaTick;
    if (!mecha.m_bDrawn || mecha.m_iPhase != 0) return;

    // The dive eases in: tick 46 gives 10 degrees and a speed of about 1, and tick 54 gives 90
    // degrees and the full 5.8. Past a height of 180 the phase stops it for good.
    mecha.m_vVel.y = 5.8f * SinDegrees(static_cast<float>(std::min(10 * mecha.m_iTick - 450, 90)));
    if (mecha.m_vPos.y > 180) {
        mecha.m_iPhase = 1;
        mecha.m_vVel.y = 0;
    }
}

}  // namespace

void CXFx::OnHeroAppearSceneFx() {
    CXModel* hero = m_pLifeLink ? m_pLifeLink->AsModel() : nullptr;
    // Kinds with a life link that is no model, or with none, have no entrance step.
    if (!hero) return;

    switch (m_iCreateID) {
    case Fx::MartialEntrance:
    case Fx::CannonEntrance:
    case Fx::SwordEntrance:
    case Fx::GunnerEntrance:
    case Fx::LaserEntrance:
    case Fx::GiantEntrance:
    case Fx::SpareEntrance: StepEntrance(*this, *hero); break;

    case Fx::LaserMechaArrival: Swoop(*this); [[fallthrough]];
    case Fx::MartialMechaArrival:
    case Fx::CannonMechaArrival:
    case Fx::SwordMechaArrival:
    case Fx::GunnerMechaArrival:
    case Fx::GiantMechaArrival:
    case Fx::SpareMechaArrival: StepMechaArrival(*this, *hero); break;

    case Fx::Transformation:
        hero->SetMirrored(IsMirrored());
        // Carries the waiting hero along in front of the effect, so that it stands in the right
        // place when FinishTransformation shows it.
        hero->m_vPos = Ahead({200, 0, -98});
        break;
    }
}
