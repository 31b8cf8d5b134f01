/*
 * Checks the parts of a model's tick one at a time: fading, sound volume, field limits, choice of
 * target, first-tick setup, armour wear and status tint. Most tests place a bystander, set its
 * position, tick or hit points by hand and call one tick method directly, so nothing else in the
 * battle moves the values. Expected numbers are chosen at or close to the points where behaviour
 * changes. Settings shared with other tests are put back afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

#include "battle/objects/effect/effect.h"
#include "battle/objects/field_fixture.h"
#include "battle/objects/scenery/camera.h"
#include "frame/render/render_desc.h"
#include "frame/render/render_mode.h"
#include "frame/save/save_files.h"

namespace {

using ModelTick = FieldTest;

// The first tick on which the faded model asks to be destroyed, counted from the start of the fade.
int FadeLength(CXModel& model, std::vector<int>* blends = nullptr) {
    // The loop below plays the part of the field's tick, moving the counter and then calling the
    // release step. Blends are noted before the delete check, so the last tick is included. A
    // result of 0 means no request came within 40 ticks.
    model.m_iTick = 1000;
    model.StartFade();
    for (int elapsed = 1; elapsed <= 40; ++elapsed) {
        ++model.m_iTick;
        model.OnReleaseTick();
        if (blends) blends->push_back(model.m_desc.blendOverride);
        if (model.IsDelete()) return elapsed;
    }
    return 0;
}

TEST_F(ModelTick, DeathFadeRunsThroughAlphaOrTheFadingBlends) {
    CXModel& glowing = Bystander(Zombie::Walker);
    // A model that already has a blend of its own keeps it and fades through alpha, which takes 16
    // ticks. The plain one further down is faded by swapping blends and needs 15.
    glowing.m_desc.blendOverride = Blend::Additive;
    EXPECT_EQ(FadeLength(glowing), 16);
    EXPECT_EQ(glowing.m_desc.alpha, 0);

    std::vector<int> blends;
    CXModel& plain = Bystander(Zombie::Walker);
    EXPECT_EQ(FadeLength(plain, &blends), 15);
    ASSERT_EQ(blends.size(), 15u);
    // Index 0 is the first tick of the fade. Indexes 13 and 14 are ticks 14 and 15, so the model
    // is already fully clear for one tick before it asks to be destroyed.
    EXPECT_EQ(blends.front(), Blend::Opacity(13));
    EXPECT_EQ(blends[13], Blend::Clear);
    EXPECT_EQ(blends.back(), Blend::Clear);
}

TEST_F(ModelTick, SoundsGrowFainterAwayFromTheCamera) {
    const float cameraX = CXRenderMode::Get().m_pCamera->m_vPos.x;
    CXModel& model = Bystander(Zombie::Walker);
    // Initialize is what works out the volume, so it is run again after each move.
    const auto volumeAt = [&model, cameraX](float distance) {
        model.m_vPos.x = cameraX + distance;
        model.Initialize();
        return model.m_fSoundVolume;
    };
    // The numbers follow 250 divided by the distance: 500 gives 0.5, and 125 on either side gives
    // 2. At 5000 that would be 0.05, but the volume stops at 0.2, and at 0 the distance counts as
    // 1.
    EXPECT_FLOAT_EQ(volumeAt(500), 0.5f);
    EXPECT_FLOAT_EQ(volumeAt(-125), 2);
    EXPECT_FLOAT_EQ(volumeAt(5000), 0.2f);
    EXPECT_FLOAT_EQ(volumeAt(0), 250);

    auto& effects = CXFileOptionSystems::Record().effects;
    // The settings record is shared by the whole program, so the chosen value is kept and put
    // back. The check between does not stop the test on failure, so the restore still runs.
    const auto chosen = effects;
    effects = 0;
    EXPECT_EQ(volumeAt(500), 0);
    effects = chosen;
}

TEST_F(ModelTick, ModelsAreKeptBetweenTheBasesAndInsideTheFieldsDepth) {
    const CXObj& home = *CXGameManager::Get().GetBase(Side::Player);
    const CXObj& enemy = *CXGameManager::Get().GetBase(Side::Enemy);
    // Both start 300 outside their base, one too deep and the other too shallow. CheckProc brings
    // them back to 64 inside the bases and to depths 680 and 170, the two ends of the allowed
    // range.
    CXModel& fighter = Bystander(Unit::Fighter, {home.m_vPos.x - 300, c_fGroundY, 1000});
    CXModel& zombie = Bystander(Zombie::Walker, {enemy.m_vPos.x + 300, c_fGroundY, 0});
    fighter.CheckProc();
    zombie.CheckProc();
    EXPECT_FLOAT_EQ(fighter.m_vPos.x, home.m_vPos.x + 64);
    EXPECT_FLOAT_EQ(fighter.m_vPos.z, 680);
    EXPECT_FLOAT_EQ(zombie.m_vPos.x, enemy.m_vPos.x - 64);
    EXPECT_FLOAT_EQ(zombie.m_vPos.z, 170);
}

TEST_F(ModelTick, SpecialUnitsGoForTheBaseOnlyTwoTicksInFive) {
    CXObj* home = CXGameManager::Get().GetBase(Side::Player);
    CXModel& leader = Bystander(Boss::Gunslinger);
    CXModel& zombie = Bystander(Zombie::Walker);
    // The samples fit a cycle of 500 ticks whose last 200 go for the base. 350 and 499 fall in
    // that part; 600 and 799 are 100 and 299 into the next cycle, still outside it; 800 is 300
    // into it, the first tick back in.
    for (const auto& [tick, special, ordinary] :
         {std::tuple{350, true, true}, {499, true, true}, {600, false, true}, {799, false, true}, {800, true, true}}) {
        leader.m_iTick = zombie.m_iTick = tick;
        // The same two models go through all the samples, so at 600 the leader must also drop the
        // base it took at 499, not merely fail to pick it.
        leader.CheckProc();
        zombie.CheckProc();
        EXPECT_EQ(leader.m_pTarget.Get() == home, special) << tick;
        EXPECT_EQ(zombie.m_pTarget.Get() == home, ordinary) << tick;
    }
}

struct FirstTick {
    int createID;
    float y;
    MovementLayer layer;
    int shadow;
    int motion;
};

TEST_F(ModelTick, FirstTickSetsHeightShadowAndPose) {
    const FirstTick kinds[] = {
        {Unit::Fighter, c_fGroundY, MovementLayer::Ground, Fx::Shadow, Motion::Idle},
        {Mech::MotorCube, 180, MovementLayer::Flying, Fx::Shadow, Motion::Idle},
        {Mech::AngelCube, 150, MovementLayer::Flying, Fx::Shadow, Motion::Idle},
        {Hero::LaserMecha, 190, MovementLayer::Flying, Fx::Shadow, Motion::Idle},
        {Zombie::Walker, c_fGroundY, MovementLayer::Ground, Fx::EnemyShadow, Motion::Idle},
        {Zombie::Dozer, c_fGroundY, MovementLayer::Ground, Fx::LargeShadow, Motion::Idle},
        {Zombie::Drone, 210, MovementLayer::Flying, Fx::EnemyShadow, Motion::Idle},
        {Zombie::Sleeper, c_fGroundY, MovementLayer::Ground, Fx::EnemyShadow, Motion::DownAlt},
    };
    for (const FirstTick& kind : kinds) {
        SCOPED_TRACE(kind.createID);
        // The shadow counts below are for the whole field, so shadows of the previous kind have to
        // go first.
        ClearField();
        CXModel& model = Bystander(kind.createID);
        model.Initialize();
        EXPECT_FLOAT_EQ(model.m_vPos.y, kind.y);
        EXPECT_EQ(model.m_eMovementLayer, kind.layer);
        EXPECT_EQ(model.GetMotion(), kind.motion);
        EXPECT_EQ(CountOf(kind.shadow), 1);
        // The sum over all three kinds catches a model that gets the right shadow and a second,
        // different one as well.
        EXPECT_EQ(CountOf(Fx::Shadow) + CountOf(Fx::EnemyShadow) + CountOf(Fx::LargeShadow), 1);
        EXPECT_EQ(model.m_bCanRun, model.m_iGroup == Group::Player);
    }

    // A model that a scene holds gets nothing of this.
    ClearField();
    CXModel& actor = Bystander(Unit::Fighter);
    actor.m_bMotionLock = true;
    actor.Initialize();
    EXPECT_EQ(CountOf(Fx::Shadow), 0);
    EXPECT_FALSE(actor.m_bCanRun);
}

TEST_F(ModelTick, ArmourComesOffInStagesAsHitPointsFall) {
    struct Wear {
        int createID;
        float share;  // of the maximum hit points
        std::array<bool, 3> broken;
    };
    // Rows sit on either side of a limit where one matters: the walker is whole at 0.34 and loses
    // its first stage at 0.33, the marine loses its second between 0.26 and 0.24. Not all kinds
    // have three stages, so the walker loses no more at 0.1 and the postman nothing.
    const Wear wears[] = {
        {Zombie::Walker, 0.34f, {false, false, false}}, {Zombie::Walker, 0.33f, {true, false, false}},
        {Zombie::Walker, 0.1f, {true, false, false}},   {Unit::Marine, 0.26f, {true, false, false}},
        {Unit::Marine, 0.24f, {true, true, false}},     {Zombie::Miner, 0.19f, {true, true, true}},
        {Zombie::Clerk, 0.1f, {true, false, false}},    {Zombie::Postman, 0.1f, {false, false, false}},
    };
    for (const Wear& wear : wears) {
        SCOPED_TRACE(testing::Message() << wear.createID << " at " << wear.share);
        ClearField();
        CXModel& model = Bystander(wear.createID);
        model.m_fHP = model.m_fMaxHP * wear.share;
        // One call has to start each stage whose limit has been passed. The miner at 0.19 gets all
        // three at once.
        model.CheckProc();
        for (std::size_t stage = 0; stage < 3; ++stage)
            EXPECT_EQ(model.m_armourBreak[stage].IsRunning(), wear.broken[stage]) << stage;
    }
}

TEST_F(ModelTick, StatusTintPulsesForSixtyTicks) {
    CXModel& zombie = Bystander(Zombie::Walker);
    zombie.StartStatusTint(TintColour::Red);
    for (int tick = 0; tick < 5; ++tick) zombie.MoveDamagedTick();
    // Five ticks into the pulse the red has risen by fifty.
    EXPECT_EQ(zombie.m_tint.mode, Blend::Tinted);
    // Red climbs by 10 a tick, so 205 after five ticks means that it set out from 155.
    EXPECT_FLOAT_EQ(zombie.m_tint.colour.x, 205.0f / 255);
    EXPECT_FLOAT_EQ(zombie.m_tint.colour.y, 30.0f / 255);
    // Starts at 5 to carry on from the calls above: 59 in all, with the tint still on. The next
    // call is the sixtieth and must clear it.
    for (int tick = 5; tick < 59; ++tick) zombie.MoveDamagedTick();
    EXPECT_EQ(zombie.m_tint.mode, Blend::Tinted);
    zombie.MoveDamagedTick();
    EXPECT_EQ(zombie.m_tint.mode, 0);
    EXPECT_EQ(zombie.m_tint.alpha, 255);
}

}  // namespace
