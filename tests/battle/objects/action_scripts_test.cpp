/*
 * Drives single models by hand and checks what their action scripts, attack timing and super
 * skills decide. The patrol tests set the tick and call OnScript themselves, so no other part of
 * the battle moves the model. The later tests call AttackMove, AITable or IsAttackSuperSkill
 * directly, after setting the counters that those read.
 */
#include <gtest/gtest.h>

#include "battle/objects/field_fixture.h"
#include "battle/objects/model/ai_tables.h"
#include "battle/ui/hud/hud.h"

namespace {

using ActionScripts = FieldTest;

// A zombie with nobody to fight, driven through its script one tick at a time from the given tick on.
class Patrol {
public:
    explicit Patrol(AITableBands table) : m_zombie(*Enter(Zombie::Walker)) {
        m_zombie.m_fSpeed = 2;
        m_zombie.SetTable(table, false);
    }

    // The velocity that the script gives on each tick up to the given one.
    PVRTVec3 RunTo(int tick) {
        // Goes on from the model's own tick and leaves it one past the given one. Ticks must
        // therefore be asked for in rising order, since an earlier one runs nothing and returns
        // the last velocity again.
        for (; m_zombie.m_iTick <= tick; ++m_zombie.m_iTick) {
            // The tick starts from rest, as it does on the field.
            m_zombie.m_vVel = {};
            m_zombie.OnScript();
        }
        return m_zombie.m_vVel;
    }

    CXModel& m_zombie;
};

TEST_F(ActionScripts, RectanglePatrolWalksItsFourSidesAndStartsOver) {
    struct Leg {
        int tick;
        PVRTVec3 velocity;
    };
    // A round takes 500 ticks, so tick 1250 falls on the same rest as 250, and 1350 falls on the
    // third side, as 399 does.
    const Leg legs[] = {
        {0, {-0.4f, 0, 0.8f}},    {99, {-0.4f, 0, 0.8f}}, {100, {0.8f, 0, 0}},     {250, {}},
        {399, {0.4f, 0, -0.8f}},  {450, {-0.8f, 0, 0}},   {500, {-0.4f, 0, 0.8f}}, {1250, {}},
        {1350, {0.4f, 0, -0.8f}},
    };
    Patrol patrol(OBAT_ENEMY_RECTANGLE_MOVE);
    for (const Leg& leg : legs) EXPECT_EQ(patrol.RunTo(leg.tick), leg.velocity) << leg.tick;

    // The timed patrol stops for good at its end tick, which counts the model's own ticks.
    ClearField();
    Patrol timed(OBAT_ENEMY_RECTANGLE_MOVE_WHILE_TICK);
    // Tick 2999 is the last of the sixth round, still on the fourth side.
    EXPECT_EQ(timed.RunTo(2999), (PVRTVec3{-0.8f, 0, 0}));
    EXPECT_EQ(timed.RunTo(3000), PVRTVec3{});
    EXPECT_EQ(timed.RunTo(3100), PVRTVec3{});
}

// clang-format off
constexpr float c_fThreePasses[] = {
    0, 3, 3, 1, 0, 0,
    10, 3, 3, 0, 0, 0,
    20, 7, 2, 0, 2,
    20, 3, 3, 0, 0, 5,
    -1,
};
// A row starts with its tick and ends with the velocity on the three axes, which is used as it
// stands and not multiplied by the model's speed. The -1 closes the script.
constexpr float c_fEastward[] = {0, 3, 3, 1, 0, 0, -1};
constexpr float c_fSouthward[] = {0, 3, 3, 0, 0, 1, -1};
// clang-format on

constexpr XModelHpBand c_threePasses[] = {{0, 100, c_fThreePasses}};
// The bounds are percentages of full hit points, so a zombie at 40% falls into the second band.
constexpr XModelHpBand c_woundedTurnSouth[] = {{50, 100, c_fEastward}, {0, 50, c_fSouthward}};

TEST_F(ActionScripts, CountedLoopRunsItsStretchOnceMoreThanItsCount) {
    Patrol patrol(c_threePasses);
    int eastwardTicks = 0;
    // The stretch lasts 20 ticks and heads east for the first 10. A count of 2 plays it three
    // times, which gives 30 eastward ticks and reaches the last row at tick 60.
    for (int tick = 0; tick < 60; ++tick) eastwardTicks += patrol.RunTo(tick).x == 1;
    EXPECT_EQ(eastwardTicks, 30);
    EXPECT_EQ(patrol.RunTo(60), (PVRTVec3{0, 0, 5}));
    EXPECT_EQ(patrol.RunTo(200), (PVRTVec3{0, 0, 5}));
}

TEST_F(ActionScripts, HitPointsChooseTheScriptAndANewOneStartsFromItsBeginning) {
    Patrol patrol(c_woundedTurnSouth);
    EXPECT_EQ(patrol.RunTo(37), (PVRTVec3{1, 0, 0}));
    patrol.m_zombie.m_fHP = patrol.m_zombie.m_fMaxHP * 0.4f;
    // The southward row is set for tick 0 and still takes effect at tick 38, because the new
    // script is read from its start.
    EXPECT_EQ(patrol.RunTo(38), (PVRTVec3{0, 0, 1}));
}

TEST_F(ActionScripts, HeldModelStandsUntilItsTwentyFourHundredthTick) {
    CXModel& zombie = *Enter(Zombie::Walker);
    zombie.CreateAIScript(true);
    zombie.m_pTarget = CXGameManager::Get().GetBase(Side::Player);
    const auto walk = [&zombie](int tick) {
        zombie.m_iTick = tick;
        zombie.m_vVel = {};
        zombie.AttackMove();
        return zombie.m_vVel;
    };
    EXPECT_EQ(walk(2399), PVRTVec3{});
    EXPECT_EQ(walk(2400), PVRTVec3{});
    EXPECT_LT(walk(2401).x, 0);
}

TEST_F(ActionScripts, AttackWaitsForItsBeatAndLongerUnderAStatusShot) {
    CXModel& zombie = *Enter(Zombie::Walker);
    CXModel& fighter = *Enter(Unit::Fighter, c_vMidField + PVRTVec3{-50, 0, 0});
    zombie.m_pTarget = &fighter;
    // The range covers the fighter 50 away and the chance is certain, so the counter alone decides
    // whether the zombie attacks.
    zombie.m_listAttacks = {{.maxRange = 1000, .motion = Motion::Attack1, .tickDivisor = 30, .chance = 100}};

    struct Beat {
        int counter;
        int status;  // the create ID of what is stuck to the zombie, or 0
        bool haste;
        bool attacks;
    };
    // With a divisor of 30 the attack comes at 90 but not at 61. The leech refuses 90 and allows
    // 120, as a beat of 60 would, and the frost does the reverse, as a beat of 45 would. Haste
    // lets an attack through between beats.
    const Beat beats[] = {
        {61, 0, false, false},
        {90, 0, false, true},
        {90, Shot::StuckLeech, false, false},
        {120, Shot::StuckLeech, false, true},
        {120, Shot::Frost, false, false},
        {90, Shot::Frost, false, true},
        {61, 0, true, true},
    };
    for (const Beat& beat : beats) {
        SCOPED_TRACE(testing::Message() << beat.counter << " " << beat.status << " " << beat.haste);
        // Clears the attack motion of the row before, which would otherwise pass for a new attack.
        zombie.SetMotion(Motion::Idle);
        zombie.m_pAttached = beat.status != 0 ? Spawn(beat.status, zombie.m_vPos) : nullptr;
        if (beat.haste) zombie.m_hasteTimer.Start();
        zombie.m_iAttackCounter = beat.counter;
        zombie.AITable();
        EXPECT_EQ(zombie.GetMotion() == Motion::Attack1, beat.attacks);
        zombie.m_hasteTimer.Stop();
    }
}

class SuperSkills : public FieldTest {
protected:
    // Far from the enemy base, which would count among the opponents.
    static constexpr PVRTVec3 c_vPost{900, c_fGroundY, 400};

    // The hero starts one short of the threshold. The cut-in belongs to the HUD that all tests
    // share, so it is cleared before and after each one.
    void SetUp() override {
        FieldTest::SetUp();
        m_pHero = Enter(Hero::Martial, c_vPost);
        m_pHero->m_iSuperCharge = m_pHero->m_iSuperThreshold - 1;
        CXRenderUIinGame::Get().m_iCutIn = 0;
    }
    void TearDown() override { CXRenderUIinGame::Get().m_iCutIn = 0; }

    static void Crowd(int zombies) {
        for (int count = 0; count < zombies; ++count) Enter(Zombie::Walker, c_vPost + PVRTVec3{100, 0, 10.0f * count});
    }

    CXModel* m_pHero = nullptr;
};

TEST_F(SuperSkills, HeroFiresAtACrowdOfFourOnceCharged) {
    // Records that nobody is in range before the crowd enters, so the skill can only fire if it
    // counts the opponents afresh.
    m_pHero->SetCurTargetObj();
    ASSERT_EQ(m_pHero->m_iOpponentsInRange, 0);
    Crowd(4);
    const float power = m_pHero->m_fAttackPower;

    // Each refused call adds one to the charge. The first brings it up to the threshold, and the
    // second passes it and fires.
    EXPECT_FALSE(m_pHero->IsAttackSuperSkill()) << "charged to the threshold, not past it";
    EXPECT_TRUE(m_pHero->IsAttackSuperSkill());
    EXPECT_EQ(m_pHero->GetMotion(), Motion::Super1);
    EXPECT_EQ(m_pHero->m_iSuperCharge, 0);
    EXPECT_FLOAT_EQ(m_pHero->m_fAttackPower, 2 * power);
    EXPECT_EQ(CXRenderUIinGame::Get().m_iCutIn, 1);
    EXPECT_EQ(CXRenderUIinGame::Get().m_iCutInHero, Hero::Martial);
}

TEST_F(SuperSkills, HeroKeepsChargingBeforeThree) {
    Crowd(3);
    for (int call = 0; call < 10; ++call) EXPECT_FALSE(m_pHero->IsAttackSuperSkill());
    // Ten calls from one below the threshold end nine above it.
    EXPECT_EQ(m_pHero->m_iSuperCharge, m_pHero->m_iSuperThreshold + 9);
    EXPECT_EQ(m_pHero->GetMotion(), Motion::Idle);
}

TEST_F(SuperSkills, NearlyBeatenHeroFiresOnceWithNobodyAround) {
    m_pHero->m_iSuperCharge = 0;
    m_pHero->m_fHP = m_pHero->m_fMaxHP * 0.15f;
    EXPECT_TRUE(m_pHero->IsAttackSuperSkill());

    // Back to idle and charged twice over, so neither a motion still playing nor a lack of charge
    // explains the refusal.
    m_pHero->SetMotion(Motion::Idle);
    m_pHero->m_iSuperCharge = m_pHero->m_iSuperThreshold * 2;
    EXPECT_FALSE(m_pHero->IsAttackSuperSkill());
}

}  // namespace
