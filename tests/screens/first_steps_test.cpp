// A new player's first steps by touches alone, from an empty save folder to the second battle, and back after a
// restart.
#include <gtest/gtest.h>

#include "battle/rules/game_manager.h"
#include "battle/ui/panels/map_frame_layout.h"
#include "frame/app/game_state.h"
#include "frame/app/render_engine.h"
#include "frame/save/save_files.h"
#include "playtest/campaign/battle_player.h"
#include "playtest/campaign/hand.h"
#include "screen_touches.h"
#include "screens/mini_map/mini_map_manager.h"
#include "screens/shop/shop_manager.h"
#include "screens/story/story_manager.h"
#include "screens/title/title_layout.h"
#include "screens/title/title_manager.h"

namespace {

// The result panel's only button after a victory.
constexpr PVRTVec2 c_vResultNext = ResultLayout::LoneButton + ResultLayout::ButtonSize / 2;
constexpr int c_iBattlePatience = 200'000;

void OpenDoor(Driver& driver) {
    ASSERT_TRUE(driver.UntilView(ViewID::Title));
    if (!CSViewTitleManager::m_bDoorOpen) driver.Tap({c_fScreenCentreX, c_fScreenCentreY});
    ASSERT_TRUE(driver.Until([] { return CXViewTitleManager::Get().m_eState == TitleState::Menu; }));
}

// Taps through a story scene: every line of a dialogue, then the band that leads on.
void PlayStory(Driver& driver) {
    ASSERT_TRUE(driver.UntilView(ViewID::Scenario));
    while (!CXViewScenarioManager::Get().m_bEnded) {
        ASSERT_TRUE(driver.Until([] {
            const CXViewScenarioManager& story = CXViewScenarioManager::Get();
            return story.m_bWaiting || story.m_bEnded;
        }));
        driver.Tap(CXViewScenarioManager::c_tapBand.Centre());
    }
    driver.Tap(CXViewScenarioManager::c_tapBand.Centre());
    ASSERT_TRUE(CXRenderEngine::IsLeaving());
}

// Plays the battle with the campaign's player, following the tutorial where one runs, and leaves it after a victory.
void WinBattle(Driver& driver) {
    ASSERT_TRUE(driver.UntilView(ViewID::Battle));
    Hand hand(driver);
    BattlePlayer player(hand, false);
    for (long frame = driver.GetFrameCount(); !CXGameManager::Get().IsNext();) {
        ASSERT_LT(driver.GetFrameCount() - frame, c_iBattlePatience) << "the battle does not end";
        if (TapTutorialStep(driver)) continue;
        if (const CXRenderPopUp* box = CXRenderPopUp::Find(); box && box->IsShown()) {
            driver.Step();
            continue;
        }
        player.Think();
    }
    ASSERT_EQ(CXGameManager::Get().m_iGameEnd, GameEnd::Won);
    // The review question may come up first; this player does not want it.
    driver.Until([] { return CXGameManager::Get().m_iResultFrames > 60; });
    if (const CXRenderPopUp* box = UntilBoxReady(driver, 1); box && box->m_iID == PopUpID::Review) {
        driver.Tap(box->GetButtonCentre(PopUpAnswer::No));
    }
    driver.Tap(c_vResultNext);
    ASSERT_TRUE(CXRenderEngine::IsLeaving());
}

TEST(FirstStepsTest, FromAnEmptyFolderToTheSecondBattleAndOnAfterARestart) {
    Driver driver;
    OpenDoor(driver);

    // With every slot empty, the difficulty comes at once, with easy chosen, and a second tap on it asks to start.
    driver.Tap(TitleLayout::NewGame.Centre());
    const CXViewTitleManager& title = CXViewTitleManager::Get();
    ASSERT_EQ(title.m_eDifficultyPopUp, TitleErrand::NewGame);
    ASSERT_EQ(title.m_eDifficulty, Difficulty::Easy);
    driver.Tap(TitleLayout::DifficultyChoice(static_cast<int>(Difficulty::Easy)).Centre());
    AnswerBox(driver, "New Game", PopUpAnswer::Yes);
    ASSERT_TRUE(driver.UntilView(ViewID::Scenario));
    EXPECT_EQ(CXGameScenario::m_iScenario, 0);
    {
        const auto stored = ReadStoredSlots(driver);
        ASSERT_FALSE(stored.empty());
        EXPECT_EQ(stored[0][0], 1) << "the slot is in use";
        EXPECT_EQ(stored[0][15], static_cast<int>(Difficulty::Easy));
    }

    PlayStory(driver);
    WinBattle(driver);
    EXPECT_EQ(CXFileTutorialSystems::CurSlot().done[static_cast<int>(Tutorial::FirstBattle)], 1);

    // After the first stage the story goes on, and then the mini map offers a unit.
    PlayStory(driver);
    EXPECT_EQ(CXGameScenario::m_iScenario, 1);
    ASSERT_TRUE(driver.UntilView(ViewID::MapMini));
    EXPECT_EQ(CXFileStageSystems::CurSlot().highestStage[0], 1);
    const CXRenderPopUp* offer = UntilBoxReady(driver);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->m_strTitle, "New Unit");
    ASSERT_TRUE(CXRenderUIScript::IsPlaying(Tutorial::VisitUnitShop));
    ASSERT_TRUE(TapTutorialStep(driver));

    // The shop's tutorial gives a unit and a skill, and the player takes both by touches.
    ASSERT_TRUE(driver.UntilView(ViewID::Shop));
    EXPECT_EQ(CXViewShopManager::Get().m_eTab, ShopTab::Units);
    ASSERT_TRUE(CXRenderUIScript::IsPlaying(Tutorial::FirstUnit));
    while (TapTutorialStep(driver)) {
        if (const CXRenderPopUp* box = UntilBoxReady(driver, 5)) driver.Tap(box->GetButtonCentre(PopUpAnswer::Ok));
    }
    {
        const SlotWords stored = ReadStoredSlots(driver).at(0);
        EXPECT_EQ(stored[44 + 4], 1) << "the gun-man is owned";
        EXPECT_EQ(stored[99], 1) << "the helicopter is owned";
        EXPECT_EQ(stored[38], 1095) << "and in the loadout";
    }

    driver.Tap(FrameLayout::ShopBack.area.Centre());
    ASSERT_TRUE(driver.UntilView(ViewID::MapMini));
    EXPECT_FALSE(CXRenderUIScript::IsActive()) << "each tutorial plays once";
    EXPECT_EQ(UntilBoxReady(driver, 5), nullptr) << "the settled offer is not raised again";
    // The newest stage is the current one, so one tap on it goes straight into the battle.
    driver.Tap(CXViewMapMiniManager::Get().GetNodePosition(1));
    ASSERT_TRUE(driver.UntilView(ViewID::Battle));
    EXPECT_EQ(CSStageSystem::m_iCurStage, 0);
    EXPECT_EQ(CSStageSystem::m_iCurStageMini, 1);
    const std::vector<SlotWords> before = ReadStoredSlots(driver);

    driver.Restart();
    OpenDoor(driver);
    driver.Tap(TitleLayout::Continue.Centre());
    ASSERT_EQ(CXViewTitleManager::Get().m_eSlotPopUp, TitleErrand::Continue);
    driver.Tap(TitleLayout::Slot(0).Centre());
    ASSERT_EQ(CXViewTitleManager::Get().m_eDifficultyPopUp, TitleErrand::Continue);
    driver.Tap(TitleLayout::DifficultyChoice(static_cast<int>(Difficulty::Easy)).Centre());
    EXPECT_EQ(UntilBoxReady(driver, 5), nullptr) << "a slot in use continues without a question";
    ASSERT_TRUE(driver.UntilView(ViewID::MapMini));
    EXPECT_EQ(CXFileStageSystems::CurSlotIndex(), 0);
    EXPECT_EQ(CXFileStageSystems::CurSlot().highestStage[0], 1);

    const std::vector<SlotWords> after = ReadStoredSlots(driver);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0], before[0]);
    const SlotWords fresh = WordsOf(TSaveStage{});
    EXPECT_EQ(after[1], fresh);
    EXPECT_EQ(after[2], fresh);
}

}  // namespace
