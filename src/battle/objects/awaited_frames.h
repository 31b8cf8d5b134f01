// Frames of a sheet that rules written as code wait for. The rules read their frames from here, and the checks of the
// art read the same list, so a sheet that is too short for its rule is found before a player meets it.
#pragma once

#include "battle/names/create_ids.h"
#include "battle/names/motions.h"

struct AwaitedFrame {
    int createID;  // the kind whose sheet shows the frame
    int motion;
    int frame;
};

namespace AwaitedFrames {
// A clinger holds its victim on this frame of its grab.
constexpr AwaitedFrame ClingerGrab{Zombie::Clinger, Motion::Attack2, 3};
// The recoil of the gunner's last shot throws the hero up a second time.
constexpr AwaitedFrame GunnerRecoil{Hero::Gunner, Motion::Finisher3, 2};
// The colossus's shells hurt only on the frame on which they land.
constexpr AwaitedFrame ColossusImpact{Shot::ColossusStrike, 0, 7};
constexpr AwaitedFrame ColossusImpact2{Shot::ColossusStrike2, 0, 7};
// The glow of the wizard's call goes out on this frame of the cast.
constexpr AwaitedFrame MeteorCast{Unit::Wizard, Motion::Attack2, 7};
// The doctor's arrival grows and leaves afterimages from this frame on.
constexpr AwaitedFrame ZeroArrival{Fx::ZeroArrival, Motion::VehicleAlt, 8};
// The ambulance and the transport let their passengers out on these frames.
constexpr AwaitedFrame AmbulanceUnloading{Fx::AmbulanceUnloading, 3, 7};
constexpr AwaitedFrame TransportUnloading{Fx::TransportUnloading, 3, 2};
}  // namespace AwaitedFrames

constexpr AwaitedFrame c_awaitedFrames[] = {
    AwaitedFrames::ClingerGrab,        AwaitedFrames::GunnerRecoil,       AwaitedFrames::ColossusImpact,
    AwaitedFrames::ColossusImpact2,    AwaitedFrames::MeteorCast,         AwaitedFrames::ZeroArrival,
    AwaitedFrames::AmbulanceUnloading, AwaitedFrames::TransportUnloading,
};
