/*
 * Helpers shared by the effect scripts: the middle of the view, the camera shake, shadows that
 * follow their caster, and the smoke of wrecks. They keep no state of their own and work on the
 * objects passed in or on the current camera.
 */
#include "battle/objects/effect/spawn_fx.h"

#include "battle/names/create_ids.h"
#include "battle/objects/scenery/camera.h"
#include "frame/render/projection.h"
#include "frame/render/render_mode.h"

namespace {

PVRTVec3 RandomDrift() {
    const float x = RandomAround(3);
    return {x, RandomAround(5), 0};
}

}  // namespace

float GetScreenMiddleX() {
    return CXRenderMode::Get().m_vOrigin.x + CXGeometry::PROJ_AXIS_X;
}

void ShakeCamera() {
    if (CXCamera* camera = CXRenderMode::Get().m_pCamera) camera->SetCrash();
}

void CastShadow(CXObj& caster, int shadowID, float scale) {
    // Lets a caller ask in each tick and still get one shadow.
    if (caster.m_iTick != 0) return;
    CXFx& shadow = *Spawn<CXFx>(shadowID, caster.GroundPoint());
    shadow.FollowOnGround(&caster);
    // Must be set before the shadow's first tick, when StepShadow keeps the scale as its base.
    shadow.m_vScale *= scale;
}

void PointAlongFlight(CXObj& flier) {
    // The facing sign turns x into speed along the facing, so level flight ahead gives 0 for a
    // mirrored flier too, and a straight fall gives 90.
    flier.m_vRot.z = ToDegrees(std::atan2(flier.m_vVel.y, flier.FacingSign() * flier.m_vVel.x));
}

void SpawnWreckPuff(const CXObj& wreck, PVRTVec3 position) {
    CXFx& puff = SpawnFx(Fx::Puff, wreck, position, FlatScale(0.8f));
    puff.m_vVel = RandomDrift();
}

void SpawnWreckSmoke(const CXObj& wreck, PVRTVec3 position) {
    CXFx& smoke = SpawnFx(Fx::Smoke, wreck, position, FlatScale(1.5f));
    smoke.m_vVel = RandomDrift();
    smoke.m_vRot = wreck.m_vRot;
}
