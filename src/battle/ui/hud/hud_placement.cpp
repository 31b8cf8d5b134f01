// Placing new buildings through their ghosts, and selecting buildings by tapping them.
#include "battle/names/create_ids.h"
#include "battle/objects/building/building.h"
#include "battle/objects/effect/effect.h"
#include "battle/objects/scenery/camera.h"
#include "battle/objects/scenery/terrain.h"
#include "battle/objects/spawn.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/hud/hud_field.h"
#include "battle/ui/loadout/catalogue.h"
#include "frame/audio/music.h"
#include "frame/geometry/collision.h"
#include "frame/render/projection.h"
#include "frame/render/render_mode.h"

namespace {

// A press becomes a tap only if it is released before this count runs out, without a drag beyond
// the first limit. The second limit is compared with the sideways distance between press and
// release.
constexpr int c_iTapFrames = 20;
constexpr float c_fTapDragLimit = 50;
constexpr float c_fTapReleaseLimit = 180;
constexpr float c_fBaseTapWidth = 200;

// A ring lies just behind what stands in it.
constexpr PVRTVec3 c_vBehind = {0, 0, 0.1f};

template <class Visit>
void ForEachOwnPlot(Visit visit) {
    for (CXObj* object : CXObjManager::Objects(Group::Terrain)) {
        if (object->m_iCreateID == Ground::OwnPlot) visit(static_cast<CXTerrain&>(*object));
    }
}

// Nothing is built in the path of the Colossus. -1 when no column is left.
int GetLastSafeColumn() {
    // Without the boss the last column is 6, so nothing is ruled out. With the Colossus at x =
    // 204, (204 + 436) / 128 - 4 gives column 1, and plots in columns 0 and 1 stay usable. A
    // result of 0 or less becomes -1, which rules out column 0 too.
    const CXObj* colossus = FindColossus();
    if (!colossus) return c_iPlotColumns - 1;
    const int column = static_cast<int>((colossus->m_vPos.x + 436) / c_fPlotWidth - 4);
    return column > 0 ? column : -1;
}

// The ghost remembers its plot. The ring is tied to the ghost through its life link, because
// closing the placement sends destroy to ghosts alone.
void RaiseGhost(int createID, CXTerrain& plot, PVRTVec3 site) {
    auto* ghost = Spawn<CXBuilding>(createID, site);
    ghost->m_pPlot = &plot;
    auto* ring = Spawn<CXFx>(Fx::PlotSelection, site + c_vBehind);
    ring->m_pLifeLink = ghost;
    if (createID == Ghost::SupplyDepot) ring->m_vScale = {0.75f, 0.75f, 1};
}

// Each building of the player adds one, finished or not, except the base. Ghosts have their own
// unit class and do not count.
int CountBuildingsOnPlots() {
    const CXObj* base = CXGameManager::Get().GetBase(Side::Player);
    int count = 0;
    for (const CXModel* model : CXObjManager::Models(Group::Player)) {
        count += model->m_iUnitClass == UnitClass::Building && model != base;
    }
    return count;
}

// Clearing the pointer matters: Select adds a marker only where this is null.
void RemoveMarker(CXBuilding& building) {
    if (building.m_pSelectionMarker) building.m_pSelectionMarker->SendDestroy();
    building.m_pSelectionMarker = nullptr;
}

void AddMarker(CXBuilding& building) {
    CXObj* marker = Spawn(Fx::Selection, building.GroundPoint() + c_vBehind);
    if (building.m_iCreateID == Building::Base) marker->m_vScale = {1.1f, 1.1f, 1};
    if (building.m_iCreateID == Building::SupplyDepot) marker->m_vScale = {0.7f, 0.7f, 1};
    building.m_pSelectionMarker = marker;
}

// Ghosts are searched as well as buildings, since tapping a ghost is how a building gets placed.
// The touch is widened to a 5 by 5 square around the point, and the first hit in list order wins.
// Models already being deleted are passed over.
CXBuilding* FindBuildingAt(PVRTVec2 point) {
    for (CXModel* model : CXObjManager::Models(Group::Player)) {
        if (model->m_iUnitClass != UnitClass::Building && model->m_iUnitClass != UnitClass::Ghost) continue;
        if (model->IsDelete()) continue;
        if (CXCollision::IsRect2D(GetTapBox(*model), {point.x - 2.5f, point.y - 2.5f, 5, 5})) {
            // Stops the camera's key-driven glide when a building is hit, so that the view does
            // not carry it away from the finger.
            if (CXCamera* camera = CXRenderMode::Get().m_pCamera) camera->m_vKeyVelocity = {};
            return static_cast<CXBuilding*>(model);
        }
    }
    return nullptr;
}

}  // namespace

// The box is in screen units. Two opposite corners are projected from the world, the upper left at
// the body's height and the lower right 20 below the render position, and their difference gives
// the size.
PVRTVec4 GetTapBox(const CXObj& building) {
    const float width = building.m_iCreateID == Building::Base ? c_fBaseTapWidth : building.m_body.width;
    const PVRTVec2 topLeft =
        CXGeometry::Project(building.m_vRenderPos - PVRTVec3{width / 2, building.m_body.height, 0});
    const PVRTVec2 size = CXGeometry::Project(building.m_vRenderPos + PVRTVec3{width / 2, 20, 0}) - topLeft;
    return {topLeft.x, topLeft.y, size.x, size.y};
}

// Runs on every pass of OnButtonEquipList, so it must bear repeating. The reservation does that: a
// plot that has raised its ghost is skipped until OnCloseBlendBuildings frees it. Nothing happens
// while a building is selected or no kind is chosen.
void CXRenderUIinGame::OnCreateEquipBuildings() {
    if (m_pSelectBuilding || m_iBlendKind == 0) return;

    // Ghosts and catalogue numbers are taken to run in the same order, so the offset from the
    // barracks carries over: the catalogue's barracks + 2 becomes the ghost barracks + 2.
    const int ghostID = Ghost::Barracks + m_iBlendKind - Catalogue::Barracks;
    const int lastColumn = GetLastSafeColumn();
    int openPlots = 0;
    ForEachOwnPlot([&](CXTerrain& plot) {
        // Counted before the early returns, so that plots already reserved or occupied still enter
        // the comparison with the buildings below.
        openPlots += plot.m_bOpen;
        if (!plot.m_bOpen || plot.m_pOccupant || plot.m_bReserved) return;
        // Reserved before the column test, so a plot in the boss's path is not looked at again
        // during this placement even though it gets no ghost.
        plot.m_bReserved = true;
        if (plot.m_iPlotNumber % (c_iPlotColumns - m_iBuildRange) > lastColumn) return;
        const PVRTVec3 site = GetBuildingSite(Side::Player, plot.m_iPlotNumber, m_iBuildRange);
        RaiseGhost(ghostID, plot, site);
        // With several free plots the camera ends at the last one visited.
        MoveCameraTo(site.x);
    });

    // Without the test for zero, a field with no open plot and no building would count as full.
    m_bBuildSpotFull = openPlots > 0 && openPlots == CountBuildingsOnPlots();
    if (m_bBuildSpotFull) SetBuildMessage(BuildMessage::NoFreePlot);
}

// Ends a placement: the kind is cleared first, so OnCreateEquipBuildings raises no new ghosts.
// Occupied plots keep their reservation.
void CXRenderUIinGame::OnCloseBlendBuildings() {
    m_iBlendKind = 0;
    ForEachOwnPlot([](CXTerrain& plot) {
        if (!plot.m_pOccupant) plot.m_bReserved = false;
    });
    for (CXModel* model : CXObjManager::Models(Group::Player)) {
        if (model->m_iUnitClass == UnitClass::Ghost) model->SendDestroy();
    }
}

bool CXRenderUIinGame::IsOnBlendBuilding() {
    return std::ranges::any_of(CXObjManager::Models(Group::Player),
                               [](const CXModel* model) { return model->m_iUnitClass == UnitClass::Ghost; });
}

// Follows one press from start to end. It is dropped when it drags too far or lasts too long, and
// becomes a tap when the release finds the same building. While a press is held, a further touch
// does not replace it.
void CXRenderUIinGame::MoveProjectionFieldOfView() {
    if (CXRenderMode::Get().GetPlayer()) return;
    const CXSystemDevice& device = CXSystemDevice::Get();

    if (const XTouchControl* press = device.FindTouch(Touch::Began); press && !m_pTapObject) {
        m_pTapObject = FindBuildingAt(press->position);
        m_vTapPos = press->position;
        m_iTapFrames = 1;
    }
    if (!m_pTapObject) return;

    const XTouchControl* drag = device.FindTouch(Touch::Moved);
    if (drag && (drag->position - m_vTapPos).Length() > c_fTapDragLimit) {
        m_pTapObject = nullptr;
    } else if (const XTouchControl* release = device.FindTouch(Touch::Ended)) {
        // The press is forgotten before OnTap runs, so the next one starts fresh whatever the tap
        // does to the building.
        CXBuilding* pressed = m_pTapObject;
        m_pTapObject = nullptr;
        const bool nearby = std::abs(release->position.x - m_vTapPos.x) <= c_fTapReleaseLimit;
        if (nearby && FindBuildingAt(release->position) == pressed) OnTap(*pressed);
    } else if (++m_iTapFrames > c_iTapFrames) {
        m_pTapObject = nullptr;
    }
}

void CXRenderUIinGame::OnTap(CXBuilding& tapped) {
    // The launch button stands over the field.
    if (m_iSkillRange > 0) return;
    if (tapped.m_iUnitClass == UnitClass::Ghost) return PlaceBuilding(tapped);
    // A depot with a waiting crate hands it over instead of being selected.
    if (CXEquipIcon* crate = FindWaitingCrate(tapped)) return tapped.OnDestroySupply(crate);
    Select(tapped);
}

// Closes a running placement, then leaves a marker on this building alone. Selecting the same
// building again keeps its marker, so no second one is spawned.
void CXRenderUIinGame::Select(CXBuilding& building) {
    OnCloseBlendBuildings();
    for (CXModel* model : CXObjManager::Models(Group::Player)) {
        if (model->m_iUnitClass == UnitClass::Building && model != &building) {
            RemoveMarker(static_cast<CXBuilding&>(*model));
        }
    }
    if (!building.m_pSelectionMarker) AddMarker(building);
    m_pSelectBuilding = &building;
}

// The marker goes first, because it is reached through the selection. This also ends a placement
// when nothing was selected.
void CXRenderUIinGame::Deselect() {
    if (m_pSelectBuilding) RemoveMarker(*m_pSelectBuilding);
    m_pSelectBuilding = nullptr;
    OnCloseBlendBuildings();
}

// Payment comes first: if the food falls short, the ghosts stay up and another tap can try again.
// The new building is selected at once, and that selection clears away the ghosts, the tapped one
// included.
void CXRenderUIinGame::PlaceBuilding(const CXBuilding& ghost) {
    if (!PayFood(GetBuildingPrice(ghost.m_iCreateID))) return;
    CXMusic::SetWave("cursor08");
    Select(*Spawn<CXBuilding>(Building::Barracks + ghost.m_iCreateID - Ghost::Barracks, ghost.m_vPos));
}
