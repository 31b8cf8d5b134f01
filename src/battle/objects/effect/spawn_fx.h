// Shorthand for the makers of effects.
#pragma once

#include "battle/objects/effect/effect.h"
#include "battle/objects/spawn.h"
#include "frame/app/random.h"

inline float SinDegrees(float degrees) {
    return std::sin(ToRadians(degrees));
}

inline float CosDegrees(float degrees) {
    return std::cos(ToRadians(degrees));
}

inline bool IsTickOf(const CXObj& object, int period) {
    return object.m_iTick % period == 0;
}

// Wraps a motion that has run out, or holds its last frame. True while it is held.
inline bool LoopOrHoldFrame(CXObj& object, bool loop) {
    if (!object.m_bAnimated || object.GetFrame() < object.m_iFrameCount) return false;
    object.m_desc.frame = loop ? 0 : std::max(object.m_iFrameCount - 1, 0);
    return !loop;
}

// A whole number from -reach to reach - 1.
inline float RandomAround(int reach) {
    return static_cast<float>(Random(2 * reach) - reach);
}

// A random offset up to the reach to either side and in depth, and up to twice as far upward.
inline PVRTVec3 RandomBurstOffset(int reach) {
    const float x = RandomAround(reach);
    const float y = static_cast<float>(-Random(2 * reach));
    return {x, y, RandomAround(reach)};
}

constexpr PVRTVec3 FlatScale(float scale) {
    return {scale, scale, 1};
}

// An effect that faces the same way as its maker.
inline CXFx& SpawnFx(int createID, const CXObj& maker, PVRTVec3 position) {
    CXFx& effect = *Spawn<CXFx>(createID, position);
    effect.SetMirrored(maker.IsMirrored());
    return effect;
}

inline CXFx& SpawnFx(int createID, const CXObj& maker, PVRTVec3 position, PVRTVec3 scale) {
    CXFx& effect = SpawnFx(createID, maker, position);
    effect.m_vScale = scale;
    return effect;
}

// The world x at the middle of the screen.
float GetScreenMiddleX();
void ShakeCamera();
// Gives an object its ground shadow on its first tick.
void CastShadow(CXObj& caster, int shadowID, float scale = 1);
// Turns the picture to point along the flight.
void PointAlongFlight(CXObj& flier);
// The puff and the smoke that pour out of a burning machine.
void SpawnWreckPuff(const CXObj& wreck, PVRTVec3 position);
void SpawnWreckSmoke(const CXObj& wreck, PVRTVec3 position);
