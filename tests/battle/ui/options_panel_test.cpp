// The options panel, opened from the title: its switches apply at once and are stored by every place that acts.
#include <gtest/gtest.h>

#include "battle/ui/panels/option.h"
#include "battle/ui/panels/panel_layout.h"
#include "battle/ui/panels/pop_up.h"
#include "frame/audio/music.h"
#include "frame/save/save_files.h"
#include "host/headless.h"
#include "playtest/driver.h"
#include "screens/title/title_layout.h"
#include "screens/title/title_manager.h"

namespace {

class OptionsPanelTest : public testing::Test {
protected:
    OptionsPanelTest() {
        CSViewTitleManager::m_bDoorOpen = true;
        m_driver.OpenView(ViewID::Title);
        m_driver.Until([] { return CXViewTitleManager::Get().m_eState == TitleState::Menu; });
        m_driver.Tap(TitleLayout::Options.Centre());
        m_driver.Step();
    }

    void Choose(int choice) {
        m_driver.Tap(MenuLayout::ChoiceButton(choice).Centre());
        m_driver.Step();
    }

    // What the options file holds now, leaving the record in memory as it was.
    static CXFileOption ReadStored() {
        const CXFileOption kept = CXFileOptionSystems::Record();
        CXFileOptionSystems::Read();
        const CXFileOption stored = CXFileOptionSystems::Record();
        CXFileOptionSystems::Record() = kept;
        return stored;
    }

    Driver m_driver;
};

TEST_F(OptionsPanelTest, SwitchesApplyAtOnceAndAreStoredWithEachPress) {
    ASSERT_TRUE(CXRenderOption::Get().m_bEnable);

    Choose(CXRenderOption::Music);
    EXPECT_EQ(ReadStored().music, 0);
    EXPECT_EQ(host::GetRecord().musicVolume, 0);
    Choose(CXRenderOption::Music);
    EXPECT_EQ(ReadStored().music, 1);
    EXPECT_FLOAT_EQ(host::GetRecord().musicVolume, c_fMusicVolume);

    host::GetRecord().lastEffect.clear();
    Choose(CXRenderOption::Effects);
    EXPECT_EQ(ReadStored().effects, 0);
    EXPECT_EQ(host::GetRecord().lastEffect, "") << "turning the effects off makes no click";
    Choose(CXRenderOption::Effects);
    EXPECT_EQ(ReadStored().effects, 1);
    EXPECT_EQ(host::GetRecord().lastEffect, "cursor05.wav");
    EXPECT_FLOAT_EQ(host::GetRecord().effectVolume, c_fEffectVolume);
}

// A word changed in memory only reaches the file when a place of the panel acts; on the title the main-menu place
// is not there at all.
TEST_F(OptionsPanelTest, EmptyPlaceStoresTheSwitchesButTheTitleHasNoMainMenu) {
    const struct {
        int choice;
        bool stores;
    } cases[] = {
        {CXRenderOption::MainMenu, false},
        {CXRenderOption::Vacant, true},
    };
    for (const auto& [choice, stores] : cases) {
        SCOPED_TRACE(choice);
        CXFileOptionSystems::Record().bossCleared = ReadStored().bossCleared + 1;
        Choose(choice);
        EXPECT_EQ(ReadStored().bossCleared == CXFileOptionSystems::Record().bossCleared, stores);
        EXPECT_FALSE(CXRenderPopUp::Get().IsShown());
        EXPECT_TRUE(CXRenderOption::Get().m_bEnable);
    }
}

}  // namespace
