/*
 * Checks what happens to the connections between field objects when one end goes away. The first
 * test runs a table of links: each row builds one link on a cleared field and hands back the
 * object to delete, then after a few frames a second callable tells whether the link was let go.
 * The remaining tests take longer stories through the same field: a building's queue, the guns a
 * final boss stands among, the per-side depot count and a hero's transformation. They set state by
 * hand, step the battle, then read the shared managers or a Ref that turns false once its object
 * is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "battle/objects/building/building.h"
#include "battle/objects/effect/effect.h"
#include "battle/objects/field_fixture.h"
#include "battle/objects/scenery/terrain.h"
#include "battle/objects/shot/shot.h"
#include "battle/rules/build_manager.h"
#include "battle/ui/loadout/equip_icon.h"

namespace {

using Links = FieldTest;

// Gone without a word: no death bookkeeping, no destroy message, just the deferred delete.
void DeleteQuietly(CXObj* object) {
    // Sending only queues the request; the pump on the next line carries it out, so the object is
    // gone before the caller steps its first frame.
    CXObjManager::Get().OBM_SendDelObjMsg(object);
    CXObjManager::Get().OBM_MessageProc();
}

CXTerrain* FirstPlot() {
    // Returns from inside the loop, so the first plot wins. With no terrain the loop never runs
    // and null comes back, which the plot row does not check for: it needs a field that has a
    // plot.
    for (CXTerrain* plot : CXObjManager::Get().m_listObj[Group::Terrain].As<CXTerrain>()) return plot;
    return nullptr;
}

// One row of the table. Both callables capture the test's locals by reference, so a row may be
// used only while the test body runs, and make has to run before released.
struct Link {
    const char* name;
    // Makes the link and answers what it points at.
    std::function<CXObj*()> make;
    // Whether the holder has let go, once the object is gone and a few frames have run.
    std::function<bool()> released;
};

TEST_F(Links, EveryLinkReadsAsGoneOnceItsObjectIsDeleted) {
    // Shared by the rows, so that what make stores is still there when released looks at it. Being
    // Refs, they also show whether the holder itself outlived the deletion.
    Ref<CXModel> holder;
    Ref<CXObj> held;
    const Link links[] = {
        {"target",
         [&] {
             holder = Enter(Unit::Fighter);
             // The assignment is also the return value, so the object that gets deleted is the
             // very one just linked.
             return holder->m_pTarget = Enter(Zombie::Walker, c_vMidField + PVRTVec3{300, 0, 0});
         },
         // It may have turned to the base since.
         [&] { return holder && (!holder->m_pTarget || holder->m_pTarget->m_iCreateID != Zombie::Walker); }},
        {"leader",
         [&] {
             holder = Enter(Zombie::Walker);
             return holder->m_pLeader = Enter(Boss::Brawler, c_vMidField + PVRTVec3{100, 0, 0});
         },
         [&] { return holder && !holder->m_pLeader; }},
        {"swallower",
         [&] {
             holder = Enter(Unit::Fighter);
             // Hidden by hand, as if swallowed. The check then shows that losing the swallower
             // also brings the holder back into view, not just that the pointer is empty.
             holder->m_bShown = false;
             return holder->m_pAttached = Enter(Zombie::Walker, c_vMidField + PVRTVec3{30, 0, 0});
         },
         [&] { return holder && !holder->m_pAttached && holder->m_bShown; }},
        {"shot's owner",
         [&] {
             CXModel* owner = Enter(Unit::Marine);
             CXShoot* shot = Spawn<CXShoot>(Shot::Bullet, owner->m_vPos);
             shot->m_pOwner = owner;
             // Here held is the dependent object and the owner is what gets deleted: the shot has
             // to disappear along with its owner, not merely forget it.
             held = shot;
             return owner;
         },
         [&] { return !held; }},
        {"effect's life link",
         [&] {
             CXModel* hero = Enter(Hero::Martial);
             CXFx* aura = Spawn<CXFx>(Fx::HeroAura, hero->m_vPos);
             // Same direction as the shot: the aura must end when the hero it is tied to is gone.
             aura->m_pLifeLink = hero;
             held = aura;
             return hero;
         },
         [&] { return !held; }},
        {"boss",
         [&] {
             holder = Enter(Unit::Fighter);
             CXObj* boss = Enter(Boss::DrZero, c_vMidField + PVRTVec3{300, 0, 0});
             // This link is kept by the game manager and not by a model. The fighter is there to
             // show that an unrelated object survives the deletion.
             CXGameManager::Get().SetBoss(Side::Enemy, boss);
             return boss;
         },
         [&] { return holder && !CXGameManager::Get().GetBoss(Side::Enemy); }},
        {"plot's occupant and ruin",
         [&] {
             CXObj* building = Enter(Building::Barracks);
             // Two references on one plot lead to the same building, and a single deletion has to
             // clear both.
             FirstPlot()->m_pOccupant = building;
             FirstPlot()->m_pRuin = building;
             return building;
         },
         [&] { return !FirstPlot()->m_pOccupant && !FirstPlot()->m_pRuin; }},
        {"tapped building",
         [&] {
             auto* building = Spawn<CXBuilding>(Building::Factory, c_vMidField);
             // Both references belong to the battle UI, which lives on while the field is cleared
             // and refilled.
             CXRenderUIinGame::Get().m_pTapObject = building;
             CXRenderUIinGame::Get().m_pSelectBuilding = building;
             return building;
         },
         [&] { return !CXRenderUIinGame::Get().m_pTapObject && !CXRenderUIinGame::Get().m_pSelectBuilding; }},
        {"selection marker",
         [&] {
             auto* building = Spawn<CXBuilding>(Building::Barracks, c_vMidField);
             held = building;
             // The other way round from the two building rows above: the marker is deleted and the
             // building must survive. That is why released tests held before it casts and reads
             // through it.
             return building->m_pSelectionMarker = Spawn(Fx::Selection, c_vMidField);
         },
         [&] { return held && !static_cast<CXBuilding*>(held.Get())->m_pSelectionMarker; }},
    };
    for (const Link& link : links) {
        // Clearing first keeps objects of the previous row from holding or renewing a link in this
        // one.
        ClearField();
        DeleteQuietly(link.make());
        // A few frames run before the check so that holders which let go during their own tick get
        // the chance to do so.
        Step(3);
        EXPECT_TRUE(link.released()) << link.name;
    }
}

TEST_F(Links, CurrentItemReadsAsGoneOnceTheQueueHasLetItGo) {
    const Ref<CXBuilding> barracks = Spawn<CXBuilding>(Building::Barracks, c_vMidField);
    auto item = std::make_unique<CXEquipIcon>();
    item->m_iCreateID = Unit::Fighter;
    // The queue takes ownership and hands back a reference, which stays good only as long as the
    // queue keeps the item. After the pump below, queued must not be used again.
    CXEquipIcon& queued = barracks->Enqueue(std::move(item));
    barracks->m_pCurrentItem = &queued;
    // The message goes to the barracks and not to the global manager: the building keeps its own
    // message queue, so it is the building's pump that has to run.
    barracks->OBM_SendDelObjMsg(&queued);
    barracks->OBM_MessageProc();
    EXPECT_TRUE(barracks->m_vQueue.empty());
    EXPECT_FALSE(barracks->m_pCurrentItem);
    // Its fall would otherwise queue the deleted item once more.
    barracks->SendDestroy();
    // The building's own messages run before the field steps, so a second deletion of the item
    // would show up here, while the building still exists.
    barracks->OBM_MessageProc();
    Step();
    EXPECT_FALSE(barracks);
}

TEST_F(Links, ShotsReachTheFinalBossButNotItsOwnGuns) {
    CXModel& colossus = *Enter(Boss::Colossus);
    // Its guns stand on it all the while, in both sides' shots, and slam down in turn.
    int slams = 0;
    for (int frame = 0; frame < 900; ++frame) {
        Step();
        for (const CXObj* object : CXObjManager::Objects(Group::PlayerShot)) {
            const auto* gun = dynamic_cast<const CXShoot*>(object);
            // Adds 1 for each gun in each frame it can collide, so this counts gun-frames and not
            // separate slams. The cast gives null for objects that are not shots, and the && then
            // stops before reading them.
            slams += gun && gun->IsColossusGun() && gun->m_bCollidable;
        }
    }
    // Without this the hit point check below would prove nothing, since guns that never became
    // collidable could not have hurt the boss anyway.
    EXPECT_GT(slams, 0);
    EXPECT_EQ(CountOf(Shot::ColossusNearGun, Group::PlayerShot), 1);
    EXPECT_FLOAT_EQ(colossus.m_fHP, colossus.m_fMaxHP);

    CXModel& marine = *Enter(Unit::Marine, colossus.m_vPos + PVRTVec3{-300, 0, 0});
    // With its AI off the marine does not attack, so the only damage it deals in the next step
    // comes from the bullet made here: power 10, and exactly 10 hit points gone.
    marine.m_bAIOff = true;
    CXShoot* shot = Spawn<CXShoot>(Shot::Bullet, colossus.m_vPos + PVRTVec3{0, -50, 0});
    shot->SetPower(10);
    shot->m_pOwner = &marine;
    Step();
    EXPECT_FLOAT_EQ(colossus.m_fHP, colossus.m_fMaxHP - 10);
}

TEST_F(Links, SupplyDepotIsCountedOnceBuiltAndUncountedWhenDestroyed) {
    // The rows cover both sides, foundations and finished depots, and both ways to fall. A
    // foundation was never counted, so its fall must not take anything off the count.
    struct Fall {
        int depot;
        int side;
        int builtTicks;  // 0: still a foundation
        bool dropping;   // caught handing out a crate
        bool destroyedByHit;
    };
    // clang-format off
    constexpr Fall c_falls[] = {
        {Building::SupplyDepot, Side::Player, 0, false, false},
        {Building::SupplyDepot, Side::Player, 200, false, false},
        {Building::SupplyDepot, Side::Player, 600, true, true},
        {Building::EnemySupplyDepot, Side::Enemy, 0, false, false},
        {Building::EnemySupplyDepot, Side::Enemy, 200, true, false},
        {Building::EnemySupplyDepot, Side::Enemy, 600, false, true},
    };
    // clang-format on
    for (const Fall& fall : c_falls) {
        ClearField();
        // Read before the spawn, so the checks compare against whatever the side already has and
        // do not assume zero.
        const int depots = CXBuildManagerinGame::Get().m_supply[fall.side].depots;
        const Ref<CXBuilding> depot = Spawn<CXBuilding>(fall.depot, c_vMidField);
        // One tick brings the depot in and the rest build it. With builtTicks 200 it runs 201
        // ticks and the count is one up; with 0 it runs a single tick and the count stays.
        Step(1 + fall.builtTicks);
        ASSERT_EQ(depot->IsBuilt(), fall.builtTicks > 0) << fall.depot;
        const int counted = depots + (fall.builtTicks > 0);
        EXPECT_EQ(CXBuildManagerinGame::Get().m_supply[fall.side].depots, counted) << fall.depot;

        // Forced by hand, so that the fall comes in the middle of handing out a crate whatever the
        // depot was doing at this tick.
        if (fall.dropping) depot->m_eBuildState = BuildState::Creating;
        if (fall.destroyedByHit) {
            // The killer has to come from the opposing side, and its power is set far up so that a
            // single hit brings the depot down.
            CXModel& killer = *Enter(fall.side == Side::Player ? Zombie::Walker : Unit::Fighter);
            killer.m_fAttackPower = 1e6f;
            depot->SendHit(&killer);
        } else {
            depot->SendDestroy();
        }
        Step();
        EXPECT_FALSE(depot) << fall.depot << " after " << fall.builtTicks;
        EXPECT_EQ(CXBuildManagerinGame::Get().m_supply[fall.side].depots, depots) << fall.depot;
    }
}

TEST_F(Links, TransformationPlaysOnceAndHandsTheMechaBack) {
    const Ref<CXModel> mecha = Enter(Hero::MartialMecha);
    // Entrance and AI are switched off so that the motions seen below come from the transformation
    // and not from the mecha's own behaviour.
    mecha->m_bEntranceOff = true;
    mecha->m_bAIOff = true;
    Step();
    // Falling to 70 percent of its hit points is what sets the transformation off on the next
    // tick. Meanwhile the mecha is hidden and locked, and the effect is shown in its place.
    mecha->m_fHP = mecha->m_fMaxHP * 0.7f;
    Step();
    ASSERT_EQ(CountOf(Fx::Transformation), 1);
    EXPECT_FALSE(mecha->m_bShown);
    EXPECT_TRUE(mecha->m_bMotionLock);

    int frames = 0;
    // The cap keeps an effect that never ends from hanging the test: the loop stops at 300 and the
    // check after it fails.
    while (CountOf(Fx::Transformation) > 0 && frames < 300) {
        Step();
        ++frames;
    }
    EXPECT_LT(frames, 300);
    EXPECT_TRUE(mecha->m_bShown);
    EXPECT_FALSE(mecha->m_bMotionLock);
    // Read on the very tick the effect disappears: the mecha comes back already in its first
    // combo, with one explosion on its side.
    EXPECT_EQ(mecha->GetMotion(), Motion::Combo1A);
    EXPECT_EQ(CountOf(Shot::Explosion, Group::PlayerShot), 1);

    // A second, deeper loss, to 30 percent, must not start the transformation again.
    mecha->m_fHP = mecha->m_fMaxHP * 0.3f;
    Step(100);
    EXPECT_EQ(CountOf(Fx::Transformation), 0);
}

}  // namespace
