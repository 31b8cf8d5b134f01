/*
 * Works out where a plot lies in the world, answers short questions about buildings and the boss,
 * and moves the camera; it keeps no state between calls.
 */
#include "battle/ui/hud/hud_field.h"

#include "battle/names/create_ids.h"
#include "battle/objects/building/building.h"
#include "battle/objects/scenery/camera.h"
#include "battle/rules/game_manager.h"
#include "battle/ui/loadout/equip_icon.h"
#include "frame/app/game_state.h"
#include "frame/render/render_mode.h"

// The range takes columns off the row's inner end, so buildRange must stay below 7. For the
// player's plot 5 with range 3, a row has 4 columns, giving column 1 and row 1: x is 76 + 128 * 4
// = 588 and z is 553 - 274 + 0.1 = 279.1.
PVRTVec3 GetBuildingSite(int side, int plotNumber, int buildRange) {
    const int column = plotNumber % (c_iPlotColumns - buildRange);
    const int row = plotNumber / (c_iPlotColumns - buildRange);
    const float inward = c_fPlotWidth * (column + buildRange);
    // The slight slope in depth keeps the drawing order within a row steady.
    return {side == Side::Player ? 76 + inward : 1740 - inward, c_fGroundY, 553 - 274 * row + 0.1f * column};
}

bool IsQueueFull(const CXBuilding& building) {
    return building.m_vQueue.size() >= 5;
}

bool IsSuperBase(const CXObj* object) {
    return object && object->m_iCreateID == Building::Base &&
           static_cast<const CXBuilding*>(object)->m_eUpgrade == BaseUpgrade::Done;
}

// Only the front of the queue is looked at; a crate further back does not count.
CXEquipIcon* FindWaitingCrate(const CXBuilding& building) {
    if (building.m_iCreateID != Building::SupplyDepot || !building.m_pSupplyCrate) return nullptr;
    if (building.m_vQueue.empty() || !building.m_vQueue.front()->m_bCrate) return nullptr;
    return building.m_vQueue.front().get();
}

const CXObj* FindColossus() {
    if (CXGameMode::m_iMode != GameMode::BossScene2) return nullptr;
    const CXObj* boss = CXGameManager::Get().GetBoss(Side::Enemy);
    return boss && boss->m_iCreateID == Boss::Colossus ? boss : nullptr;
}

void MoveCameraTo(float x) {
    CXCamera* camera = CXRenderMode::Get().m_pCamera;
    if (!camera) return;
    // Only x changes, so height and depth stay as they were.
    camera->m_vPos.x = x;
    camera->SetCamPos();
}
