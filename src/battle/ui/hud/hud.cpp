/*
 * Steps the HUD once a frame, and also holds the building prices and the setup of the boss scenes.
 * OnTranslate moves the cooling times, then handles the buttons and the view, and lets the enemy
 * produce and build last. OnRender2D draws and counts its frames even while OnTranslate is held
 * back by a script or the end of the stage.
 */
#include "battle/ui/hud/hud.h"

#include "battle/data/balance_data.h"
#include "battle/names/create_ids.h"
#include "battle/objects/building/building.h"
#include "battle/objects/spawn.h"
#include "battle/rules/game_manager.h"
#include "battle/ui/hud/hud_field.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/game_state.h"
#include "frame/audio/music.h"

namespace {

void BringBoss(int createID, PVRTVec3 position) {
    CXMusic::SetWave("warning03");
    CXObj* boss = Spawn(createID, position);
    boss->SetMirrored(true);
    CXBalanceData::SetData(boss);
}

void RaiseEnemyTown() {
    constexpr int kinds[] = {Building::EnemyBarracks, Building::EnemyFactory, Building::EnemySupplyDepot};
    for (float z : {553.0f, 279.0f}) {
        // Each row repeats the three kinds twice, leftwards from x 1890, which makes four of each
        // kind in all. The step of 0.1 in z keeps two buildings of a row from sharing a depth.
        for (int i = 0; i < 6; ++i) Spawn(kinds[i % 3], {1890 - c_fPlotWidth * i, c_fGroundY, z + 0.1f * i});
    }
}

}  // namespace

int GetBuildingPrice(int createID) {
    switch (createID) {
    case Building::Barracks:
    case Building::EnemyBarracks:
    case Ghost::Barracks: return 80;
    case Building::Factory:
    case Building::EnemyFactory:
    case Ghost::Factory: return 120;
    case Building::SupplyDepot:
    case Building::EnemySupplyDepot:
    case Ghost::SupplyDepot: return 50;
    default: return 0;
    }
}

CXRenderUIinGame::CXRenderUIinGame() {
    SetEnableBuildRange();
}

void CXRenderUIinGame::OnTranslate() {
    // This comes before the return below, so the HUD is set up even when a script is active from
    // the first frame.
    if (!m_bInitialized) Initialize();
    if (IsGameStageEnd() || CXRenderUIScript::IsActive()) return;

    MoveHeroCoolingTime();
    MoveIconEquipSkillListCoolingTime();
    MoveEnableBuildOrder();
    OnButton();
    MoveProjectionFieldOfView();
    MoveMapMoveRect();
    SetMapMoveRect();
    OnCreateEquipEnemyUnits();
    OnCreateEquipEnemyBuildings();
    CheckProc();
}

void CXRenderUIinGame::OnButton() {
    OnButtonEquipCancel();
    OnButtonDestroyBuilding();
    OnButtonGetSupply();
    OnButtonLaunchSkill();
    OnButtonEquipList();
    OnButtonEquipSkillList();
    OnButtonEquipInBuildingCancel();
    OnButtonGotoSelectedBuilding();
    OnButtonBaseUpgrade();
}

void CXRenderUIinGame::OnRender2D() {
    DrawUI();
    ++m_iFrame;
}

bool CXRenderUIinGame::IsGameStageEnd() const {
    // The test is a range of create IDs, so any boss numbered between DrZero and Colossus ends the
    // stage as well.
    const bool lastStageBossFell = m_bBossDefeated && m_iBossKind >= Boss::DrZero && m_iBossKind <= Boss::Colossus;
    return lastStageBossFell || CXGameManager::Get().IsNext();
}

void CXRenderUIinGame::CreateBossScene() {
    // Without this reset, the fall of an earlier boss could make IsGameStageEnd report the new
    // scene as over at once.
    m_bBossDefeated = false;
    if (CXGameMode::m_iMode == GameMode::BossScene1) {
        BringBoss(Boss::ZeroTank, {1800, c_fGroundY, c_fMidFieldZ});
        RaiseEnemyTown();
    } else if (CXGameMode::m_iMode == GameMode::BossScene2) {
        BringBoss(Boss::Colossus, {2050, c_fGroundY, 396});
    }
}
