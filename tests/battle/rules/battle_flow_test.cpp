// Whole battles played by touches: how each kind of stage ends, what it pays, where it leads, and the pause menu.
#include <gtest/gtest.h>

#include <functional>

#include "battle/battle_hand.h"
#include "battle/rules/unit_costs.h"
#include "battle/rules/waves/arena_script_manager.h"
#include "battle/ui/hud/hud_field.h"
#include "battle/ui/hud/hud_icons.h"
#include "battle/ui/loadout/catalogue.h"
#include "battle/ui/panels/option.h"
#include "battle/ui/panels/panel_layout.h"
#include "battle/ui/panels/pause.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/game_state.h"
#include "frame/app/render_engine.h"

namespace {

using namespace battle_test;

// The grade's share of a clear: kills in a clock minute of 20 ticks a second, 50 from 14.4 and 100 from 17.28.
int GetGradeBonus(int kills, int playTicks) {
    // The ticks must not be zero. 1200 ticks are one minute, so 18 kills in them earn 100, and 30
    // kills in 2400 ticks are 15 a minute and earn 50.
    const double perMinute = kills / (playTicks / 20.0 / 60.0);
    if (perMinute >= 17.28) return 100;
    // The limit lies a hair above 14.4, so exactly 14.4 earns nothing: 72 kills in 6000 ticks are
    // 72 / 5 = 14.4 and give 0.
    return perMinute >= 14.400001 ? 50 : 0;
}

// Holds the touch driver and two ways to play: PlayToTheEnd runs the loop, and ProduceFromTheBase
// can be its turn.
class BattleFlowTest : public testing::Test {
protected:
    // Runs before each test, so a test that wants the review prompt must reset the stored count
    // itself.
    BattleFlowTest() { SkipReviewPrompt(); }

    // Runs the battle to its end, and answers the gold it had earned before the end banked it. The player takes
    // turns only until the enemy base is first hit, so that the last frames are watched one by one.
    int PlayToTheEnd(const std::function<void()>& turn = {}, int frames = 30000) {
        const CXObj* enemyBase = Game().GetBase(Side::Enemy);
        const float untouched = enemyBase ? enemyBase->m_fHP : 0;
        // Looks the base up anew each time, because it may be gone by then. On a stage without an
        // enemy base this is false from the start, and the given turn never runs.
        const auto isUntouched = [untouched] {
            const CXObj* base = Game().GetBase(Side::Enemy);
            return base && base->m_fHP >= untouched;
        };
        int battleGold = 0;
        const long last = m_driver.GetFrameCount() + frames;
        while (!Game().IsNext() && m_driver.GetFrameCount() < last) {
            // Read before each step, because the end replaces m_iGold with the reward. What
            // remains is the value from just before the deciding frame, which is exact only while
            // frames are stepped singly.
            battleGold = Game().m_iGold;
            if (turn && isUntouched()) {
                turn();
            } else {
                m_driver.Step();
            }
        }
        // An expectation rather than an assertion, as a fatal assertion can't be used in a
        // function that returns a value. It also reports a battle that ran out of frames.
        EXPECT_TRUE(Game().IsNext());
        m_driver.Step();
        return battleGold;
    }

    // A player who has the base's Barracks produce a few of its one kind of unit, and then lets them fight.
    void ProduceFromTheBase() {
        // After four units the player only lets time pass, one frame a turn.
        if (m_iQueued >= 4) return m_driver.Step();
        // Comes before each early return below, so that a turn which can't produce anything still
        // moves the battle on and the caller's frame limit is reached.
        m_driver.Step(10);
        if (!m_hand.Select(*OwnBase())) return;
        const EquipIcons* bar = Hud().GetBarIcons();
        if (!bar || bar->empty()) return;
        const CXEquipIcon& unit = *bar->front();
        const std::size_t queued = OwnBase()->m_vQueue.size();
        // Keeps at most two units waiting, and taps only when the food covers the cost.
        if (queued >= 2 || Food().current < FindUnitCost(Side::Player, unit.m_iCreateID)->foodCost) return;
        m_hand.Tap(unit);
        // Adds 1 only if the queue really grew, so a tap without effect is tried again on a later
        // turn.
        m_iQueued += OwnBase()->m_vQueue.size() > queued;
    }

    Driver m_driver;
    // Built from the driver, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    BattleHand m_hand{m_driver};
    int m_iQueued = 0;
};

TEST_F(BattleFlowTest, StoryStageWonPaysItsRewardAndOpensTheNextStageOnlyAtTheFrontier) {
    // A replay pays half, and the hard difficulty half as much again.
    const struct {
        // The stage played is always stage 1. With the frontier at 1 the win moves it to 2; with
        // the frontier at 5 the stage is a replay and the frontier stays.
        int frontier;
        Difficulty difficulty;
        double share;
        int frontierAfter;
    } cases[] = {
        {1, Difficulty::Easy, 1, 2},
        {5, Difficulty::Easy, 0.5, 5},
        {5, Difficulty::Hard, 0.75, 5},
    };
    for (const auto& [frontier, difficulty, share, frontierAfter] : cases) {
        SCOPED_TRACE(testing::Message() << "frontier " << frontier << " difficulty " << static_cast<int>(difficulty));
        Slot() = {};
        Slot().highestStage[0] = frontier;
        Slot().difficulty = difficulty;
        Slot().equippedUnits = {3};
        Slot().SetOwned(3, 1);
        Slot().gold = 1000;
        WriteSave();
        m_driver.OpenBattle(0, 1);
        // The fixture lives through all three cases, so the count from the last battle would keep
        // the player from producing anything in this one.
        m_iQueued = 0;

        const int battleGold = PlayToTheEnd([&] { ProduceFromTheBase(); });
        ASSERT_EQ(Game().m_iGameEnd, GameEnd::Won);
        EXPECT_GT(m_iQueued, 0);
        // The clear pays 20 times the stage number plus 300, then the grade's share and the gold
        // earned in battle. With a grade of 50 and 41 gold that is 20 + 300 + 50 + 41 = 411.
        const int total = 20 * 1 + 300 + GetGradeBonus(Game().m_iKills, Game().m_iPlayTicks) + battleGold;
        // The hard replay is cut to a whole number twice, so a single factor of 0.75 can be off by
        // one. From 411, half is 205 and half as much again 307, while 411 * 0.75 would give 308.
        const int reward =
            share == 0.75 ? static_cast<int>(static_cast<int>(total * 0.5) * 1.5) : static_cast<int>(total * share);
        EXPECT_EQ(Game().m_iGold, reward);
        EXPECT_EQ(Slot().gold, 1000 + reward);
        EXPECT_EQ(Slot().highestStage[0], frontierAfter);
        EXPECT_EQ(Slot().kills, Game().m_iKills);
        EXPECT_FALSE(CXRenderPopUp::Get().IsShown()) << "the first stages ask for no review";
        m_driver.Step(10);
        EXPECT_EQ(CameraX(), 1710 - 128 * Hud().m_iBuildRange) << "the view sweeps to the fallen base";

        ASSERT_TRUE(m_hand.TapResultButton(ResultLayout::LoneButton));
        EXPECT_TRUE(m_driver.UntilView(ViewID::MapMini));
    }
}

TEST_F(BattleFlowTest, FirstBattleWonAfterItsLessonLeadsIntoTheStory) {
    WriteSave();
    m_driver.OpenBattle(0, 0);
    // True either when the lesson waits for a tap or when it is over, so that the loop can't hang
    // on its last step. The loop therefore checks IsActive again before it asks for the tap.
    const auto isDue = [] { return !CXRenderUIScript::IsActive() || CXRenderUIScript::Get().GetAwaitedTap(); };
    while (m_driver.Until(isDue) && CXRenderUIScript::IsActive()) {
        m_hand.Tap(*CXRenderUIScript::Get().GetAwaitedTap());
    }
    ASSERT_FALSE(CXRenderUIScript::IsActive());

    PlayToTheEnd([&] { ProduceFromTheBase(); });
    ASSERT_EQ(Game().m_iGameEnd, GameEnd::Won);
    EXPECT_EQ(Slot().highestStage[0], 1);
    ASSERT_TRUE(m_hand.TapResultButton(ResultLayout::LoneButton));
    EXPECT_TRUE(m_driver.UntilView(ViewID::Scenario));
    EXPECT_EQ(CXGameScenario::m_iScenario, 1);
}

TEST_F(BattleFlowTest, StoryStageLostKeepsAThirdOfTheGoldAndOffersRetryOrTheMap) {
    // Undoes the fixture's skipping of the review prompt. It is written out at once, as the test
    // later reads the record back from storage.
    CXFileItemSystems::Record().reviewPrompts = 0;
    CXFileItemSystems::Write();
    Slot().highestStage[2] = 0;
    Slot().highestArea = 2;
    WriteSave();
    m_driver.OpenBattle(2, 0);

    // No turn is passed, so the player does nothing and the stage is lost.
    const int battleGold = PlayToTheEnd();
    ASSERT_EQ(Game().m_iGameEnd, GameEnd::Lost);
    EXPECT_GT(battleGold, 0);
    // The cast drops the fraction: 101 gold leave 35.
    EXPECT_EQ(Slot().gold, static_cast<int>(battleGold * 0.35));
    EXPECT_EQ(Slot().highestStage[2], 0);
    m_driver.Step(10);
    EXPECT_EQ(CameraX(), 90 + 128 * Hud().m_iBuildRange) << "the view sweeps home";

    // The review prompt comes first, and the panel takes no touch while it shows.
    ASSERT_TRUE(m_driver.Until([] { return Game().m_iResultFrames > 50; }));
    ASSERT_TRUE(CXRenderPopUp::Get().IsShown());
    // Aims at the middle of the retry button, which would leave the view if the prompt let the
    // touch through.
    m_hand.Tap(ResultLayout::LeftButton + ResultLayout::ButtonSize / 2);
    EXPECT_FALSE(CXRenderEngine::IsLeaving());
    m_hand.Answer(PopUpAnswer::No);
    // Reads the stored record again, so that the check covers what was saved and not only the copy
    // in memory.
    CXFileItemSystems::Read();
    EXPECT_EQ(CXFileItemSystems::Record().reviewPrompts, 0) << "declining starts the count again";

    // A retry leads from one battle view to another, so waiting for the Battle ID alone would be
    // satisfied by the old view. The pointer shows when that one has really been replaced.
    const CXViewEntry* lost = CXRenderEngine::GetView();
    ASSERT_TRUE(m_hand.TapResultButton(ResultLayout::LeftButton));
    ASSERT_TRUE(m_driver.Until([&] { return CXRenderEngine::GetView() != lost; }));
    ASSERT_TRUE(m_driver.UntilView(ViewID::Battle));
    EXPECT_FALSE(Game().IsNext()) << "the retry is a fresh battle";

    PlayToTheEnd();
    ASSERT_EQ(Game().m_iGameEnd, GameEnd::Lost);
    // Declining left the count at 0, so the prompt may come again after the second defeat and has
    // to be answered before the panel takes a touch.
    m_driver.Until([] { return CXRenderPopUp::Get().IsShown(); });
    m_hand.Answer(PopUpAnswer::No);
    ASSERT_TRUE(m_hand.TapResultButton(ResultLayout::RightButton));
    EXPECT_TRUE(m_driver.UntilView(ViewID::MapMini));
}

// Neither battle gets any input, so both are lost. Each case then takes another way out: the time
// attack goes to the map, the boss stage retries.
TEST_F(BattleFlowTest, LostTimeAttackAndBossStageOfferTheSameWaysOut) {
    const struct {
        int area, mini;
        GameMode mode;
        PVRTVec2 button;
        ViewID next;
    } cases[] = {
        {1, 7, GameMode::TimeAttack, ResultLayout::RightButton, ViewID::MapMini},
        {5, 4, GameMode::Boss, ResultLayout::LeftButton, ViewID::Battle},
    };
    for (const auto& [area, mini, mode, button, next] : cases) {
        SCOPED_TRACE(testing::Message() << "area " << area << " stage " << mini);
        Slot() = {};
        OpenFurthest(m_driver, area, mini);
        ASSERT_TRUE(CXGameMode::Is(mode));

        const int battleGold = PlayToTheEnd();
        ASSERT_EQ(Game().m_iGameEnd, GameEnd::Lost);
        EXPECT_EQ(Slot().gold, static_cast<int>(battleGold * 0.35));
        // A defeat must not move the frontier, which OpenFurthest has placed at the stage played.
        EXPECT_EQ(Slot().highestStage[area], mini);
        EXPECT_EQ(Slot().bossCleared, 0);

        const CXViewEntry* lost = CXRenderEngine::GetView();
        ASSERT_TRUE(m_hand.TapResultButton(button));
        ASSERT_TRUE(m_driver.Until([&] { return CXRenderEngine::GetView() != lost; }));
        EXPECT_TRUE(m_driver.UntilView(next));
    }
}

TEST_F(BattleFlowTest, AcceptedReviewPaysItsGoldOnceTheBattleIsOver) {
    CXFileItemSystems::Record().reviewPrompts = 0;
    CXFileItemSystems::Write();
    WriteSave();
    m_driver.OpenBattle(2, 1);
    PlayToTheEnd();
    ASSERT_TRUE(m_driver.Until([] { return CXRenderPopUp::Get().IsShown(); }));
    // Taken after the end, when the battle's own gold is already banked, so the difference below
    // is the review's payment alone.
    const int gold = Slot().gold;
    const std::size_t links = host::GetRecord().links.size();

    // Tapped while the prompt is still open, so the pause button must do nothing both for the
    // popup and for the ended battle.
    m_hand.Tap(MenuLayout::PauseButton);
    EXPECT_FALSE(CXRenderPause::Get().m_bEnable) << "nothing pauses an ended battle";

    m_hand.Answer(PopUpAnswer::Yes);
    EXPECT_EQ(Slot().gold, gold + 5000);
    EXPECT_EQ(host::GetRecord().links.size(), links + 1) << "the store's review page";
    CXFileItemSystems::Read();
    EXPECT_EQ(CXFileItemSystems::Record().reviewPrompts, 100) << "and the prompt never comes again";
}

// The player does nothing here either: the base only has to outlast the clock.
TEST_F(BattleFlowTest, TimeAttackIsWonWhenTheClockRunsOut) {
    Slot().highestStage[0] = 4;
    WriteSave();
    m_driver.OpenBattle(0, 4);
    ASSERT_TRUE(CXGameMode::Is(GameMode::TimeAttack));
    const long start = m_driver.GetFrameCount();

    const int battleGold = PlayToTheEnd();
    ASSERT_EQ(Game().m_iGameEnd, GameEnd::Won);
    // Five clock minutes, after the hundred frames before the clock shows.
    EXPECT_NEAR(static_cast<double>(m_driver.GetFrameCount() - start), 6100, 3);
    EXPECT_EQ(Game().m_iGold, 20 * 4 + 300 + GetGradeBonus(Game().m_iKills, Game().m_iPlayTicks) + battleGold);
    EXPECT_EQ(Slot().highestStage[0], 5);

    ASSERT_TRUE(m_hand.TapResultButton(ResultLayout::LoneButton));
    EXPECT_TRUE(m_driver.UntilView(ViewID::MapMini));
}

// Calls every hero whose cool-down has ended, and launches each charged skill at the boss.
class BossFighter {
public:
    explicit BossFighter(BattleHand& hand) : m_hand(hand) {}

    // One turn launches whatever skills are charged and then calls at most one hero. It steps
    // first, so every turn takes at least five frames even if nothing is ready.
    void Turn(Driver& driver) {
        driver.Step(5);
        if (const CXObj* boss = Game().GetBoss(Side::Enemy)) {
            for (int slot = 0; slot < HudLayout::SkillSlots; ++slot) {
                if (!GetIcons(EquipList::Skills)[slot]->IsCharged()) continue;
                // The view has to be on the boss before the skill is picked and launched, so these
                // three calls keep their order.
                m_hand.LookAt(boss->m_vPos.x);
                m_hand.Tap(HudLayout::SkillIcon(slot));
                m_hand.Tap(HudLayout::LaunchButton);
            }
        }
        // Heroes are called only from a super base, so until the base has become one the turn ends
        // here.
        if (!IsSuperBase(OwnBase())) return;
        for (const auto& hero : GetIcons(EquipList::Heroes)) {
            if (!hero->IsUsable() || !hero->IsCharged()) continue;
            if (Food().current < FindUnitCost(Side::Player, hero->m_iCreateID)->foodCost) continue;
            // The turn ends after the first hero that is charged and affordable, even if the base
            // couldn't be selected. The next hero waits for a later turn, when the food is counted
            // afresh.
            if (m_hand.Select(*OwnBase())) m_hand.Tap(*hero);
            return;
        }
    }

private:
    BattleHand& m_hand;
};

TEST_F(BattleFlowTest, LastStageRunsThroughItsThreeBossesIntoTheLastStory) {
    Slot().difficulty = Difficulty::VeryEasy;
    Slot().highestArea = 5;
    Slot().highestStage = {9, 9, 9, 9, 9, 4};
    // The heroes' machines, at their highest level.
    Slot().equippedHeroes = {Hero::MartialMecha, Hero::CannonMecha, Hero::SwordMecha,
                             Hero::GunnerMecha,  Hero::LaserMecha,  Hero::GiantMecha};
    for (int hero = Catalogue::FirstHero; hero <= Catalogue::LastHero; ++hero) {
        Slot().SetOwned(hero, 2);
        Slot().SetHeroLevel(hero, c_iMaxHeroLevel);
    }
    Slot().equippedSkills = {Skill::Nuclear3, Skill::Fence3};
    WriteSave();
    m_driver.OpenBattle(5, 4);
    // The stage opens with a script, and the fight starts only once it has finished.
    ASSERT_TRUE(m_driver.Until([] { return !CXRenderUIScript::IsActive(); }));

    std::vector<std::pair<GameMode, int>> bosses;
    // Adds a boss only when its ID differs from the last one noted, so each boss appears once
    // however many turns it lives. Moments without a boss add nothing.
    const auto noteBoss = [&] {
        const CXObj* boss = Game().GetBoss(Side::Enemy);
        if (boss && (bosses.empty() || bosses.back().second != boss->m_iCreateID)) {
            bosses.emplace_back(CXGameMode::m_iMode, boss->m_iCreateID);
        }
    };
    BossFighter fighter(m_hand);
    int battleGold = 0;
    // Has its own loop instead of PlayToTheEnd, because that one takes turns only while an enemy
    // base stands unhurt.
    while (!Game().IsNext() && m_driver.GetFrameCount() < 30000) {
        battleGold = Game().m_iGold;
        noteBoss();
        // The last boss's fall is watched frame by frame.
        if (Hud().IsGameStageEnd()) {
            m_driver.Step();
        } else {
            fighter.Turn(m_driver);
        }
    }
    ASSERT_EQ(Game().m_iGameEnd, GameEnd::Won);
    EXPECT_EQ(bosses, (std::vector<std::pair<GameMode, int>>{{GameMode::Boss, Boss::DrZero},
                                                             {GameMode::BossScene1, Boss::ZeroTank},
                                                             {GameMode::BossScene2, Boss::Colossus}}));
    m_driver.Step();

    // Stage 4 at 35 a stage gives 140, and with the fixed 1800 and 2000 that makes 3940 before the
    // grade and the battle's gold.
    const int reward = 35 * 4 + 1800 + GetGradeBonus(Game().m_iKills, Game().m_iPlayTicks) + 2000 + battleGold;
    EXPECT_EQ(Game().m_iGold, reward);
    EXPECT_EQ(Slot().gold, reward);
    EXPECT_EQ(Slot().bossCleared, 1);
    // The cleared boss is recorded twice, in the slot and in the options, and the options are read
    // back from storage to show that they were saved.
    CXFileOptionSystems::Read();
    EXPECT_EQ(CXFileOptionSystems::Record().bossCleared, 1);
    // There is no stage after this one, so the frontier stays where it was.
    EXPECT_EQ(Slot().highestArea, 5);
    EXPECT_EQ(Slot().highestStage[5], 4);

    // No panel: the end of the story follows by itself.
    EXPECT_TRUE(m_driver.UntilView(ViewID::Scenario, 200));
    EXPECT_EQ(CXGameScenario::m_iScenario, 7);
}

// Everything that moves in a battle, to compare two moments.
struct Snapshot {
    std::vector<PVRTVec3> positions;
    std::vector<int> ticks;
    int food, playTicks, clock;

    static Snapshot Take() {
        Snapshot shot{.food = Food().current,
                      .playTicks = Game().m_iPlayTicks,
                      .clock = CXArenaScriptManager::Get().m_iTimeLimit};
        // Walks every object list, so shots and effects are held to the pause as well as the
        // models.
        for (int group = 0; group < CXObjManager::c_iListCount; ++group) {
            for (const CXObj* object : CXObjManager::Objects(group)) {
                shot.positions.push_back(object->m_vPos);
                shot.ticks.push_back(object->m_iTick);
            }
        }
        return shot;
    }
    bool operator==(const Snapshot&) const = default;
};

TEST_F(BattleFlowTest, PauseFreezesTheWholeBattleUntilResumed) {
    // This stage is a time attack, so there is a running clock to freeze. The 800 frames take it
    // well past the hundred before the clock shows.
    m_driver.OpenBattle(0, 4);
    m_driver.Step(800);
    m_hand.Tap(MenuLayout::PauseButton);
    ASSERT_TRUE(CXRenderPause::Get().m_bEnable);

    const Snapshot paused = Snapshot::Take();
    m_driver.Step(300);
    EXPECT_TRUE(Snapshot::Take() == paused);

    m_hand.Tap(MenuLayout::BackButton);
    EXPECT_FALSE(CXRenderPause::Get().m_bEnable);
    m_driver.Step(5);
    const Snapshot resumed = Snapshot::Take();
    // The clock counts down while the play ticks count up, hence the opposite comparisons.
    EXPECT_LT(resumed.clock, paused.clock);
    EXPECT_GT(resumed.playTicks, paused.playTicks);
}

TEST_F(BattleFlowTest, OptionsOpenedFromThePauseMenuTakeItsTouchesUntilClosed) {
    m_driver.OpenBattle(0, 2);
    m_driver.Step(100);
    m_hand.Tap(MenuLayout::PauseButton);
    m_hand.Tap(MenuLayout::ChoiceButton(CXRenderPause::Options));
    ASSERT_TRUE(CXRenderOption::Get().IsShown());

    // The restart button's place is the music switch's.
    const int music = CXFileOptionSystems::Record().music;
    // Both menus are open, and the same spot is a button in each. The options must take the touch:
    // the music changes and no restart popup appears.
    m_hand.Tap(MenuLayout::ChoiceButton(CXRenderPause::Restart));
    EXPECT_FALSE(CXRenderPopUp::Get().IsShown());
    EXPECT_NE(CXFileOptionSystems::Record().music, music);
    // The second tap switches the music back, so the test leaves the option as it found it.
    m_hand.Tap(MenuLayout::ChoiceButton(CXRenderPause::Restart));
    EXPECT_EQ(CXFileOptionSystems::Record().music, music);

    m_hand.Tap(MenuLayout::BackButton);
    // The options may take a few frames to close, so the test waits up to ten before it looks at
    // the menu beneath.
    ASSERT_TRUE(m_driver.Until([] { return !CXRenderOption::Get().IsShown(); }, 10));
    EXPECT_TRUE(CXRenderPause::Get().m_bEnable) << "the back button closed only the options";
    m_hand.Tap(MenuLayout::ChoiceButton(CXRenderPause::Restart));
    EXPECT_TRUE(CXRenderPopUp::Get().IsShown());
}

TEST_F(BattleFlowTest, PauseMenuLeavesOnlyOnAConfirmation) {
    // Each choice is refused first and then accepted, as the refusal must leave both the battle
    // and the menu in place.
    const struct {
        CXRenderPause::Choice choice;
        ViewID next;
    } cases[] = {
        {CXRenderPause::Restart, ViewID::Battle},
        {CXRenderPause::GiveUp, ViewID::Map},
        {CXRenderPause::MainMenu, ViewID::Title},
    };
    Slot().gold = 500;
    WriteSave();
    for (const auto& [choice, next] : cases) {
        SCOPED_TRACE(choice);
        m_driver.OpenBattle(0, 2);
        m_driver.Step(100);
        // Restarting ends in a Battle view again, so only the changed pointer proves that this
        // battle was left.
        const CXViewEntry* battle = CXRenderEngine::GetView();
        m_hand.Tap(MenuLayout::PauseButton);

        m_hand.Tap(MenuLayout::ChoiceButton(choice));
        ASSERT_TRUE(CXRenderPopUp::Get().IsShown());
        m_hand.Answer(PopUpAnswer::No);
        m_driver.Step(30);
        EXPECT_FALSE(CXRenderEngine::IsLeaving());
        EXPECT_TRUE(CXRenderPause::Get().m_bEnable) << "the menu stays open";

        m_hand.Tap(MenuLayout::ChoiceButton(choice));
        m_hand.Answer(PopUpAnswer::Yes);
        ASSERT_TRUE(m_driver.Until([&] { return CXRenderEngine::GetView() != battle; }));
        EXPECT_TRUE(m_driver.UntilView(next));
        // Replaces the slot in memory with the stored one, so gold that had been written during
        // the battle would show up here.
        CXFileStageSystems::Read();
        EXPECT_EQ(Slot().gold, 500) << "nothing of the battle is saved";
    }
}

TEST_F(BattleFlowTest, EveryStageLoadsAndRunsAMinute) {
    for (int area = 0; area < c_iAreaCount; ++area) {
        for (int mini = 0; mini < StageCountOfArea(area); ++mini) {
            m_driver.OpenBattle(area, mini);
            // On the battle clock of 20 ticks a second, 3000 frames are two and a half minutes.
            m_driver.Step(3000);
            ASSERT_EQ(m_driver.GetView(), ViewID::Battle) << area << "-" << mini;
            // With nobody playing, the base may fall in that time, but then the battle must have
            // been decided. A missing base without a result is the failure looked for.
            EXPECT_TRUE(OwnBase() || Game().IsNext()) << area << "-" << mini;
        }
    }
}

}  // namespace
