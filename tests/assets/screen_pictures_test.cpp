// The screens around the battles, and every panel and page that they open, find each picture that they draw.
#include <gtest/gtest.h>

#include <vector>

#include "battle/ui/loadout/loadout_layout.h"
#include "battle/ui/panels/map_frame.h"
#include "battle/ui/panels/map_frame_layout.h"
#include "battle/ui/panels/option.h"
#include "battle/ui/panels/panel_layout.h"
#include "battle/ui/panels/pop_up.h"
#include "frame/app/game_state.h"
#include "frame/app/render_engine.h"
#include "frame/save/save_files.h"
#include "playtest/campaign/save_fixtures.h"
#include "screens/mini_map/mini_map_manager.h"
#include "screens/shop/shop_hand_over.h"
#include "screens/shop/shop_layout.h"
#include "screens/shop/shop_manager.h"
#include "screens/story/story_manager.h"
#include "screens/story/story_scripts.h"
#include "screens/title/title_layout.h"
#include "screens/title/title_manager.h"
#include "screens/world_map/world_map_manager.h"
#include "wanted_pictures.h"

namespace {

using namespace pictures_test;

// Long enough for a looping picture to show each of its frames.
constexpr int c_iLookFrames = 60;

class ScreenPictures : public testing::Test {
protected:
    void Use(SaveFixture fixture) { WriteSaveFixture(fixture, m_driver.GetSaveDir(), 1); }
    void Tap(const TouchArea& area) { m_driver.Tap(area.Centre()); }
    void Look() { m_driver.Step(c_iLookFrames); }

    // Shows the message box that is up, then answers it with its right button, which is also its only one.
    void CloseBox() {
        ASSERT_TRUE(
            m_driver.Until([] { return CXRenderPopUp::Get().IsShown() && CXRenderPopUp::Get().m_bEnable; }, 100));
        Look();
        m_driver.Tap(CXRenderPopUp::Get().GetButtonCentre(PopUpAnswer::No));
        m_driver.Step(5);
    }

    void ShowOptions(const TouchArea& button) {
        Tap(button);
        ASSERT_TRUE(CXRenderOption::Get().IsShown());
        Look();
        Tap(MenuLayout::BackButton);
        ASSERT_TRUE(m_driver.Until([] { return !CXRenderOption::Get().IsShown(); }, 10));
    }

    Driver m_driver;
};

TEST_F(ScreenPictures, LogoAndTitleWithItsPanelsFindEveryPicture) {
    CSViewTitleManager::m_bDoorOpen = false;
    ASSERT_TRUE(m_driver.UntilView(ViewID::Title));
    Look();
    m_driver.Tap({c_fScreenCentreX, c_fScreenCentreY});
    const auto inMenu = [] { return CXViewTitleManager::Get().m_eState == TitleState::Menu; };
    ASSERT_TRUE(m_driver.Until(inMenu));
    ShowOptions(TitleLayout::Options);

    // The slots show each area reached and each difficulty, and an empty slot between them.
    for (int firstArea : {0, 2, 4}) {
        CXFileStage& stages = CXFileStageSystems::Record();
        for (int place = 0; place < 2; ++place) {
            TSaveStage& slot = stages.slots[place == 0 ? 0 : 2];
            slot = {};
            slot.inUse = 1;
            slot.highestArea = firstArea + place;
            slot.highestStage[slot.highestArea] = 3;
            slot.difficulty = static_cast<Difficulty>((firstArea + place) % 3);
        }
        stages.slots[1] = {};
        CXFileStageSystems::Write();
        m_driver.OpenView(ViewID::Title);
        ASSERT_TRUE(m_driver.Until(inMenu));
        Tap(TitleLayout::NewGame);
        Look();
        Tap(TitleLayout::CloseSlots);
    }

    const CXViewTitleManager& title = CXViewTitleManager::Get();
    Tap(TitleLayout::NewGame);
    Tap(TitleLayout::Slot(0));
    ASSERT_EQ(title.m_eDifficultyPopUp, TitleErrand::NewGame);
    Look();
    Tap(TitleLayout::CloseDifficulty);
    Tap(TitleLayout::CloseSlots);

    // A game continued on its own difficulty shuts the door behind it.
    Tap(TitleLayout::Continue);
    Tap(TitleLayout::Slot(0));
    Look();
    Tap(TitleLayout::DifficultyChoice(static_cast<int>(title.m_eDifficulty)));
    Tap(TitleLayout::DifficultyChoice(static_cast<int>(title.m_eDifficulty)));
    ASSERT_TRUE(m_driver.UntilView(ViewID::MapMini));
    EXPECT_TRUE(EveryPictureFound());
}

// The areas stand open, reached and locked as far as each slot has come.
TEST_F(ScreenPictures, WorldMapWithTheGoldPacksAndOptionsFindsEveryPicture) {
    for (SaveFixture fixture : {SaveFixture::Fresh, SaveFixture::Rich, SaveFixture::Finished}) {
        SCOPED_TRACE(GetName(fixture));
        Use(fixture);
        m_driver.Restart();
        m_driver.OpenView(ViewID::Map);
        CXViewMapManager& map = CXViewMapManager::Get();
        for (int area = 0; area < c_iAreaCount; ++area) {
            m_driver.Tap(map.GetAreaPosition(area));
            m_driver.Step(30);
        }
        Tap(FrameLayout::BuyGold.area);
        ASSERT_TRUE(CXRenderUIMapFrame::Get().m_bGoldPacksOpen);
        Look();
        // The store answers at once here, so the wait and the thanks follow each other.
        Tap(FrameLayout::GoldPack(0).area);
        Look();
        if (CXRenderPopUp::Get().IsShown()) CloseBox();
        Tap(FrameLayout::ClosePacks.area);
        ShowOptions(FrameLayout::Options.area);

        m_driver.Tap(map.GetAreaPosition(map.m_iSelectedArea));
        ASSERT_TRUE(m_driver.UntilView(ViewID::MapMini));
        EXPECT_TRUE(EveryPictureFound());
    }
}

// Every area that a slot halfway through and a finished one can open, with its stages cleared, newest and ahead.
TEST_F(ScreenPictures, EachAreasMiniMapFindsEveryPicture) {
    for (SaveFixture fixture : {SaveFixture::Rich, SaveFixture::Finished}) {
        Use(fixture);
        m_driver.Restart();
        m_driver.OpenView(ViewID::Title);
        for (int area = 0; area <= CXFileStageSystems::CurSlot().highestArea; ++area) {
            SCOPED_TRACE(testing::Message() << GetName(fixture) << " area " << area);
            CSStageSystem::m_iCurStage = area;
            m_driver.OpenView(ViewID::MapMini);
            Look();
            m_driver.Tap(CXViewMapMiniManager::Get().GetNodePosition(0));
            Look();
            EXPECT_TRUE(EveryPictureFound());
        }
    }
}

// A fresh slot that has just come so far meets each offer of the mini map, and the tutorials that lead from it.
TEST_F(ScreenPictures, OffersAndTutorialsOfTheMenusFindEveryPicture) {
    const struct { int area, mini; } progress[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 0}, {1, 2}, {1, 3}};
    for (const auto& [area, mini] : progress) {
        SCOPED_TRACE(testing::Message() << "area " << area << " stage " << mini);
        m_driver.Restart();
        m_driver.OpenView(ViewID::Title);
        TSaveStage& slot = CXFileStageSystems::CurSlot();
        slot = {};
        slot.inUse = 1;
        slot.gold = 100'000;
        slot.highestArea = area;
        for (int before = 0; before < area; ++before) slot.highestStage[before] = c_iStagesPerArea - 1;
        slot.highestStage[area] = mini;
        CXFileStageSystems::Write();
        CXFileTutorialSystems::Record() = {};
        CXFileTutorialSystems::Write();
        CXFileTutPopUpSystems::Record() = {};
        CXFileTutPopUpSystems::Write();

        CSStageSystem::m_iCurStage = area;
        CSViewShopManager::Initialize();
        m_driver.OpenView(ViewID::MapMini);
        ASSERT_TRUE(PlayThroughScript(m_driver));
        Look();
        if (CXRenderPopUp::Get().IsShown()) CloseBox();
        // Where nothing leads there, the player goes to the shop alone.
        if (!m_driver.UntilView(ViewID::Shop, 200)) m_driver.OpenView(ViewID::Shop);
        ASSERT_TRUE(PlayThroughScript(m_driver));
        Look();
        EXPECT_TRUE(EveryPictureFound());
    }
}

struct Owning {
    const char* name;
    SaveFixture fixture;
    bool partly = false;  // Every other unit and mechanic, and heroes and skills at their first and second tiers.
};

// Over the fixture: the hero pages then offer the upgrades and the level-ups, and the grid mixes owned and not.
void OwnPartly(TSaveStage& slot) {
    for (int number = Catalogue::FirstUnit; number <= Catalogue::LastMechanic; ++number) {
        slot.SetOwned(number, number % 2);
    }
    for (int hero = Catalogue::FirstHero; hero <= Catalogue::LastHero; ++hero) {
        slot.SetOwned(hero, 1 + hero % 2);
        slot.SetHeroLevel(hero, 1 + hero - Catalogue::FirstHero);
    }
    for (int skill = Catalogue::FirstSkill; skill <= Catalogue::LastSkill; ++skill) slot.SetOwned(skill, 1 + skill % 2);
}

class ShopPictures : public ScreenPictures, public testing::WithParamInterface<Owning> {
protected:
    void OpenShop(ShopTab tab, float scroll = 0) {
        CSViewShopManager::Initialize();
        CSViewShopManager::SetTab(tab);
        CSViewShopManager::SetScroll(scroll);
        m_driver.OpenView(ViewID::Shop);
        ASSERT_TRUE(m_driver.UntilView(ViewID::Shop));
        ASSERT_EQ(CXViewShopManager::Get().m_eTab, tab);
    }

    // Selects each item in sight, and asks to buy the last one.
    void ShowGrid(ShopTab tab) {
        const LoadoutLayout::Grid& grid = LoadoutLayout::Of(tab);
        for (const int scroll : {0, grid.HiddenRows()}) {
            OpenShop(tab, static_cast<float>(scroll));
            for (int row = 0; row < grid.visibleRows; ++row) {
                for (int column = 0; column < grid.columns; ++column) {
                    Tap(LoadoutLayout::Cell(tab, row * LoadoutLayout::CellsPerRow + column));
                    Look();
                }
            }
            Tap(ShopLayout::Buy(tab));
            if (CXRenderPopUp::Get().IsShown()) CloseBox();
        }
    }
};

TEST_P(ShopPictures, TabsPagesAndItemsFindEveryPicture) {
    Use(GetParam().fixture);
    m_driver.OpenView(ViewID::Title);
    if (GetParam().partly) {
        OwnPartly(CXFileStageSystems::CurSlot());
        CXFileStageSystems::Write();
    }
    for (ShopTab tab : {ShopTab::Units, ShopTab::Mechanics, ShopTab::Skills}) ShowGrid(tab);

    OpenShop(ShopTab::Heroes);
    // Each page asks to buy, upgrade or raise its hero, as far as it can.
    for (std::size_t page = 0; page < ShopLayout::HeroPages.size(); ++page) {
        Look();
        const int hero = ShopLayout::HeroPages[static_cast<std::size_t>(CXViewShopManager::Get().m_iHeroPage)];
        const int tiers = CXFileStageSystems::CurSlot().GetOwned(hero);
        std::vector<TouchArea> buttons = {ShopLayout::Buy(ShopTab::Heroes), ShopLayout::LevelUp};
        if (tiers == 1 || tiers == 2) buttons.push_back(ShopLayout::Upgrade(tiers));
        for (const TouchArea& button : buttons) {
            Tap(button);
            if (CXRenderPopUp::Get().IsShown()) CloseBox();
        }
        ASSERT_EQ(ShopLayout::HeroPages[static_cast<std::size_t>(CXViewShopManager::Get().m_iHeroPage)], hero);
        Tap(ShopLayout::Arrows[CXViewShopManager::Next]);
    }

    OpenShop(ShopTab::Items);
    for (int ware = 0; ware < CXViewShopManager::WareCount; ++ware) {
        Tap(ShopLayout::Ware(ware));
        if (CXRenderPopUp::Get().IsShown()) CloseBox();
        if (CXRenderUIMapFrame::Get().m_bGoldPacksOpen) {
            Look();
            Tap(FrameLayout::ClosePacks.area);
        }
    }
    ShowOptions(FrameLayout::Options.area);
    EXPECT_TRUE(EveryPictureFound());
}

INSTANTIATE_TEST_SUITE_P(Owning, ShopPictures,
                         testing::Values(Owning{"Nothing", SaveFixture::Fresh}, Owning{"Gold", SaveFixture::Rich},
                                         Owning{"Part", SaveFixture::Rich, true},
                                         Owning{"Everything", SaveFixture::Finished}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenPictures, StoryScenesPlayedThroughFindEveryPicture) {
    for (int scene = c_iIntroScene; scene <= c_iEndingScene; ++scene) {
        SCOPED_TRACE(scene);
        CXGameScenario::SetScenario(scene);
        m_driver.OpenView(ViewID::Scenario);
        const CXViewScenarioManager& story = CXViewScenarioManager::Get();
        const long last = m_driver.GetFrameCount() + 20'000;
        while (!story.m_bEnded && m_driver.GetFrameCount() < last) {
            if (story.m_bWaiting) {
                Tap(CXViewScenarioManager::c_tapBand);
            } else {
                m_driver.Step();
            }
        }
        ASSERT_TRUE(story.m_bEnded);
        Tap(CXViewScenarioManager::c_tapBand);
        ASSERT_TRUE(m_driver.Until([] { return !CXRenderEngine::IsView(ViewID::Scenario); }));
        EXPECT_TRUE(EveryPictureFound());
    }
}

}  // namespace
