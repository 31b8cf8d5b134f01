/*
 * Decides which tutorial a screen plays and records the ones that are done. Battle tutorials
 * depend only on the stage being fought, whereas menu tutorials also depend on the slot's
 * progress, its record and what it owns. ChooseTutorial reads both files first, and the lookups
 * and marks then work on the current slot in memory.
 */
#include "battle/ui/tutorial/tutorial_progress.h"

#include "battle/ui/loadout/catalogue.h"
#include "frame/app/game_state.h"
#include "frame/save/save_files.h"

namespace {

struct BattleTutorial {
    int area;
    int mini;
    Tutorial tutorial;
};

// These play every time their stage is fought.
constexpr BattleTutorial c_battleTutorials[] = {
    {0, 0, Tutorial::FirstBattle}, {0, 5, Tutorial::SceneFerrondo}, {1, 1, Tutorial::SceneKorvath},
    {1, 2, Tutorial::BaseUpgrade}, {5, 4, Tutorial::SceneBoss},     {5, 9, Tutorial::SceneBoss},
};

struct MenuTutorial {
    ViewID view;
    int area;  // The furthest stage that the slot has reached.
    int mini;
    Tutorial tutorial;
    int item = 0;  // What it introduces; there is no need once that is owned.
};

// A lead-in on the mini map and its lesson in the shop share a stage, so both are due at the same
// progress, each in its own view.
constexpr MenuTutorial c_menuTutorials[] = {
    {ViewID::MapMini, 0, 1, Tutorial::VisitUnitShop},
    {ViewID::MapMini, 1, 0, Tutorial::VisitMechanicShop, Catalogue::Cowboy},
    {ViewID::Shop, 0, 1, Tutorial::FirstUnit, Catalogue::Gunman},
    {ViewID::Shop, 0, 5, Tutorial::FirstSkill, Catalogue::Helicopter},
    {ViewID::Shop, 1, 0, Tutorial::FirstMechanic, Catalogue::Cowboy},
};

// The two heroes' scenes follow the ten tutorials in the record.
std::int32_t& GetDoneWord(Tutorial tutorial) {
    // The numbers jump from 9 to 12, so the scenes move down by two: 12 uses word 10 and 13 uses
    // word 11.
    const int number = static_cast<int>(tutorial);
    return CXFileTutorialSystems::CurSlot().done.at(tutorial >= Tutorial::SceneFerrondo ? number - 2 : number);
}

bool IsDue(const MenuTutorial& row) {
    const TSaveStage& slot = CXFileStageSystems::CurSlot();
    // The progress must match exactly. The row for area 1, mini 0 is no longer due once the slot
    // has reached mini 1, even if its tutorial was never done.
    return slot.highestArea == row.area && slot.highestStage[row.area] == row.mini && !IsTutorialDone(row.tutorial) &&
           !slot.IsOwned(row.item);
}

}  // namespace

std::optional<Tutorial> ChooseTutorial(ViewID view) {
    if (CXGameMode::HasEndlessWaves()) return std::nullopt;
    CXFileStageSystems::Read();
    CXFileTutorialSystems::Read();

    for (const BattleTutorial& row : c_battleTutorials) {
        if (view == ViewID::Battle && CSStageSystem::IsStage(row.area, row.mini)) return row.tutorial;
    }
    for (const MenuTutorial& row : c_menuTutorials) {
        if (view == row.view && IsDue(row)) return row.tutorial;
    }
    return std::nullopt;
}

bool IsTutorialDone(Tutorial tutorial) {
    return GetDoneWord(tutorial) != 0;
}

void MarkTutorialDone(Tutorial tutorial) {
    // A scene that is played again returns here, so the file is not saved a second time.
    if (IsTutorialDone(tutorial)) return;
    GetDoneWord(tutorial) = 1;
    CXFileTutorialSystems::OnSave();
}
