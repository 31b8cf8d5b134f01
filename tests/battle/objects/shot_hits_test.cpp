/*
 * Destroys a shell in a real battle and follows its explosion, found by its unusual depth, until
 * it is gone from the player's shots.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/names/create_ids.h"
#include "battle/names/groups.h"
#include "battle/objects/spawn.h"
#include "battle/rules/object_manager.h"
#include "playtest/driver.h"

namespace {

constexpr float c_fBlastDepth = 633.5f;

TEST(ShotHits, ExplosionBurnsOutInsteadOfHurtingForGood) {
    Driver driver;
    driver.OpenBattle(2, 5);
    CXObjManager& objects = CXObjManager::Get();
    const auto explosions = [] {
        return std::ranges::count_if(CXObjManager::Objects(Group::PlayerShot), [](const CXObj* shot) {
            return shot->m_iCreateID == Shot::Explosion && shot->m_vPos.z == c_fBlastDepth;
        });
    };

    // The explosion is counted before a tick has run, so SendDestroy itself must create it. The
    // 300 ticks afterwards must remove it.
    Spawn(Shot::HeavyShell, {500, 150, c_fBlastDepth})->SendDestroy();
    EXPECT_EQ(explosions(), 1);

    for (int tick = 0; tick < 300; ++tick) {
        objects.OnTransform();
        objects.OBM_MessageProc();
    }
    EXPECT_EQ(explosions(), 0);
}

}  // namespace
