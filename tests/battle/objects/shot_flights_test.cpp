/*
 * Lets a torpedo fly through a real battle and counts the puffs it leaves, one after the first
 * tick and none after 300 more. A tick here is OnTransform followed by OBM_MessageProc.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/names/create_ids.h"
#include "battle/names/groups.h"
#include "battle/objects/spawn.h"
#include "battle/rules/object_manager.h"
#include "playtest/driver.h"

namespace {

// An unusual depth that tells this torpedo's puffs from other effects. 611.5 is exact in a float,
// so comparing with == works.
constexpr float c_fTrackDepth = 611.5f;

long CountPuffsOnTrack() {
    const auto effects = CXObjManager::Objects(Group::WorldFx);
    return std::ranges::count_if(effects, [](const CXObj* effect) {
        return effect->m_iCreateID == Fx::Puff && effect->m_vPos.z == c_fTrackDepth;
    });
}

TEST(ShotFlights, TorpedoPuffsPlayOutInsteadOfPilingUp) {
    Driver driver;
    driver.OpenBattle(2, 5);
    CXObjManager& objects = CXObjManager::Get();
    Spawn(Shot::ZeroTorpedo, {500, 150, c_fTrackDepth});

    objects.OnTransform();
    objects.OBM_MessageProc();
    EXPECT_EQ(CountPuffsOnTrack(), 1);

    for (int tick = 0; tick < 300; ++tick) {
        objects.OnTransform();
        objects.OBM_MessageProc();
    }
    EXPECT_EQ(CountPuffsOnTrack(), 0);
}

}  // namespace
