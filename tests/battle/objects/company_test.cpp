/*
 * Covers those who arrive because of another fighter: crews leaving wrecked machines, heroes
 * stepping out of their mechas, escorts of enemy heroes, and the effects that go with an entrance
 * or an upgrade. Most tests place a model, put it into the state that sets things off, call the
 * method concerned or take a step, and then look for the newcomers by create ID. ModelsOf finds
 * fighters in one side's group and FirstEffect finds pictures among the world effects. The view
 * and the controller are shared, so the test that moves the camera's focus puts the old one back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/objects/effect/effect.h"
#include "battle/objects/field_fixture.h"
#include "battle/rules/controller.h"
#include "frame/render/render_mode.h"

namespace {

using Company = FieldTest;

// Models of one create ID in a group, in the group's order. The pointers are plain ones, good only
// until the models are removed.
std::vector<CXModel*> ModelsOf(int createID, int group) {
    std::vector<CXModel*> found;
    for (CXModel* model : CXObjManager::Models(group)) {
        if (model->m_iCreateID == createID) found.push_back(model);
    }
    return found;
}

// Looks only among the world effects and gives null when there is none, so callers assert the
// result before using it.
CXFx* FirstEffect(int createID) {
    for (CXObj* object : CXObjManager::Objects(Group::WorldFx)) {
        if (object->m_iCreateID == createID) return static_cast<CXFx*>(object);
    }
    return nullptr;
}

// A machine and those expected to leave it. An empty member list means the machine has no crew,
// and then EjectMecha must report false even when it is down.
struct Crew {
    int machine;
    int group;
    std::vector<std::pair<int, int>> members;  // create ID and head count
};

// Hit points are set to zero by hand and EjectMecha is called directly, so the crew is judged at
// the moment it leaves. Its members start in a jump, with their usual entrance off and not
// upgraded.
TEST_F(Company, FallenMachinesLetOutTheirCrew) {
    const Crew crews[] = {
        {Mech::Cowboy, Group::Player, {{Unit::Fighter, 1}}},
        {Zombie::Gunbot, Group::Enemy, {{Zombie::TurnedMarine, 1}, {Zombie::Sheriff, 1}}},
        {Zombie::Raider, Group::Enemy, {{Zombie::Butcher, 1}, {Zombie::Stalker, 1}}},
        {Zombie::WarWalker, Group::Enemy, {{Zombie::Mutant, 3}, {Zombie::Toxicologist, 3}}},
        {Zombie::Walker, Group::Enemy, {}},
    };
    for (const Crew& crew : crews) {
        SCOPED_TRACE(crew.machine);
        ClearField();
        CXModel& machine = Bystander(crew.machine);
        // A machine that still has hit points lets nobody out and says so.
        EXPECT_FALSE(machine.EjectMecha()) << "alive";

        machine.m_fHP = 0;
        EXPECT_EQ(machine.EjectMecha(), !crew.members.empty());
        for (const auto& [createID, count] : crew.members) {
            const std::vector<CXModel*> members = ModelsOf(createID, crew.group);
            ASSERT_EQ(std::ssize(members), count) << createID;
            for (const CXModel* member : members) {
                EXPECT_EQ(member->GetMotion(), Motion::Jump);
                EXPECT_EQ(member->m_fJumpArc, 1);
                EXPECT_TRUE(member->m_bEntranceOff);
                EXPECT_FALSE(member->m_bHeroUpgrade);
            }
        }
    }
}

// The choice is random, so it is tried 100 times: a squad of two grenadiers, two recruits and two
// turned marines, or one big recruit alone.
TEST_F(Company, SiegeWalkerLetsOutThreePairsOrOneBigRecruit) {
    int squads = 0, loners = 0;
    for (int trial = 0; trial < 100; ++trial) {
        ClearField();
        CXModel& walker = Bystander(Zombie::SiegeWalker);
        walker.m_fHP = 0;
        ASSERT_TRUE(walker.EjectMecha());

        const std::vector<CXModel*> grenadiers = ModelsOf(Zombie::Grenadier, Group::Enemy);
        if (grenadiers.empty()) {
            EXPECT_EQ(ModelsOf(Zombie::BigRecruit, Group::Enemy).size(), 1u);
            ++loners;
            continue;
        }
        ++squads;
        const std::vector<CXModel*> recruits = ModelsOf(Zombie::Recruit, Group::Enemy);
        ASSERT_EQ(grenadiers.size(), 2u);
        ASSERT_EQ(recruits.size(), 2u);
        EXPECT_EQ(ModelsOf(Zombie::TurnedMarine, Group::Enemy).size(), 2u);
        // The two of a kind come out of the same hatch, the kinds out of different ones.
        EXPECT_EQ(grenadiers[0]->m_vPos, grenadiers[1]->m_vPos);
        EXPECT_EQ(recruits[0]->m_vPos, recruits[1]->m_vPos);
    }
    // Over 100 trials this asks for 1 to 24 single recruits: with 24 there are 76 squads against
    // 72, while 25 would leave 75 against 75 and fail. The odds are only bounded loosely, as exact
    // counts vary from run to run.
    EXPECT_GT(squads, 3 * loners);
    EXPECT_GT(loners, 0);
}

// When the mecha that the camera follows is wrecked, it leaves an explosion and smoke, and its
// hero becomes both the camera's focus and the view's player.
TEST_F(Company, WreckedHeroMechaBlowsUpAndTheHeroTakesOverTheCamera) {
    CXRenderMode& view = CXRenderMode::Get();
    const Ref<CXObj> focus = view.m_pFocus;
    CXModel& mecha = Bystander(Hero::SwordMecha);
    Step();
    view.m_pFocus = &mecha;
    // Any value but zero would do; it shows below that the hero's arrival resets it.
    CXController::Get().m_iCameraReturn = 5;

    mecha.m_fHP = 0;
    ASSERT_TRUE(mecha.EjectMecha());
    EXPECT_EQ(CountOf(Shot::Explosion, Group::PlayerShot), 1);
    EXPECT_EQ(CountOf(Fx::BlastSmoke), 1);

    const std::vector<CXModel*> heroes = ModelsOf(Hero::Sword, Group::Player);
    ASSERT_EQ(heroes.size(), 1u);
    CXModel& hero = *heroes[0];
    // Heights grow downward, so taking off half the mecha's height puts the hero that far above
    // the mecha's position, in the middle of its body.
    EXPECT_FLOAT_EQ(hero.m_vPos.y, mecha.m_vPos.y - mecha.m_body.height / 2);
    EXPECT_TRUE(hero.m_bHeroUpgrade);
    EXPECT_FALSE(hero.m_bSpawnBlink);
    EXPECT_EQ(view.m_pFocus.Get(), &hero);
    EXPECT_EQ(view.GetPlayer(), &hero);
    EXPECT_EQ(CXController::Get().m_iCameraReturn, 0);

    // Straight into the fight: its aura on its first tick, and no entrance to wait for.
    mecha.SendDestroy();
    Step();
    EXPECT_TRUE(hero.m_bShown);
    EXPECT_FALSE(hero.m_bEntranceRunning);
    EXPECT_EQ(CountOf(Fx::HeroAura), 1);

    // The view outlives the test, so it must let go of this hero and take its earlier focus back.
    view.SetPlayer(nullptr);
    view.m_pFocus = focus;
}

// The hero waits unseen 105 to the right of where it was placed, while the entrance plays at that
// place and the arrival picture 195 to its left.
TEST_F(Company, HeroWaitsHiddenBesideItsEntrance) {
    CXModel& hero = *Enter(Hero::MartialMecha);
    // With its own control off, the hero cannot walk away, so the position checked below is the
    // one the entrance gave it.
    hero.m_bAIOff = true;
    Step();

    EXPECT_TRUE(hero.m_bEntranceRunning);
    EXPECT_FALSE(hero.m_bShown);
    EXPECT_FLOAT_EQ(hero.m_vPos.x, c_vMidField.x + 105);
    const CXFx* entrance = FirstEffect(Fx::MartialEntrance);
    const CXFx* arrival = FirstEffect(Fx::MartialMechaArrival);
    ASSERT_TRUE(entrance && arrival);
    EXPECT_FLOAT_EQ(entrance->m_vPos.x, c_vMidField.x);
    EXPECT_FLOAT_EQ(entrance->m_vPos.y, 145);
    EXPECT_NEAR(entrance->m_vPos.z, c_vMidField.z, 10);
    EXPECT_FLOAT_EQ(arrival->m_vPos.x, c_vMidField.x - 195);
    EXPECT_FLOAT_EQ(arrival->m_vPos.y, c_fGroundY);

    // It stays where it waits until the entrance lets it go.
    const PVRTVec3 waiting = hero.m_vPos;
    // The position is compared before each step, while the entrance is still running, because the
    // step that ends it may set the hero free. The frame limit keeps an endless entrance from
    // hanging the test.
    for (int frame = 0; frame < 1000 && hero.m_bEntranceRunning; ++frame) {
        EXPECT_EQ(hero.m_vPos, waiting);
        Step();
    }
    EXPECT_FALSE(hero.m_bEntranceRunning);
    EXPECT_TRUE(hero.m_bShown);
}

// The brawler gets two followers of each kind on its first tick, about 100 away and tied to it as
// their leader. The colossus gets no followers of this sort but guns, one near and one far, in the
// enemy's shots and again in the player's.
TEST_F(Company, EnemyHeroesBringTheirEscortsAndTheirGuns) {
    CXModel& brawler = Bystander(Boss::Brawler);
    Step();
    for (const int escort : {Zombie::Trooper, Zombie::Belcher}) {
        const std::vector<CXModel*> followers = ModelsOf(escort, Group::Enemy);
        ASSERT_EQ(followers.size(), 2u);
        for (const CXModel* follower : followers) {
            EXPECT_EQ(follower->m_pLeader.Get(), &brawler);
            const PVRTVec3 offset = follower->m_vPos - brawler.m_vPos;
            EXPECT_NEAR(std::hypot(offset.x, offset.z), 100, 5);
            // The troopers stand on the far side, the belchers on the near one.
            EXPECT_EQ(offset.z > 0, escort == Zombie::Trooper);
        }
    }

    ClearField();
    CXModel& colossus = *Enter(Boss::Colossus);
    // Called by hand, without a step, so the counts hold what this one call made.
    colossus.CreateLeaderFollower();
    EXPECT_EQ(CountOf(Shot::ColossusNearGun, Group::EnemyShot), 1);
    EXPECT_EQ(CountOf(Shot::ColossusFarGun, Group::EnemyShot), 1);
    EXPECT_EQ(CountOf(Shot::ColossusNearGun, Group::PlayerShot), 1);
    EXPECT_EQ(CountOf(Shot::ColossusFarGun, Group::PlayerShot), 1);
}

// The aura is scaled from the hero's own size: 1.2 times for one, 1.4 for another and unchanged
// for the third.
TEST_F(Company, UpgradedHeroesShineByTheirSize) {
    const std::pair<int, float> auras[] = {{Hero::Martial, 1.2f}, {Hero::Giant, 1.4f}, {Hero::Gunner, 1}};
    for (const auto& [createID, factor] : auras) {
        SCOPED_TRACE(createID);
        ClearField();
        CXModel& hero = Bystander(createID);
        // Set before the first step, because that is the tick on which the aura appears.
        hero.m_bHeroUpgrade = true;
        Step();
        const CXFx* aura = FirstEffect(Fx::HeroAura);
        ASSERT_TRUE(aura);
        EXPECT_EQ(aura->m_pOwner.Get(), &hero);
        EXPECT_FLOAT_EQ(aura->m_vScale.x, hero.m_vScale.x * factor);
    }
}

// A mecha can change while it runs or is hasted: the faster form takes its walking speed half again.
TEST_F(Company, TransformedMechaIsHalfAgainAsFastAsItWalked) {
    for (const float momentary : {2.5f, 10.0f}) {
        SCOPED_TRACE(momentary);
        ClearField();
        CXModel& mecha = Bystander(Hero::MartialMecha);
        mecha.m_fBaseSpeed = 2;
        // The current speed is 5 in one round and 20 in the other, against a walking speed of 2.
        // Both must end at 2 * 1.5 = 3, which rules out a result worked out from the current
        // speed.
        mecha.m_fSpeed = 2 * momentary;
        // At seven tenths of its hit points the mecha is weak enough to change, and
        // OnCheckTickProc is called directly to make it do so.
        mecha.m_fHP = mecha.m_fMaxHP * 0.7f;
        mecha.OnCheckTickProc();

        ASSERT_TRUE(mecha.m_bTransformed);
        EXPECT_FLOAT_EQ(mecha.m_fBaseSpeed, 3);
        EXPECT_FLOAT_EQ(mecha.m_fSpeed, 3);
    }
}

}  // namespace
