/*
 * Builds the battlefield for the current stage, with the player's side at low x and the enemy's at
 * high x. MakeTerrain lays the ground and both sides' plots; MakeSystems adds bases, depots,
 * camera, sky and scenery. The HUD's build range shifts plots, depots and bases inwards together,
 * so it must be settled before either runs. Within MakeSystems the player's base comes before the
 * camera, which starts from the base's final position.
 */
#include "battle/screen/battlefield.h"

#include "battle/data/stage_factor.h"
#include "battle/factory/create_obj.h"
#include "battle/names/create_ids.h"
#include "battle/objects/building/building.h"
#include "battle/objects/scenery/camera.h"
#include "battle/objects/scenery/terrain.h"
#include "battle/objects/spawn.h"
#include "battle/rules/game_manager.h"
#include "battle/screen/scenery.h"
#include "battle/screen/view_battle_manager.h"
#include "battle/ui/hud/hud.h"
#include "frame/app/game_state.h"
#include "frame/app/random.h"
#include "frame/render/render_mode.h"

namespace {

// The rows of tiles and plots are measured from this edge towards smaller z, so a larger z lies
// farther back.
constexpr float c_fFarEdge = 800;
constexpr float c_fBaseDepth = 416;
constexpr float c_fPlotWidth = 128;
constexpr int c_iColumnCount = 11;

constexpr std::array<XSheetRect, 4> c_sheetQuarters = {
    {{0, 0, 256, 256}, {256, 0, 256, 256}, {0, 256, 256, 256}, {256, 256, 256, 256}}};

// The first stages of the game, by mini stage.
constexpr int c_iStartingDepots[] = {1, 2, 1, 1};

int GetBuildRange() {
    return CXRenderUIinGame::Get().m_iBuildRange;
}

// The build range cuts this much off each end of the field.
float GetInset() {
    // A build range of 2 moves each base 2 * 128 = 256 inwards.
    return c_fPlotWidth * GetBuildRange();
}

float GetWidth(const CXObj& object) {
    return object.m_body.width * object.m_vScale.x;
}

float GetDepth(const CXObj& tile) {
    return tile.m_body.height * tile.m_vScale.y;
}

// Ground and sky each have a picture for the player's half, one for the middle and one for the enemy's half.
struct Strip {
    int home, middle, enemy;
    // The single column that shows the middle picture; lower columns belong to the player's half
    // and higher ones to the enemy's.
    int middleColumn;

    int KindAt(int column) const {
        if (column == middleColumn) return middle;
        return column < middleColumn ? home : enemy;
    }
};

void MakeGround() {
    // With 11 columns and the middle at 5, columns 0 to 4 are the player's and 6 to 10 the
    // enemy's.
    constexpr Strip ground = {Ground::HomeTile, Ground::MiddleTile, Ground::EnemyTile, 5};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < c_iColumnCount; ++column) {
            auto* tile = CXCreateObj::Set<CXTerrain>(ground.KindAt(column));
            // The tile is created first because its own size sets the spacing, so neighbours meet
            // without a gap whatever the tile's scale.
            tile->m_vPos = {column * GetWidth(*tile) - 500, c_fGroundY, c_fFarEdge - row * GetDepth(*tile)};
            tile->SetMotion(row);
            tile->m_sourceRect = c_sheetQuarters[row];
        }
    }
}

void MakePlots(int createID) {
    // A larger build range leaves fewer plots: range 0 uses columns 4 to 10, or 14 plots in two
    // rows, and range 2 uses columns 6 to 10, or 10 plots.
    const int firstColumn = GetBuildRange() + 4;
    int number = 0;
    for (const int row : {1, 4}) {
        for (int column = firstColumn; column < c_iColumnCount; ++column) {
            auto* plot = CXCreateObj::Set<CXTerrain>(createID);
            const float z = c_fFarEdge - row * GetDepth(*plot);
            if (createID == Ground::OwnPlot) {
                // The far row moves 55 nearer and the near row 55 farther, which draws the
                // player's two rows together.
                plot->m_vPos = {column * GetWidth(*plot) - 500, c_fGroundY - 2, z + (row == 1 ? -55 : 55)};
            } else {
                // Counts from the right, so the first column is the one nearest the enemy's base,
                // just as it is nearest the player's base on the other side.
                plot->m_vPos = {1932 - (column - 2) * GetWidth(*plot), c_fGroundY - 2, z};
            }
            plot->SetMotion(0);
            plot->m_pictureRects = c_sheetQuarters;
            // Only the column nearest the base starts open, one plot in each row.
            plot->m_bOpen = column == firstColumn;
            // Numbers run through the far row first and go on in the near row, starting from 0 for
            // each side.
            plot->m_iPlotNumber = number++;
        }
    }
}

void SetFullHP(CXObj& object, float hitPoints) {
    object.m_fHP = object.m_fMaxHP = hitPoints;
}

CXBuilding& MakeBase(int createID, float x) {
    auto* base = Spawn<CXBuilding>(createID, {x, c_fGroundY, c_fBaseDepth});
    base->SetMotion(BuildingMotion::Idle);
    base->m_eBuildState = BuildState::Idle;
    // The side is taken from the object's own group, so this works for both bases.
    CXGameManager::Get().SetBase(base->m_iGroup, base);
    return *base;
}

void Upgrade(CXBuilding& base) {
    base.m_eUpgrade = BaseUpgrade::Done;
    base.SetMotion(BuildingMotion::Upgraded);
}

// Early in the campaign a slightly enlarged Barracks or Factory stands in for the base.
void MakeStandIn(CXBuilding& base, BodySize body, float shift, float hitPoints) {
    base.m_vScale = {1.1f, 1.1f, 1};
    base.m_body = body;
    base.m_vPos.x += shift;
    SetFullHP(base, hitPoints);
}

// The order of the tests matters: area 0, mini 4 gives Barracks even with endless waves, while the
// other stages with endless waves give the full base. Otherwise area 0 has the full base only at
// mini 5, and area 1 a Factory for mini 0 and 1.
int GetPlayerBaseKind(int area, int mini) {
    if (area == 0 && mini == 4) return Building::Barracks;
    if (CXGameMode::HasEndlessWaves()) return Building::Base;
    if (area == 0 && mini != 5) return Building::Barracks;
    return area == 1 && mini <= 1 ? Building::Factory : Building::Base;
}

CXBuilding& MakePlayerBase(int area, int mini) {
    const int kind = GetPlayerBaseKind(area, mini);
    CXBuilding& base = MakeBase(kind, GetInset() - 172);
    if (kind != Building::Base) {
        // The shift moves the smaller building inwards: with build range 0 it stands at -172 + 50
        // = -122.
        MakeStandIn(base, {162, 81, 50}, 50, kind == Building::Barracks ? 400 : 500);
    } else if (area > 3 || (area == 3 && mini >= 3)) {
        Upgrade(base);
    }
    return base;
}

void MakeStartingDepots(int area, int mini) {
    if (area != 0 || mini >= std::ssize(c_iStartingDepots)) return;
    for (int i = 0; i < c_iStartingDepots[mini]; ++i) {
        // Depots are lined up in depth: the two of mini stage 1 stand at z 553 and 279.
        Spawn(Building::SupplyDepot, {GetInset() + 76, c_fGroundY, 553.0f - 274 * i})->m_fHP = 20;
    }
}

void MakeCamera(const CXObj& playerBase) {
    auto* camera = Spawn<CXCamera>(Ground::Camera, playerBase.m_vPos - PVRTVec3{500, 500, 500});
    camera->SetCamPos();
    CXRenderMode::Get().m_pCamera = camera;
    CXRenderMode::Get().m_pFocus = camera;
}

// The full enemy base first appears at mini 9 in area 0 and at mini 8 in area 1, and stands in all
// later areas.
int GetEnemyBaseKind(int area, int mini) {
    if (area == 0 && mini <= 8) return Building::EnemyBarracks;
    return area == 1 && mini <= 7 ? Building::EnemyFactory : Building::EnemyBase;
}

void MakeEnemyBase(int area, int mini) {
    constexpr BodySize standInBody = {135, 94.5f, 50};
    const XStageFactor& stage = GetStageFactor();
    CXBuilding& base = MakeBase(GetEnemyBaseKind(area, mini), 1988 - GetInset());
    base.SetMirrored(true);

    if (base.m_iCreateID == Building::EnemyBase) {
        SetFullHP(base, stage.strength * stage.factor);
        if (area >= 2) Upgrade(base);
    } else if (base.m_iCreateID == Building::EnemyFactory) {
        MakeStandIn(base, standInBody, -50, stage.factor * 300);
    } else if (mini > 0) {
        // With a stage factor of 2, mini 1 to 5 give 300 hit points and later ones 400.
        MakeStandIn(base, standInBody, -50, stage.factor * (mini <= 5 ? 150 : 200));
    } else {
        // The very first battle is meant to be short: its base is already two thirds down.
        MakeStandIn(base, standInBody, -50, 250);
        base.m_fHP = base.m_fMaxHP / 3;
    }
}

void MakeSkyRow(const Strip& strip, PVRTVec3 start, bool lowered) {
    for (int column = 0; column < 8; ++column) {
        // The scene variant is added to the create ID, so the create IDs of each sky kind must
        // follow one another in the order of the variants.
        CXObj* layer = CXCreateObj::Set(strip.KindAt(column) + CXViewBattleManager::Get().m_iSceneVariant);
        layer->m_vPos = start + PVRTVec3{column * GetWidth(*layer), 0, 0};
        if (lowered) layer->m_vScale = {1, 0.8f, 1};
    }
}

void MakeSky(int area, int mini) {
    // The last battle is fought indoors, before a low wall.
    const bool indoors = area == 5 && mini == 4;
    // Indoors the near row is squeezed to 0.8 of its height and the far row is left out.
    MakeSkyRow({Sky::NearHome, Sky::NearMiddle, Sky::NearEnemy, 4}, {-1000, c_fGroundY, c_fFarEdge}, indoors);
    if (!indoors) MakeSkyRow({Sky::FarHome, Sky::FarMiddle, Sky::FarEnemy, 4}, {-2400, 450, 2000}, false);
}

}  // namespace

void MakeTerrain() {
    MakeGround();
    MakePlots(Ground::OwnPlot);
    MakePlots(Ground::EnemyPlot);
}

void MakeSystems() {
    const int area = CSStageSystem::m_iCurStage;
    const int mini = CSStageSystem::m_iCurStageMini;

    const CXBuilding& playerBase = MakePlayerBase(area, mini);
    MakeStartingDepots(area, mini);
    MakeCamera(playerBase);
    if (CXGameMode::Is(GameMode::Story)) MakeEnemyBase(area, mini);
    MakeSky(area, mini);
    // The arena draws its mini stage at random; in MakeScenery that number decides only which
    // fence rows appear.
    MakeScenery(area, CXGameMode::Is(GameMode::Arena) ? Random(10) : mini, CXViewBattleManager::Get().IsNight());
}
