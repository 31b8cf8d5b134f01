/*
 * Maps the status shot stuck to a model to its slowdown, and spawns ground blasts and effects that
 * stay with an owner.
 */
#include "battle/objects/model/model_support.h"

#include "battle/objects/effect/effect.h"

const Slowdown* FindSlowdown(const CXObj* attached) {
    static constexpr Slowdown c_sticky = {.walk = 0.5f, .attackRhythm = 2};
    static constexpr Slowdown c_frozen = {.walk = 0.1f, .attackRhythm = 3};

    // Nothing attached is looked up as kind 0 and falls to the default. A walking speed of 4 drops
    // to 2 with c_sticky and to 0.4 with c_frozen.
    switch (attached ? attached->m_iCreateID : 0) {
    case Shot::StuckLeech:
    case Shot::StuckGoo: return &c_sticky;
    case Shot::Frost: return &c_frozen;
    default: return nullptr;
    }
}

CXObj* SpawnGroundBlast(const CXObj& source, int shotGroup, PVRTVec3 scale) {
    CXObj* blast = SpawnInGroup(Shot::Explosion, shotGroup, source.GroundPoint());
    blast->m_vScale = scale;
    blast->m_desc.blendOverride = Blend::Additive;
    blast->m_desc.alpha = 255;
    return blast;
}

CXObj* SpawnFollowing(int createID, CXObj* owner, PVRTVec3 offset) {
    CXFx* effect = Spawn<CXFx>(createID, owner->Ahead(offset));
    effect->Follow(owner, offset);
    return effect;
}
