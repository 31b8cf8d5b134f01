/*
 * Spawns effects on an emptied field, steps it frame by frame and checks when they end, how they
 * fade, where they sit and what they leave behind. Cases about lifetime use a plain effect on a
 * small sheet made here, so their tick counts do not hang on the game's own pictures. A deleted
 * effect is noticed through a Ref that turns empty, and deletion happens at the end of a step, so
 * a Ref must be tested again after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/objects/effect/effect.h"
#include "battle/objects/field_fixture.h"
#include "frame/render/render_desc.h"
#include "frame/sprite/sprite.h"

namespace {

using Effects = FieldTest;

// Three frames of two ticks each.
_tVXSPRITE& ShortSheet() {
    // Built once and kept for the whole run, because effects hold a bare pointer to it.
    static _tVXSPRITE sheet = [] {
        _tVXSPRITE sprite;
        sprite.motions.push_back({.ticksPerFrame = 2, .frames = std::vector<_tVXSPRITEFRAME>(3)});
        return sprite;
    }();
    return sheet;
}

// A debris effect has no rule of its own, so only its sheet, life and flags decide when it ends.
CXFx& Plain(PVRTVec3 at = c_vMidField) {
    CXFx& effect = *Spawn<CXFx>(Fx::Debris1, at);
    effect.m_pSprite = &ShortSheet();
    // Chosen after the sheet is swapped, since motion 0 is the only one this sheet has. A life of
    // 0 sets no limit: a looping effect made here goes on past the end of its sheet.
    effect.SetMotion(0);
    effect.m_iLife = 0;
    effect.m_bLoop = false;
    effect.m_bEndAtLastFrame = true;
    return effect;
}

// Returns the number of steps until the effect is gone. A result equal to the patience means that
// it was still there when the count was given up.
int TicksToLive(const Ref<CXFx>& effect, int patience = 100) {
    int ticks = 0;
    while (effect && ticks < patience) {
        Step();
        ++ticks;
    }
    return ticks;
}

TEST_F(Effects, EndsAtItsLastFrameUnlessItLoopsOrHolds) {
    // Three frames of two ticks make 6.
    EXPECT_EQ(TicksToLive(&Plain()), 6);

    CXFx& looping = Plain();
    looping.m_bLoop = true;
    EXPECT_EQ(TicksToLive(&looping, 50), 50);

    CXFx& holding = Plain();
    holding.m_bEndAtLastFrame = false;
    const Ref<CXFx> held = &holding;
    Step(20);
    ASSERT_TRUE(held);
    // Twenty ticks is well past the sheet's 6, and the effect rests on its last frame, counted
    // from 0.
    EXPECT_EQ(held->GetFrame(), 2);
}

TEST_F(Effects, FadesOutOverEightTicksFromItsLife) {
    struct Fade {
        int blend;
        std::vector<int> levels;  // of the alpha under additive blending, else of the blend override
    };
    const Fade fades[] = {
        {Blend::Normal, {18, 16, 14, 12, 10, 8, 6, 4}},
        {Blend::Additive, {255, 221, 187, 153, 119, 85, 51, 17}},
    };
    for (const Fade& fade : fades) {
        ClearField();
        CXFx& effect = Plain();
        // Looping keeps the sheet from ending the effect at tick 6, in the middle of the fade that
        // starts at tick 5.
        effect.m_bLoop = true;
        effect.m_desc.blendOverride = fade.blend;
        effect.m_desc.alpha = 255;
        effect.m_iLife = 5;
        const Ref<CXFx> fading = &effect;
        std::vector<int> levels;
        while (fading && levels.size() < 20) {
            Step();
            // Leaves out the ticks before the fade and the last step, in which the effect is
            // deleted and can no longer be read.
            if (!fading || fading->m_iTick < 5) continue;
            levels.push_back(fade.blend == Blend::Additive ? fading->m_desc.alpha : fading->m_desc.blendOverride);
        }
        // Normal blending goes down by 2 from 18 to 4, additive alpha by 34 from 255 to 17. Each
        // gives eight levels, and the effect is gone on the next step.
        EXPECT_EQ(levels, fade.levels) << fade.blend;
        EXPECT_FALSE(fading);
    }
}

TEST_F(Effects, RippleFadesInAndOutWithoutFlaringAgain) {
    const Ref<CXFx> ripple = Spawn<CXFx>(Fx::Ripple, c_vMidField);
    std::vector<int> levels;
    while (ripple && levels.size() < 60) {
        Step();
        if (ripple) levels.push_back(ripple->m_desc.blendOverride);
    }
    EXPECT_FALSE(ripple);
    // Also guards the look at the first five levels below, which would run past the end of a
    // shorter list.
    ASSERT_GE(levels.size(), 40u);
    // It grows from the faintest level to 6, holds, and goes within a few ticks of its life of 40.
    EXPECT_EQ(std::vector<int>(levels.begin(), levels.begin() + 5), (std::vector<int>{4, 4, 5, 5, 6}));
    EXPECT_LE(levels.size(), 43u);
    // The fade at the end must go down from the ripple's own 6. Starting from 18, as a plain
    // effect's does, would show as a flare.
    for (const int level : levels) EXPECT_LE(level, 6);
}

TEST_F(Effects, FollowsItsOwnerMirroredAndEndsWithIt) {
    CXModel& walker = *Enter(Zombie::Walker);
    walker.m_bAIOff = true;
    walker.SetMirrored(true);
    CXFx& mark = Plain();
    mark.m_bLoop = true;
    mark.Follow(&walker, {10, -5, 1});
    // Pins the height alone. The offset of -5 is then ignored, while x and z still follow the
    // owner.
    mark.m_vFixedPosition.y = c_fGroundY;
    const Ref<CXFx> following = &mark;
    Step();
    // The offset of 10 is turned round because the walker is mirrored.
    EXPECT_FLOAT_EQ(mark.m_vPos.x, walker.m_vPos.x - 10);
    EXPECT_FLOAT_EQ(mark.m_vPos.y, c_fGroundY);
    EXPECT_FLOAT_EQ(mark.m_vPos.z, walker.m_vPos.z + 1);
    EXPECT_TRUE(mark.IsMirrored());

    // Having no hit points is enough: the walker is not destroyed here, and the looping mark would
    // not end by itself.
    walker.m_fHP = 0;
    Step();
    EXPECT_FALSE(following);
}

TEST_F(Effects, SparkLeavesOneStainAheadOfItWhateverItsDestroyMessages) {
    CXFx& spark = *Spawn<CXFx>(Fx::Spark1, c_vMidField);
    spark.SetMirrored(true);
    spark.SendDestroy();
    // Both messages arrive before the step that carries out the deletion, so the spark is still
    // there to receive the second. It must not leave a second stain.
    spark.SendDestroy();
    Step();
    ASSERT_EQ(CountOf(Fx::Stain1), 1);
    for (const CXObj* stain : CXObjManager::Objects(Group::WorldFx)) {
        if (stain->m_iCreateID != Fx::Stain1) continue;
        // Mirrored, the spark faces towards smaller x, so a stain ahead of it gives a positive
        // distance. The place is checked as a range, from 40 up to but not including 60.
        const float ahead = c_vMidField.x - stain->m_vPos.x;
        EXPECT_GE(ahead, 40);
        EXPECT_LT(ahead, 60);
        EXPECT_LE(std::abs(stain->m_vPos.z - c_vMidField.z), 10);
        EXPECT_FLOAT_EQ(stain->m_vPos.y, c_fGroundY);
    }
}

TEST_F(Effects, FlyingPieceFliesByWhatItBrokeFrom) {
    struct Flight {
        int source;  // 0 for a piece from nowhere
        // The values expected of the piece. A negative backward speed sends it the other way, as
        // with the caps.
        float height, backwardSpeed, spin, arcStep;
    };
    // clang-format off
    constexpr Flight c_flights[] = {
        {Unit::Gladiator, 5, 5, 40, 20},
        {Zombie::Walker, 4, 2, 10, 20},
        {Zombie::Lurker, 4, 2, 10, 20},
        {Building::EnemyBarracks, 4, 3, 3, 20},
        {Unit::Defender, 3, 3, 4, 20},
        {Zombie::TurnedPolice, 3, 3, 4, 20},
        {Zombie::Cop, 7, -4, 0, 2},
        {Zombie::Warden, 7, -4, 0, 2},
        {Unit::Fighter, 7, 8, 30, 20},
        {0, 7, 8, 30, 20},
    };
    // clang-format on
    for (const Flight& flight : c_flights) {
        ClearField();
        CXObj* source = flight.source == 0 ? nullptr : Spawn(flight.source, c_vMidField);
        if (source) {
            if (source->IsModel()) source->AsModel()->m_bAIOff = true;
            // Past its first tick, which sets its own facing.
            Step();
            source->SetMirrored(false);
        }
        CXFx& piece = *Spawn<CXFx>(Fx::FlyingPiece, {c_vMidField.x, 100, c_vMidField.z});
        // The piece learns what it broke from through this link, so it is set before the first
        // step. Null stands for a piece from nowhere.
        piece.m_pLifeLink = source;
        Step(2);
        // A cap is blown off the other way from its wearer's facing.
        const bool cap = flight.source == Zombie::Cop || flight.source == Zombie::Warden;
        EXPECT_EQ(piece.IsMirrored(), cap) << flight.source;
        // Two ticks of spin: a piece of the walker, at 10 a tick, stands at -20.
        EXPECT_FLOAT_EQ(piece.m_vRot.z, -2 * flight.spin) << flight.source;
        EXPECT_FLOAT_EQ(piece.m_vVel.x, -flight.backwardSpeed * piece.FacingSign()) << flight.source;
        // After two steps the arc has advanced by one arc step. For the walker that is 4 times the
        // sine of 20 degrees, about 1.37, with the minus sign for upwards.
        EXPECT_NEAR(piece.m_vVel.y, -flight.height * std::sin(ToRadians(flight.arcStep)), 1e-5f) << flight.source;
        piece.SendDestroy();
    }
}

TEST_F(Effects, TransformationWithoutItsMechaLeavesNothing) {
    // No mecha is given to the effect after it is spawned, so its destroy message has nothing to
    // finish.
    CXObj* change = Spawn(Fx::Transformation, c_vMidField);
    change->SendDestroy();
    Step();
    EXPECT_EQ(CountOf(Shot::Explosion, Group::PlayerShot), 0);
    EXPECT_EQ(CountOf(Fx::BlastSmoke), 0);
}

}  // namespace
