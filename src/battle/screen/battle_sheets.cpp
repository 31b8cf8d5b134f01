/*
 * Loads the battle's sprite sheets in numbered steps and answers which sheet a sprite id stands
 * for. LoadBattleSheets runs one entry of a step list per call, so a caller counting up from 0
 * loads everything bit by bit until it gets false. Most steps pass a fixed table to the sprite
 * store; the landscape, the scenery and the fighters work out names or tables from the stage, the
 * scene variant or the side. Those values are read when the step runs, so the stage and the view
 * manager must be set up before loading begins. GetBattleSheetName searches the same tables, which
 * keeps the two in agreement.
 */
#include "battle/screen/battle_sheets.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "battle/names/sprite_ids.h"
#include "battle/screen/view_battle_manager.h"
#include "battle/ui/loadout/loadout_panel.h"
#include "battle/ui/panels/pop_up.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/game_state.h"
#include "frame/sprite/sprite_store.h"
#include "frame/sprite/texture_loader.h"

namespace {

// clang-format off
constexpr SheetEntry c_waterSheets[] = {
    {Sprite::Reflection, "fx_water_building"},
    {Sprite::Splash, "fx_water_unit"},
    {Sprite::Ripple, "fx_terrain_wave"},
};

constexpr SheetEntry c_skillSheets[] = {
    {Sprite::SkillRange, "fx_ui_skillrange", true},  // the range markers cut their own rectangles
    {Sprite::EnemySkillRange, "fx_ui_eskillrange", true},
    {Sprite::Nuclear, "fx_nuclear_bomb"},
    {Sprite::ElectricFence, "fx_ui_fence"},
    {Sprite::Mine, "fx_ui_mine"},
    {Sprite::Helicopter, "fx_ui_skyfire02"},
    {Sprite::SkillAuras, "fx_ui_skillicon"},
    {Sprite::Ufo, "fx_ufo_attack"},
    {Sprite::HeroAura, "fx_aura01"},
    {Sprite::Grave, "object_grave"},
    {Sprite::Ambulance, "object_car_amb"},
};

constexpr SheetEntry c_carSheets[] = {
    {Sprite::RedCar, "object_car_red"},
    {Sprite::RedWreck, "object_car_red2"},
    {Sprite::RedCarNight, "object_car_red_night"},
    {Sprite::RedWreckNight, "object_car_red_night2"},
    {Sprite::BlackCar, "object_car_black"},
    {Sprite::BlackWreck, "object_car_black2"},
    {Sprite::BlackCarNight, "object_car_black_night"},
    {Sprite::BlackWreckNight, "object_car_black_night2"},
    {Sprite::WhiteCar, "object_car_white"},
    {Sprite::WhiteWreck, "object_car_white2"},
    {Sprite::WhiteCarNight, "object_car_white_night"},
    {Sprite::WhiteWreckNight, "object_car_white_night2"},
};

constexpr SheetEntry c_streetSheets[] = {
    {Sprite::Lamp, "object_light"},
    {Sprite::Fence, "object_fence"},
};

// Rock, Tree and Fence also stand in other area tables. An id that is repeated must keep the same
// name in each of them, because GetBattleSheetName returns the first match without asking which
// area is being fought.
constexpr SheetEntry c_woodSheets[] = {
    {Sprite::Bush, "object_glue"},
    {Sprite::Rock, "object_rock"},
    {Sprite::Tree, "object_tree"},
    {Sprite::Fence, "object_fence"},
};

constexpr SheetEntry c_yardSheets[] = {
    {Sprite::Crates, "object_box"},
    {Sprite::CratesNight, "object_box_night"},
    {Sprite::Rock, "object_rock"},
    {Sprite::Tree, "object_tree"},
    {Sprite::Fence, "object_fence"},
};

constexpr SheetEntry c_cutInSheets[] = {
    {Sprite::CutKorvath, "ui_cut_korvath"},
    {Sprite::CutValorin, "ui_cut_valorin"},
    {Sprite::CutFerrondo, "ui_cut_ferrondo"},
    {Sprite::CutGrumhold, "ui_cut_grumhold"},
};

constexpr SheetEntry c_faceSheets[] = {
    {Sprite::HeroFaces, "icon_face_heroes"},
    {Sprite::UnitFaces, "icon_face_units"},
    {Sprite::MechFaces, "icon_face_mechas"},
    {Sprite::SkillFaces, "icon_face_skills"},
};

constexpr SheetEntry c_heroSheets[] = {
    {Sprite::PopUp, "popup_layer"},
    {Sprite::HeroKorvath, "hero_korvath"},
    {Sprite::HeroThrelmane, "hero_threlmane"},
    {Sprite::MechaCycle, "mecha_kor_cycle"},
    {Sprite::MechaCrawler, "mecha_kor_crawler"},
    {Sprite::MechaWing, "mecha_kor_wing"},
};

constexpr SheetEntry c_shotSheets[] = {
    {Sprite::Boomerang, "shoot_001"},
    {Sprite::EnergyBall, "shoot_002"},
    {Sprite::Bombs, "shoot_bomb"},
    {Sprite::Bullets, "shoot_bullet"},
    {Sprite::EnemyBullets, "shoot_enemybullet"},
    {Sprite::Acid, "shoot_enemybeaker"},
};

constexpr SheetEntry c_largeShotSheets[] = {
    {Sprite::Meteor, "shoot_meteor"},
    {Sprite::Tsunami, "shoot_wave"},
    {Sprite::Beams, "enemyshoot_001"},
};

constexpr SheetEntry c_buildingSheets[] = {
    {Sprite::Base, "building_command"},
    {Sprite::Barracks, "building_land"},
    {Sprite::Factory, "building_air"},
    {Sprite::SupplyDepot, "building_supply"},
};

constexpr SheetEntry c_enemyBuildingSheets[] = {
    {Sprite::EnemyBase, "ebuilding_command"},
    {Sprite::EnemyBarracks, "ebuilding_land"},
    {Sprite::EnemyFactory, "ebuilding_air"},
    {Sprite::EnemySupplyDepot, "ebuilding_supply"},
};

constexpr SheetEntry c_markSheets[] = {
    {Sprite::Shadows, "shadow_01"},
    {Sprite::Selection, "select_01"},
    {Sprite::BuildingDone, "build_up"},
    {Sprite::Marionette, "fx_marionet"},
    {Sprite::Ice, "fx_ice_01"},
    {Sprite::BombCountdown, "fx_boom_number"},
    {Sprite::AttackWords, "fx_word_attack"},
    {Sprite::CriticalWords, "fx_word_critical"},
};

constexpr SheetEntry c_worksiteSheets[] = {
    {Sprite::Workers, "fx_create_building"},
    {Sprite::Ruin, "fx_destroy_building"},
    {Sprite::Electric, "fx_electric"},
    {Sprite::Fog, "fx_fog_01"},
};

constexpr SheetEntry c_hudSheets[] = {
    {Sprite::GameUI, "game_ui"},
    {Sprite::Skills, "game_skill"},
    {Sprite::SkillShoot, "game_skill_shoot"},
    {Sprite::EventAlert, "game_event_alert"},
    {Sprite::Notice, "game_notice"},
    {Sprite::Plots, "blend_terrain"},
    {Sprite::Flashes, "fx_attack01"},
    {Sprite::Debris, "fx_attack02"},
};

constexpr SheetEntry c_hitSheets[] = {
    {Sprite::Spark1, "fx_hit01"},
    {Sprite::Spark2, "fx_hit02"},
    {Sprite::Spark3, "fx_hit03"},
    {Sprite::Stain1, "fx_hitfloor01"},
    {Sprite::Stain2, "fx_hitfloor02"},
    {Sprite::Stain3, "fx_hitfloor03"},
    {Sprite::Chip1, "fx_hitboom01"},
};

constexpr SheetEntry c_fireSheets[] = {
    {Sprite::Explosion, "fx_explosion"},
    {Sprite::TargetMark, "target_triangle"},
    {Sprite::Fire, "fx_fire_burn"},
    {Sprite::BuildingSmoke, "fx_fire_smoke"},
    {Sprite::FightMarker, "fx_fight_rect"},
};

constexpr SheetEntry c_panelSheets[] = {
    {Sprite::PauseBackground, "pause_backgnd", true},  // drawn whole, across the screen
    {Sprite::PauseWindow, "pause_wnd"},
    {Sprite::GameStart, "game_start"},
};
// clang-format on

void Load(std::span<const SheetEntry> sheets) {
    CVxSprite::Get().LoadSheets(sheets);
}

// The entry only borrows the characters of name, so it is valid for the length of this call and no
// longer.
void Load(int id, const std::string& name) {
    const SheetEntry sheet = {id, name.c_str()};
    // Wraps the single entry in a span of length one, so that it takes the same way into the store
    // as a whole table.
    Load({&sheet, 1});
}

// For a picture that is cut up by another's description file.
void Load(int id, const std::string& picture, const std::string& description) {
    // The picture and the description are named separately, so several pictures of the same layout
    // can share one set of rectangles.
    CVxSprite::Get().AppendSDF(id, CXTextureLoader::OnPNG(picture), description.c_str());
}

void LoadLandscape() {
    // Stages count from 0 in the code but from 1 in the sheet names, so stage index 2 gives the
    // prefix "03".
    const int area = CSStageSystem::m_iCurStage + 1;
    const int variant = CXViewBattleManager::Get().m_iSceneVariant;
    // The index is raised by one as well: stage index 0 with layer "skybox" and index 4 gives
    // "01_skybox_005".
    const auto name = [area](const char* layer, int index) {
        return fmt::format("{:02}_{}_{:03}", area, layer, index + 1);
    };

    // Each landscape has three parts. For the sky the variant moves both the id and the name: with
    // variant 3, part 1 goes to NearSky + 4. MakeSkyRow in battlefield.cpp adds the same variant
    // to its create IDs, so the two have to move together.
    for (int part = 0; part < 3; ++part) {
        Load(Sprite::NearSky + variant + part, name("skybox", variant + part));
        Load(Sprite::FarSky + variant + part, name("skyboxlayer", variant + part));
        // Terrain ids ignore the variant, so the ground tiles need not know it. Only the picture
        // changes, and it is cut by the description of the same part in the area's first set:
        // variant 3, part 1 in the first area pairs picture "01_terrain_005" with description
        // "01_terrain_002".
        Load(Sprite::Terrain + part, name("terrain", variant + part), name("terrain", part));
    }
}

// Must cover what MakeScenery can place in each area. Areas 0 and 2 use cars, lamps and fences,
// area 1 woods, area 3 the depot yard, and area 4 cars alone. Fence comes with the street, wood
// and yard tables, so a fence row in area 4 or 5 would need its sheet added here.
void LoadScenery() {
    const int area = CSStageSystem::m_iCurStage;
    const bool town = area == 0 || area == 2;
    if (area <= 1) Load(Sprite::TutorialSelect, "tutorial_select");
    if (town || area == 4) Load(c_carSheets);
    if (town) Load(c_streetSheets);
    if (area == 1) Load(c_woodSheets);
    if (area == 3) Load(c_yardSheets);
}

// A side's sheets are numbered by line and tier.
std::string FighterSheetName(const char* side, int index) {
    return fmt::format("{}_{:03}_{:02}", side, index / 3 + 1, index % 3 + 1);
}

// Both ends of the id range are included, and the ids must be consecutive, since the distance from
// firstID is what decides the name.
void LoadFighters(const char* side, int firstID, int lastID) {
    std::vector<std::string> names;
    // All names are built before any pointer to them is taken. A push_back can move the strings to
    // new memory, which would leave pointers from c_str() dangling.
    for (int i = 0; i <= lastID - firstID; ++i) names.push_back(FighterSheetName(side, i));

    std::vector<SheetEntry> sheets;
    // The ids are handed out in the order of the names, so the first name lands on firstID and the
    // last on lastID.
    for (int id = firstID; const std::string& name : names) sheets.push_back({id++, name.c_str()});
    Load(sheets);
}

void LoadSkills() {
    // The water sheets are needed only where the view manager says that the battlefield has water,
    // so other battles save the memory.
    if (CXViewBattleManager::Get().m_bWater) Load(c_waterSheets);
    Load(c_skillSheets);
}

void LoadHeroes() {
    Load(c_heroSheets);
    // The picture is "base_001", but its rectangles come from the description "base_002".
    Load(Sprite::SuperBase, "base_001", "base_002");
}

void LoadHits() {
    Load(c_hitSheets);
    // The second and third chip pictures are cut with the description of the first, so all three
    // must keep the same layout.
    Load(Sprite::Chip2, "fx_hitboom02", "fx_hitboom01");
    Load(Sprite::Chip3, "fx_hitboom03", "fx_hitboom01");
}

void LoadPanels() {
    Load(c_panelSheets);
    // One id stands for two pictures, chosen by game mode, so whoever draws StageClear need not
    // ask for the mode.
    Load(Sprite::StageClear, CXGameMode::Is(GameMode::Arena) ? "station_clear" : "stage_clear");
}

// The loading indicator has one frame for each.
constexpr void (*c_loadingSteps[])() = {
    [] { Load(Sprite::NextButton, "button_next"); },
    LoadLandscape,
    LoadSkills,
    LoadScenery,
    [] { Load(c_cutInSheets); },
    [] { LoadFighters("player", Sprite::FirstPlayer, Sprite::LastPlayer); },
    [] { LoadFighters("zombie", Sprite::FirstZombie, Sprite::LastZombie); },
    [] { Load(c_faceSheets); },
    LoadHeroes,
    [] { Load(c_shotSheets); },
    [] { Load(c_largeShotSheets); },
    [] { Load(c_buildingSheets); },
    [] { Load(c_enemyBuildingSheets); },
    [] { Load(c_markSheets); },
    [] { Load(c_worksiteSheets); },
    [] { Load(c_hudSheets); },
    LoadHits,
    [] { Load(c_fireSheets); },
    LoadPanels,
};

}  // namespace

bool LoadBattleSheets(int step) {
    // The list has 19 entries, so steps 0 to 18 load something and step 19 is the first to return
    // false. The step must not be negative, as only the upper end is checked.
    if (step >= std::ssize(c_loadingSteps)) return false;
    c_loadingSteps[step]();
    return true;
}

// Only passes ids on and loads nothing. The pictures come from the loading steps, for instance
// Notice from the HUD table and the four face sheets from c_faceSheets, so an id changed there has
// to be changed here too.
void HandOverBattleSheets() {
    CXRenderPopUp::Get().m_iRenderID = Sprite::PopUp;

    CXRenderUIScript& tutorial = CXRenderUIScript::Get();
    tutorial.SetRenderID(CXRenderUIScript::HighlightSheet, Sprite::TutorialSelect);
    tutorial.SetRenderID(CXRenderUIScript::WindowSheet, Sprite::Notice);
    tutorial.SetRenderID(CXRenderUIScript::SkipSheet, Sprite::NextButton);

    CXRenderUIEquip& loadout = CXRenderUIEquip::Get();
    loadout.SetRenderID(CXRenderUIEquip::HeroSheet, Sprite::HeroFaces);
    loadout.SetRenderID(CXRenderUIEquip::UnitSheet, Sprite::UnitFaces);
    loadout.SetRenderID(CXRenderUIEquip::MechanicSheet, Sprite::MechFaces);
    loadout.SetRenderID(CXRenderUIEquip::SkillSheet, Sprite::SkillFaces);
}

std::string GetBattleSheetName(int spriteID) {
    // Fighters have no table. Their names come from the function that LoadFighters uses, so
    // loading and lookup cannot drift apart.
    if (spriteID >= Sprite::FirstPlayer && spriteID <= Sprite::LastPlayer)
        return FighterSheetName("player", spriteID - Sprite::FirstPlayer);
    if (spriteID >= Sprite::FirstZombie && spriteID <= Sprite::LastZombie)
        return FighterSheetName("zombie", spriteID - Sprite::FirstZombie);

    using Table = std::span<const SheetEntry>;
    // A new table has to be listed here as well as in a loading step, or its ids will be loaded
    // but not found. Tables of different lengths fit into one array because each is viewed as a
    // span.
    const Table tables[] = {c_waterSheets,         c_skillSheets, c_carSheets,       c_streetSheets,
                            c_woodSheets,          c_yardSheets,  c_cutInSheets,     c_faceSheets,
                            c_heroSheets,          c_shotSheets,  c_largeShotSheets, c_buildingSheets,
                            c_enemyBuildingSheets, c_markSheets,  c_worksiteSheets,  c_hudSheets,
                            c_hitSheets,           c_fireSheets,  c_panelSheets};
    for (const Table table : tables) {
        // Compares by the id member alone and stops at the first hit.
        const auto found = std::ranges::find(table, spriteID, &SheetEntry::id);
        if (found != table.end()) return found->name;
    }
    return {};
}
