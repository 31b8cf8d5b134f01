// Every stage, fought for a while with everything bought, through its scenes, its pause menu, the options, the message
// box and its result panel, finds each picture that it draws; and so does a base built up, upgraded and fought to the
// end by day and by night.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_hand.h"
#include "battle/factory/catalogue.h"
#include "battle/names/sprite_ids.h"
#include "battle/objects/model/model.h"
#include "battle/objects/spawn.h"
#include "battle/rules/game_manager.h"
#include "battle/screen/battle_sheets.h"
#include "battle/screen/view_battle_manager.h"
#include "battle/ui/hud/hud_field.h"
#include "battle/ui/hud/hud_icons.h"
#include "battle/ui/hud/hud_layout.h"
#include "battle/ui/loadout/catalogue.h"
#include "battle/ui/panels/option.h"
#include "battle/ui/panels/panel_layout.h"
#include "battle/ui/panels/pause.h"
#include "battle/ui/panels/pop_up.h"
#include "frame/app/game_state.h"
#include "frame/app/render_engine.h"
#include "frame/render/render_mode.h"
#include "frame/save/save_files.h"
#include "host/host.h"
#include "playtest/campaign/save_fixtures.h"
#include "wanted_pictures.h"

namespace {

using namespace pictures_test;
using namespace battle_test;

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

// Were the fighters' sheets misnamed here, every missing one would pass for a place that nothing draws.
TEST(WantedPictures, SheetsOfBuiltKindsAreWantedAndUnusedPlacesAreNot) {
    EXPECT_EQ(GetBattleSheetName(Sprite::PlayerSheet(Unit::Soldier)), "player_002_02");
    EXPECT_FALSE(IsNeverShown("player_002_02"));
    EXPECT_FALSE(IsNeverShown("stage_clear"));
    EXPECT_TRUE(IsNeverShown("mecha_kor_wing"));
    for (const FighterKind& kind : FighterKinds()) {
        EXPECT_FALSE(IsNeverShown(GetBattleSheetName(*kind.Look().sprite))) << kind.id;
    }
    bool unusedPlace = false;
    for (int id = Sprite::FirstZombie; id <= Sprite::LastZombie; ++id)
        unusedPlace |= IsNeverShown(GetBattleSheetName(id));
    EXPECT_TRUE(unusedPlace) << "the zombies' numbering has places that no kind takes";
}

// The loadout turns with the stage, so that over all the battles every unit and mechanic, every tier of each hero
// and every level of each skill takes the field and shows its face.
void EquipForStage(TSaveStage& slot, int stage) {
    for (int place = 0; place < c_iLoadoutLength; ++place) {
        slot.equippedUnits[place] = Catalogue::LastUnit - 3 * place - stage % 3;
        slot.equippedMechanics[place] = place < 4 ? Catalogue::LastMechanic - 3 * place - stage % 3 : 0;
        const int tier = (stage + place) % Catalogue::Tiers;
        slot.equippedHeroes[place] =
            place < c_iMaxHeroSlots ? Catalogue::ToCreateID(Catalogue::FirstHero + place, tier) : 0;
    }
    constexpr int skills = Catalogue::LastSkill - Catalogue::FirstSkill + 1;
    for (int place = 0; place < HudLayout::SkillSlots; ++place) {
        const int tier = (stage / skills + place) % Catalogue::Tiers;
        slot.equippedSkills[place] = Catalogue::ToCreateID(Catalogue::FirstSkill + (stage + 3 * place) % skills, tier);
    }
}

class FightPictures : public testing::Test {
protected:
    // Everything is bought and raised, so that the loadout's faces, heroes and skills all show.
    FightPictures() { WriteSaveFixture(SaveFixture::Finished, m_driver.GetSaveDir(), 1); }

    void Equip(int stage) {
        m_driver.OpenView(ViewID::Title);
        EquipForStage(CXFileStageSystems::CurSlot(), stage);
        CXFileStageSystems::Write();
    }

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

class BattlePictures : public FightPictures, public testing::WithParamInterface<Stage> {};

TEST_P(BattlePictures, FightAndPanelsFindEveryPicture) {
    const auto [area, mini] = GetParam();
    Equip(area * c_iStagesPerArea + mini);
    m_driver.OpenBattle(area, mini);
    ASSERT_TRUE(m_driver.UntilView(ViewID::Battle));
    const char* light = CXViewBattleManager::Get().IsNight() ? "by night" : "by day";
    ASSERT_TRUE(PlayThroughScript(m_driver)) << "the stage's scene never ended";

    SendLoadout();
    m_driver.Step(c_iFightFrames / 2);
    LaunchSkills();
    m_driver.Step(c_iFightFrames / 2);
    OpenPanels();
    // Stages won and lost in turn show both panels in every area, and the last stage is won.
    ShowResult(mini % 2 ? GameEnd::Lost : GameEnd::Won);

    EXPECT_TRUE(EveryPictureFound()) << light;
}

INSTANTIATE_TEST_SUITE_P(EveryStage, BattlePictures, testing::ValuesIn(AllStages()), [](const auto& info) {
    return "Area" + std::to_string(info.param.area) + "Stage" + std::to_string(info.param.mini);
});

// The arena of each area, by day and by night where the area has both. The light falls by chance, so the seed that
// gives it is looked for. No screen leads to the arena yet, but its pictures are drawn as soon as one does.
struct ArenaLight {
    int area;
    bool night;
};

class ArenaPictures : public FightPictures, public testing::WithParamInterface<ArenaLight> {};

TEST_P(ArenaPictures, FightAndItsChosenResultFindEveryPicture) {
    const auto [area, night] = GetParam();
    Equip(area);
    const auto isWanted = [night] { return CXViewBattleManager::Get().IsNight() == night; };
    for (long seed = 1; seed <= 20 && !(CXRenderEngine::IsView(ViewID::Battle) && isWanted()); ++seed) {
        host::GetSettings().calendarTime = seed;
        m_driver.OpenBattle(area, 0, GameMode::Arena);
    }
    ASSERT_TRUE(isWanted()) << "no seed gave that light";

    SendLoadout();
    m_driver.Step(c_iFightFrames / 2);
    LaunchSkills();
    m_driver.Step(c_iFightFrames / 2);
    // The arena ends only when the player takes its result from the pause menu.
    Tap(MenuLayout::PauseButton);
    Tap(MenuLayout::ChoiceButton(CXRenderPause::GiveUp));
    ASSERT_TRUE(CXRenderPopUp::Get().IsShown());
    m_driver.Step(10);
    m_driver.Tap(CXRenderPopUp::Get().GetButtonCentre(PopUpAnswer::Yes));
    ASSERT_TRUE(m_driver.Until([] { return Game().m_iResultFrames > 80; }));

    EXPECT_TRUE(EveryPictureFound());
}

INSTANTIATE_TEST_SUITE_P(EveryArea, ArenaPictures,
                         testing::Values(ArenaLight{0, false}, ArenaLight{0, true}, ArenaLight{1, false},
                                         ArenaLight{1, true}, ArenaLight{2, false}, ArenaLight{2, true},
                                         ArenaLight{3, false}, ArenaLight{3, true}, ArenaLight{4, false},
                                         ArenaLight{5, true}),
                         [](const auto& info) {
                             return "Area" + std::to_string(info.param.area) + (info.param.night ? "Night" : "Day");
                         });

// A day and a night stage, on the second of which the water rises, played as a player builds up the base: each
// building placed and raised, every unit produced, the base upgraded and every hero called with its cut-in, and then
// the fight to its end.
class BasePictures : public testing::TestWithParam<Stage> {
protected:
    BasePictures() { WriteSaveFixture(SaveFixture::Finished, m_driver.GetSaveDir(), 1); }

    // Food is not what these pictures wait for. A stage may have plots for fewer depots than raise the supply to its
    // highest level of five, and the dearest heroes cost more than the food that a lower level holds.
    void FillFood() {
        Supply().level = 5;
        m_driver.Step();
        Food().current = Food().maximum;
    }

    const CXBuilding* Build(int createID) {
        FillFood();
        if (Hud().m_pSelectBuilding) m_hand.Tap(HudLayout::CancelButton);
        const int number = Catalogue::Barracks + createID - Building::Barracks;
        const auto& icons = GetIcons(EquipList::Buildings);
        const auto icon = std::ranges::find_if(icons, [&](const auto& each) { return each->m_iNumber == number; });
        if (icon == icons.end()) return nullptr;
        m_hand.Tap(**icon);
        const auto ghosts = OwnBuildings(Ghost::Barracks + createID - Building::Barracks);
        if (ghosts.empty() || !m_hand.Tap(*ghosts.front())) return nullptr;
        const auto built = OwnBuildings(createID);
        const CXBuilding* building = built.empty() ? nullptr : built.back();
        // The placement goes on after a building is placed.
        m_hand.Tap(HudLayout::CancelButton);
        return building && m_driver.Until([&] { return building->IsBuilt(); }) ? building : nullptr;
    }

    // The view may still follow a hero's entrance, and a tap may only end a placement or meet a fighter walking past,
    // so the view is let come home and a few taps are allowed.
    bool Select(const CXBuilding& building) {
        const CXRenderMode& view = CXRenderMode::Get();
        m_driver.Until([&view] { return view.m_pFocus.Get() == view.m_pCamera.Get(); }, 600);
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (m_hand.Select(building)) return true;
            if (Hud().m_pSelectBuilding) m_hand.Tap(HudLayout::CancelButton);
            m_driver.Step(20);
        }
        return false;
    }

    // Taps each icon of the building's bar, and waits for each to come out.
    void ProduceAll(const CXBuilding& building, bool charge) {
        ASSERT_TRUE(Select(building));
        const EquipIcons* bar = Hud().GetBarIcons();
        ASSERT_NE(bar, nullptr);
        for (const auto& icon : *bar) {
            if (charge) icon->m_iCharge = CXEquipIcon::c_iFullCharge;
            FillFood();
            m_hand.Tap(*icon);
            m_driver.Until([&] { return building.m_vQueue.empty(); }, 600);
        }
    }

    Driver m_driver;
    BattleHand m_hand{m_driver};
};

TEST_P(BasePictures, BuildingsUpgradeHeroesAndProductionFindEveryPicture) {
    const auto [area, mini] = GetParam();
    m_driver.OpenBattle(area, mini);
    ASSERT_TRUE(m_driver.UntilView(ViewID::Battle));
    ASSERT_TRUE(PlayThroughScript(m_driver));

    const CXBuilding* barracks = Build(Building::Barracks);
    const CXBuilding* factory = Build(Building::Factory);
    ASSERT_TRUE(barracks && factory);
    EXPECT_TRUE(Build(Building::SupplyDepot));

    ProduceAll(*barracks, false);
    ProduceAll(*factory, false);
    ASSERT_FALSE(Hud().IsGameStageEnd()) << "the army won before the heroes were called";
    ASSERT_TRUE(Select(*OwnBase()));
    FillFood();
    m_hand.Tap(HudLayout::UpgradeButton);
    ASSERT_TRUE(m_driver.Until([] { return IsSuperBase(OwnBase()); }));
    ProduceAll(*OwnBase(), true);
    // Then the fight goes on to its end, through the fall of a base, to the result.
    EXPECT_TRUE(m_driver.Until([] { return Game().IsNext(); }, 10'000));
    m_driver.Step(100);

    EXPECT_TRUE(EveryPictureFound());
}

INSTANTIATE_TEST_SUITE_P(DayAndNight, BasePictures, testing::Values(Stage{1, 3}, Stage{1, 5}), [](const auto& info) {
    return "Area" + std::to_string(info.param.area) + "Stage" + std::to_string(info.param.mini);
});

}  // namespace
