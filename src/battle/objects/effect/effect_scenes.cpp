// The enemy's comings and goings: Dr. Zero's arrival and escapes, and the vehicles that bring zombies.
#include "battle/data/balance_data.h"
#include "battle/names/create_ids.h"
#include "battle/objects/awaited_frames.h"
#include "battle/objects/effect/effect_steps.h"
#include "battle/objects/effect/spawn_fx.h"
#include "battle/objects/model/model.h"
#include "battle/objects/scenery/camera.h"
#include "battle/ui/hud/hud.h"
#include "frame/app/game_state.h"
#include "frame/geometry/transform.h"
#include "frame/render/render_mode.h"

namespace {

constexpr int c_iPassengers = 2;

void EscapeTo(CXFx& vehicle, float exitX, GameMode nextScene) {
    // Tests the position before this tick's move. The camera is dragged along even in the tick
    // that changes the scene.
    if (vehicle.m_vPos.x > exitX) {
        CXGameMode::SetMode(nextScene);
        CXRenderUIinGame::Get().CreateBossScene();
        vehicle.SendDestroy();
    }
    DragCameraAlong(vehicle);
}

PVRTVec3 RandomExhaust(const CXFx& tank, float behind) {
    const float x = RandomAround(30);
    // The first part lies behind the tank by its facing; the scatter is added unmirrored and
    // centred 30 above that point.
    return tank.Ahead({-behind, 0, 0}) + PVRTVec3{x, RandomAround(20) - 30, -0.1f};
}

void Unload(const CXFx& vehicle, int createID) {
    const float x = RandomAround(100);
    // The depth is scattered around 20 below the vehicle's own z, not around the z itself.
    CXModel* zombie = Spawn<CXModel>(createID, vehicle.m_vPos + PVRTVec3{x, 0, RandomAround(50) - 20});
    CXBalanceData::SetData(zombie);
    zombie->SetRateTargetType();
}

int RollTransportPassenger() {
    // The second roll is independent of the first. If Random(100) gives 0 to 99, Mastiff and Hound
    // come up in 20 of 100 cases each, and Seeker and Drone in 30 each.
    if (Random(100) > 59) return Random(100) > 49 ? Zombie::Mastiff : Zombie::Hound;
    return Random(100) > 49 ? Zombie::Seeker : Zombie::Drone;
}

void TurnInto(CXFx& effect, int createID) {
    effect.SendDestroy();
    // Uses the position itself and not the ground point, so a flying effect keeps its height when
    // it changes.
    SpawnFx(createID, effect, effect.m_vPos);
}

}  // namespace

void StepZeroArrival(CXFx& arrival) {
    if (arrival.GetFrame() < AwaitedFrames::ZeroArrival.frame) return;

    PVRTVec3 growth;
    CXTransform::Delta(arrival.m_vScale, growth, FlatScale(1.15f), 0.03f);
    arrival.m_vScale += growth;
    // The last three frames leave no afterimages.
    if (arrival.GetFrame() < arrival.m_iFrameCount - 3 && IsTickOf(arrival, 6)) {
        SpawnFx(Fx::ZeroAfterimage, arrival, arrival.Ahead({0, 0, -0.1f}));
    }
}

void StepZeroAfterimage(CXFx& image) {
    image.m_vScale += {0.05f, 0.05f, 0};
    if (image.m_iTick > 23) image.SendDestroy();
}

void DragCameraAlong(const CXFx& vehicle) {
    CXCamera* camera = CXRenderMode::Get().m_pCamera;
    // There may be no camera, and then the vehicle simply moves on without it.
    if (!camera) return;
    camera->m_vPos = vehicle.m_vPos;
    camera->SetCamPos();
}

void StepZeroEscape(CXFx& vehicle) {
    // Called in each tick, but CastShadow acts only at the caster's tick 0, so there is one
    // shadow.
    CastShadow(vehicle, Fx::EnemyShadow);
    vehicle.m_vVel.x = 12;
    EscapeTo(vehicle, 1700, GameMode::BossScene1);
}

void StepZeroTankEscape(CXFx& tank) {
    CastShadow(tank, Fx::EnemyShadow);
    SpawnWreckPuff(tank, RandomExhaust(tank, 10));
    if (IsTickOf(tank, 2)) SpawnWreckSmoke(tank, RandomExhaust(tank, 20));
    tank.m_vVel.x = 10;
    // One wave takes 72 ticks: the tank climbs for 36 and sinks back for 36.
    tank.m_vVel.y = -3 * SinDegrees(static_cast<float>(5 * tank.m_iTick));
    EscapeTo(tank, 2100, GameMode::BossScene2);
}

void StepAmbulance(const CXFx& ambulance) {
    // Tests the frame alone, so the awaited frame must last a single tick; a second tick on it
    // would unload two more zombies. StepTransport depends on the same.
    if (ambulance.GetFrame() != AwaitedFrames::AmbulanceUnloading.frame) return;
    for (int i = 0; i < c_iPassengers; ++i) Unload(ambulance, Random(100) > 59 ? Zombie::Miner : Zombie::Trooper);
}

void StepTransport(const CXFx& transport) {
    if (transport.GetFrame() != AwaitedFrames::TransportUnloading.frame) return;
    for (int i = 0; i < c_iPassengers; ++i) Unload(transport, RollTransportPassenger());
}

void StepUfo(CXFx& ufo) {
    switch (ufo.m_iCreateID) {
    case Fx::UfoDescending:
        ufo.m_vVel.y = 4;
        if (ufo.m_vPos.y > 130) {
            // Set to the exact height first, because TurnInto hands this position to the beaming
            // stage.
            ufo.m_vPos.y = 130;
            TurnInto(ufo, Fx::UfoBeaming);
        }
        break;
    case Fx::UfoBeaming:
        if (ufo.GetFrame() >= ufo.m_iFrameCount - 1) TurnInto(ufo, Fx::UfoLeaving);
        break;
    case Fx::UfoLeaving:
        ufo.m_vVel.y = -1.8f;
        if (ufo.m_vPos.y < -70) ufo.SendDestroy();
        break;
    }
}
