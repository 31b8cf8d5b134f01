// Every stage, fought for a while with everything bought, through its scenes, its pause menu, the options, the message
// box and its result panel, finds each picture that it draws.
#include <gtest/gtest.h>

#include "battle/objects/model/model.h"
#include "battle/objects/spawn.h"
#include "battle/rules/game_manager.h"
#include "battle/screen/view_battle_manager.h"
#include "battle/ui/hud/hud_icons.h"
#include "battle/ui/hud/hud_layout.h"
#include "battle/ui/loadout/catalogue.h"
#include "battle/ui/panels/option.h"
#include "battle/ui/panels/panel_layout.h"
#include "battle/ui/panels/pause.h"
#include "battle/ui/panels/pop_up.h"
#include "frame/app/game_state.h"
#include "frame/app/render_engine.h"
#include "frame/save/save_files.h"
#include "playtest/campaign/save_fixtures.h"
#include "wanted_pictures.h"

namespace {

using namespace pictures_test;

struct Stage {
    int area, mini;
};

std::vector<Stage> AllStages() {
    std::vector<Stage> stages;
    for (int area = 0; area < c_iAreaCount; ++area) {
        for (int mini = 0; mini < StageCountOfArea(area); ++mini) stages.push_back({area, mini});
    }
    return stages;
}

constexpr int c_iFightFrames = 400;

class BattlePictures : public testing::TestWithParam<Stage> {
protected:
    // Everything is bought, raised and equipped, so that the loadout's faces, heroes and skills all show.
    BattlePictures() { WriteSaveFixture(SaveFixture::Finished, m_driver.GetSaveDir(), 1); }

    void Tap(const TouchArea& area) { m_driver.Tap(area.Centre()); }

    // The loadout's fighters join the stage's own waves near home.
    static void SendLoadout() {
        const TSaveStage& slot = CXFileStageSystems::CurSlot();
        float x = 250;
        const auto send = [&x](int createID) {
            if (createID != 0) Spawn<CXModel>(createID, {x += 15, c_fGroundY, 400});
        };
        for (int number : slot.equippedUnits) send(number ? Catalogue::ToCreateID(number) : 0);
        for (int number : slot.equippedMechanics) send(number ? Catalogue::ToCreateID(number) : 0);
        for (int hero : slot.equippedHeroes) send(hero);
    }

    void LaunchSkills() {
        for (int slot = 0; slot < HudLayout::SkillSlots; ++slot) {
            CXEquipIcon& skill = *GetIcons(EquipList::Skills)[slot];
            skill.m_iCharge = CXEquipIcon::c_iFullCharge;
            m_driver.Tap(HudLayout::SkillIcon(slot));
            Tap(HudLayout::LaunchButton);
            m_driver.Step(60);
        }
    }

    void OpenPanels() {
        Tap(MenuLayout::PauseButton);
        ASSERT_TRUE(CXRenderPause::Get().m_bEnable);
        m_driver.Step(10);
        Tap(MenuLayout::ChoiceButton(CXRenderPause::Options));
        ASSERT_TRUE(CXRenderOption::Get().IsShown());
        m_driver.Step(10);
        Tap(MenuLayout::BackButton);
        m_driver.Step(5);
        Tap(MenuLayout::ChoiceButton(CXRenderPause::Restart));
        ASSERT_TRUE(CXRenderPopUp::Get().IsShown());
        m_driver.Step(10);
        m_driver.Tap(CXRenderPopUp::Get().GetButtonCentre(PopUpAnswer::No));
        m_driver.Step(5);
        Tap(MenuLayout::BackButton);
        m_driver.Step(5);
        ASSERT_FALSE(CXRenderPause::Get().m_bEnable);
    }

    // A boss that falls leads straight on, so the panel is watched only where the battle still runs.
    void ShowResult(GameEnd end) {
        CXGameManager& game = CXGameManager::Get();
        game.m_iGameEnd = end;
        const auto panelUp = [&game] { return game.m_iResultFrames > 80 || !CXRenderEngine::IsView(ViewID::Battle); };
        while (!m_driver.Until(panelUp, 200)) {
            ASSERT_TRUE(CXRenderPopUp::Get().IsShown()) << "the result panel never came";
            m_driver.Tap(CXRenderPopUp::Get().GetButtonCentre(PopUpAnswer::No));
        }
        m_driver.Step(20);
    }

    Driver m_driver;
};

TEST_P(BattlePictures, FightAndPanelsFindEveryPicture) {
    const auto [area, mini] = GetParam();
    m_driver.OpenBattle(area, mini);
    ASSERT_TRUE(m_driver.UntilView(ViewID::Battle));
    const char* light = CXViewBattleManager::Get().IsNight() ? "by night" : "by day";
    ASSERT_TRUE(PlayThroughScript(m_driver)) << "the stage's scene never ended";

    SendLoadout();
    m_driver.Step(c_iFightFrames / 2);
    LaunchSkills();
    m_driver.Step(c_iFightFrames / 2);
    OpenPanels();
    // Stages lost and won in turn show both panels in every area.
    ShowResult((area + mini) % 2 ? GameEnd::Lost : GameEnd::Won);

    EXPECT_TRUE(EveryPictureFound()) << light;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, BattlePictures, testing::ValuesIn(AllStages()), [](const auto& info) {
    return "Area" + std::to_string(info.param.area) + "Stage" + std::to_string(info.param.mini);
});

}  // namespace
