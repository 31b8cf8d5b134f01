// The title's slot and difficulty choices and its advertisement bar, by touches.
#include <gtest/gtest.h>

#include "frame/app/render_engine.h"
#include "frame/save/save_files.h"
#include "online/url_download.h"
#include "screen_touches.h"
#include "screens/title/title_layout.h"
#include "screens/title/title_manager.h"

namespace {

// Indices count from zero, while the messages count from one, so slot 2 appears as "Slot No. 3".
constexpr int c_iUsedSlot = 0, c_iEmptySlot = 2;

class TitleTest : public testing::Test {
protected:
    // Slot 0 holds a game on very easy; the others are empty.
    TitleTest() {
        // The title is opened twice. The first time makes the driver's save records ready to be
        // changed, and the second, after the write, gives the tests a title that starts with slot
        // 0 in use.
        m_driver.OpenView(ViewID::Title);
        TSaveStage& slot = CXFileStageSystems::Record().slots[c_iUsedSlot];
        slot.inUse = 1;
        slot.gold = 1234;
        slot.highestStage[0] = 4;
        slot.difficulty = Difficulty::VeryEasy;
        CXFileStageSystems::Write();
        m_driver.OpenView(ViewID::Title);
        // Taken last, so that the tests compare against what was really stored and not against the
        // record in memory.
        m_before = ReadStoredSlots(m_driver);
    }
    // The bitmap is a global and outlives the fixture, so one set by a test is dropped here before
    // the next test runs.
    ~TitleTest() override { g_pBmp.reset(); }

    // The door's flag is static and stays set from one driver to the next. A tap is therefore sent
    // only when the door is still shut, and the menu is awaited in both cases.
    void OpenMenu() {
        ASSERT_TRUE(m_driver.UntilView(ViewID::Title));
        if (!CSViewTitleManager::m_bDoorOpen) m_driver.Tap({c_fScreenCentreX, c_fScreenCentreY});
        ASSERT_TRUE(m_driver.Until([] { return Title().m_eState == TitleState::Menu; }));
    }
    void Touch(TouchArea area) { m_driver.Tap(area.Centre()); }
    static const CXViewTitleManager& Title() { return CXViewTitleManager::Get(); }

    Driver m_driver;
    std::vector<SlotWords> m_before;
};

// A touch left over from the screen before must not open the door; on a first visit a later tap does.
TEST(TitleDoorTest, OpensToATapOnlyAfterTheFirstTenFrames) {
    // An earlier test in the same process may have left the door open, so the first visit has to
    // be set up by hand.
    CSViewTitleManager::m_bDoorOpen = false;
    Driver driver;
    driver.OpenView(ViewID::Title);
    while (driver.GetTick() < 8) driver.Tap({c_fScreenCentreX, c_fScreenCentreY});
    // Had an early tap been kept for later, the door would start to open during these frames.
    driver.Step(30);
    EXPECT_EQ(CXViewTitleManager::Get().m_eState, TitleState::DoorClosed);
    driver.Tap({c_fScreenCentreX, c_fScreenCentreY});
    EXPECT_EQ(CXViewTitleManager::Get().m_eState, TitleState::DoorOpening);
    EXPECT_TRUE(CSViewTitleManager::m_bDoorOpen);
}

TEST_F(TitleTest, SecondButtonOfTheQuestionOnlyClosesIt) {
    OpenMenu();
    Touch(TitleLayout::NewGame);
    ASSERT_EQ(Title().m_eSlotPopUp, TitleErrand::NewGame);
    ASSERT_EQ(Title().m_eDifficultyPopUp, TitleErrand::None) << "with a game saved, the slot comes first";
    Touch(TitleLayout::Slot(c_iUsedSlot));
    ASSERT_EQ(Title().m_eDifficultyPopUp, TitleErrand::NewGame);
    // A new game offers easy whatever the slot holds, which here is very easy.
    EXPECT_EQ(Title().m_eDifficulty, Difficulty::Easy);
    // A touch on the difficulty already chosen confirms it, so this one touch brings up the
    // question.
    Touch(TitleLayout::DifficultyChoice(static_cast<int>(Difficulty::Easy)));
    const CXRenderPopUp* box = UntilBoxReady(m_driver);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(
        box->m_strMessage,
        "Start the new game? |Slot No. 1 - ^1.01.00.0EASY|^1.01.01.0All existing data |will be ^1.00.00.0Erased.");
    AnswerBox(m_driver, "New Game", PopUpAnswer::No);

    // Long enough for a wrongly accepted answer to show itself as a change of view or a write to
    // the slot.
    m_driver.Step(40);
    EXPECT_EQ(Title().m_eDifficultyPopUp, TitleErrand::NewGame);
    EXPECT_FALSE(CXRenderEngine::IsLeaving());
    EXPECT_EQ(ReadStoredSlots(m_driver), m_before);
}

TEST_F(TitleTest, ContinuingKeepsTheGameAndStoresADifficultyChangedOnTheWay) {
    OpenMenu();
    Touch(TitleLayout::Continue);
    Touch(TitleLayout::Slot(c_iUsedSlot));
    ASSERT_EQ(Title().m_eDifficultyPopUp, TitleErrand::Continue);
    EXPECT_EQ(Title().m_eDifficulty, Difficulty::VeryEasy) << "the slot's own difficulty is offered";
    // The first touch moves the choice from very easy to hard, and the second, on the choice now
    // made, confirms it.
    Touch(TitleLayout::DifficultyChoice(static_cast<int>(Difficulty::Hard)));
    Touch(TitleLayout::DifficultyChoice(static_cast<int>(Difficulty::Hard)));
    // Going on with a saved game erases nothing, so no question may come up.
    EXPECT_EQ(UntilBoxReady(m_driver, 5), nullptr);
    ASSERT_TRUE(m_driver.UntilView(ViewID::MapMini));

    std::vector<SlotWords> wanted = m_before;
    // Word 15 of the stored slot is its difficulty. The rest must match the earlier copy, the gold
    // included.
    wanted[c_iUsedSlot][15] = static_cast<int>(Difficulty::Hard);
    EXPECT_EQ(ReadStoredSlots(m_driver), wanted);
}

TEST_F(TitleTest, ContinuingOnAnEmptySlotStartsANewGameThereAlone) {
    OpenMenu();
    Touch(TitleLayout::Continue);
    Touch(TitleLayout::Slot(c_iEmptySlot));
    // The first touch only makes the empty slot the current one, and the second opens the
    // difficulty choice. Slot 0 needs just one touch in the tests above.
    EXPECT_EQ(CXFileStageSystems::CurSlotIndex(), c_iEmptySlot);
    Touch(TitleLayout::Slot(c_iEmptySlot));
    ASSERT_EQ(Title().m_eDifficultyPopUp, TitleErrand::Continue);
    Touch(TitleLayout::DifficultyChoice(static_cast<int>(Title().m_eDifficulty)));
    const CXRenderPopUp* box = UntilBoxReady(m_driver);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->m_strMessage.starts_with("Start the new game? |Slot No. 3 - "));
    EXPECT_TRUE(box->m_strMessage.ends_with("|^1.01.01.0Game data |will be ^1.01.01.0used."));
    AnswerBox(m_driver, "New Game", PopUpAnswer::Yes);
    ASSERT_TRUE(m_driver.UntilView(ViewID::Scenario));

    const std::vector<SlotWords> stored = ReadStoredSlots(m_driver);
    ASSERT_EQ(stored.size(), m_before.size());
    // The used slot and the other empty one must keep every word, as only the chosen slot may be
    // written.
    EXPECT_EQ(stored[c_iUsedSlot], m_before[c_iUsedSlot]);
    EXPECT_EQ(stored[1], m_before[1]);
    EXPECT_EQ(stored[c_iEmptySlot][0], 1);
}

TEST_F(TitleTest, AdvertisementPaysOnceAndAlwaysOpensItsLink) {
    g_pBmp = std::make_unique<_MyBitmap>();
    OpenMenu();
    // Links are counted from here, so any opened earlier do not matter.
    const std::size_t links = host::GetRecord().links.size();
    Touch(TitleLayout::AdBar);
    // The bar also opens the slot list, which has to be closed again before the second touch.
    EXPECT_EQ(Title().m_eSlotPopUp, TitleErrand::Continue);
    std::vector<SlotWords> wanted = m_before;
    // Word 12 is the slot's gold, so 1234 becomes 6234.
    wanted[c_iUsedSlot][12] += 5000;
    EXPECT_EQ(ReadStoredSlots(m_driver), wanted);
    EXPECT_EQ(CXFileItemSystems::Record().adBonusTaken, 1);

    Touch(TitleLayout::CloseSlots);
    ASSERT_EQ(Title().m_eSlotPopUp, TitleErrand::None);
    Touch(TitleLayout::AdBar);
    EXPECT_EQ(ReadStoredSlots(m_driver), wanted) << "the bonus comes once";
    // Both touches open a link, the unpaid one too.
    EXPECT_EQ(host::GetRecord().links.size(), links + 2);
    // Without a server's text the link names the publisher's packages alone.
    EXPECT_EQ(host::GetRecord().links.back(), "market://details?id=com.brivelmont.");
}

}  // namespace
