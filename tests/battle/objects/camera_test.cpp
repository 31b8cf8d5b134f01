/*
 * Checks where the camera comes to rest: the bounds of the field, the tighter limits of some modes
 * and of the final boss, its shake, and its hold on a scripted scene's focus. Each test places the
 * shared camera and calls OnTransform itself, so one call is one camera tick. The bounds depend on
 * the build range, the game mode and the enemy's boss, all of them global, and the fixture's
 * destructor sets these back after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/objects/field_fixture.h"
#include "battle/objects/scenery/camera.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/game_state.h"
#include "frame/render/render_mode.h"

namespace {

class Camera : public FieldTest {
protected:
    // Keeps the build range that was in force, since the tests overwrite it and the destructor has
    // to restore it.
    Camera() : m_camera(*CXRenderMode::Get().m_pCamera), m_iBuildRange(CXRenderUIinGame::Get().m_iBuildRange) {}
    ~Camera() override {
        CXRenderUIinGame::Get().m_iBuildRange = m_iBuildRange;
        CXGameMode::SetMode(GameMode::Story);
        CXGameManager::Get().SetBoss(Side::Enemy, nullptr);
    }

    // Where the camera settles from the given x on its next tick.
    float Settle(float x) {
        // Height and depth are reset along with x, so that one call does not inherit the place
        // where the last one ended.
        m_camera.m_vPos = {x, c_fGroundY, 300};
        m_camera.OnTransform();
        return m_camera.m_vPos.x;
    }

    CXCamera& m_camera;
    int m_iBuildRange;
};

// Each step of build range takes 128 units off both ends. From 90 and 1710, a range of 3 moves the
// limits by 384, to 474 and 1326, and a range of 6 leaves just 858 to 942. Depth is held at 600.
TEST_F(Camera, StaysInsideTheFieldThatTheBuildRangeLeaves) {
    struct Bounds {
        int buildRange;
        float leftmost, rightmost;
    };
    for (const Bounds bounds : {Bounds{0, 90, 1710}, Bounds{3, 474, 1326}, Bounds{6, 858, 942}}) {
        CXRenderUIinGame::Get().m_iBuildRange = bounds.buildRange;
        EXPECT_FLOAT_EQ(Settle(-500), bounds.leftmost) << bounds.buildRange;
        EXPECT_FLOAT_EQ(Settle(5000), bounds.rightmost) << bounds.buildRange;
        EXPECT_FLOAT_EQ(Settle(900), 900) << bounds.buildRange;
    }
    m_camera.m_vPos.z = 900;
    m_camera.OnTransform();
    EXPECT_FLOAT_EQ(m_camera.m_vPos.z, 600);
}

// The camera asks for x 1500 each time. Boss and time attack modes stop it at 1000; in the second
// boss scene it stops at the boss's own x, but not under 100, so a boss at 60 gives 100. With no
// boss there, the scene sets no limit.
TEST_F(Camera, ShortFieldsAndTheFinalBossHoldItBack) {
    CXRenderUIinGame::Get().m_iBuildRange = 0;
    struct Cap {
        GameMode mode;
        float bossX;  // 0 for no final boss
        float settled;
    };
    constexpr Cap c_caps[] = {
        {GameMode::Story, 0, 1500},      {GameMode::Boss, 0, 1000},          {GameMode::TimeAttack, 0, 1000},
        {GameMode::BossScene2, 0, 1500}, {GameMode::BossScene2, 1200, 1200}, {GameMode::BossScene2, 60, 100},
    };
    for (const Cap& cap : c_caps) {
        ClearField();
        CXGameMode::SetMode(cap.mode);
        CXObj* colossus = nullptr;
        if (cap.bossX != 0) colossus = Spawn(Boss::Colossus, {cap.bossX, c_fGroundY, 400});
        // Also called with null, which clears the boss of the previous row.
        CXGameManager::Get().SetBoss(Side::Enemy, colossus);
        EXPECT_FLOAT_EQ(Settle(1500), cap.settled) << static_cast<int>(cap.mode) << " " << cap.bossX;
    }
}

// The camera swings between two places: 15 to the side at ground height, then back at its own x
// but 15 higher. Asking for another shake at the fifth tick changes nothing, and the tenth tick
// ends the shake on the ground, still 15 to the side. Depth ends at 200, down from 300.
TEST_F(Camera, ShakeJoltsForTenTicksAndSettlesOnTheGround) {
    CXRenderUIinGame::Get().m_iBuildRange = 0;
    m_camera.m_vPos = {800, c_fGroundY, 300};
    m_camera.SetCrash();
    std::vector<float> xs, ys;
    for (int tick = 0; tick < 10; ++tick) {
        if (tick == 4) m_camera.SetCrash();  // no second shake, and no longer one
        m_camera.OnTransform();
        xs.push_back(m_camera.m_vPos.x - 800);
        ys.push_back(m_camera.m_vPos.y);
    }
    EXPECT_EQ(xs, (std::vector<float>{15, 0, 15, 0, 15, 0, 15, 0, 15, 15}));
    EXPECT_EQ(ys, (std::vector<float>{230, 215, 230, 215, 230, 215, 230, 215, 230, 230}));
    EXPECT_FLOAT_EQ(m_camera.m_vPos.z, 200);
    EXPECT_FALSE(m_camera.m_shake.IsRunning());
}

// A focus at x 2500 is still held to the right limit of 1710, while its depth of 350 is within
// bounds and taken as it is. The shake's count stays at 1 after two ticks, so it waits for the
// scene to end.
TEST_F(Camera, SitsOnTheScenesFocusWithinTheBoundsAndHoldsItsShake) {
    CXRenderUIinGame::Get().m_iBuildRange = 0;
    CXRenderUIScript& scene = CXRenderUIScript::Get();
    scene.m_bActive = true;
    scene.m_vFocus = {2500, 200, 350};
    m_camera.SetCrash();
    m_camera.OnTransform();
    m_camera.OnTransform();
    // The scene object is shared, so it is switched off as soon as the camera has moved.
    scene.m_bActive = false;
    EXPECT_FLOAT_EQ(m_camera.m_vPos.x, 1710);
    EXPECT_FLOAT_EQ(m_camera.m_vPos.z, 350);
    EXPECT_EQ(m_camera.m_shake.Count(), 1);
}

}  // namespace
