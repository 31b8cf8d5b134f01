/*
 * Keeps track of which field plots are open and occupied, and draws the ground quads. On each tick
 * a plot looks for a building standing on it, links the two to each other, and lets a finished
 * building open the neighbouring plots. Opening thus spreads outward from the first plot of a row,
 * which opens by itself.
 */
#include "battle/objects/scenery/terrain.h"

#include "battle/names/create_ids.h"
#include "battle/names/groups.h"
#include "battle/objects/building/building.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/hud/hud.h"
#include "frame/geometry/collision.h"

namespace {

constexpr int c_iFullRowLength = 7;

CXBuilding* FindBuildingOn(const CXTerrain& plot) {
    // The position is the far left corner of the plot, so the centre lies half a width to the
    // right and half the radius nearer.
    const PVRTVec3 centre = plot.m_vPos + PVRTVec3{plot.m_body.width / 2, 0, -plot.m_body.radius / 2};
    for (CXModel* model : CXObjManager::Models(plot.m_iCreateID == Ground::OwnPlot ? Group::Player : Group::Enemy)) {
        if (model->m_iUnitClass != UnitClass::Building || model->IsDelete()) continue;
        if (!CXCollision::IsLength3D(model->m_vPos, centre, (plot.m_body.radius + model->m_body.radius) / 2)) continue;
        if (auto* building = dynamic_cast<CXBuilding*>(model)) return building;
    }
    return nullptr;
}

}  // namespace

void CXTerrain::OnTransform() {
    if (m_iCreateID == Ground::OwnPlot) m_sourceRect = m_pictureRects[CXRenderUIinGame::Get().m_bBuildSpotFull];
    if (m_iCreateID == Ground::OwnPlot || m_iCreateID == Ground::EnemyPlot) OnField();
}

void CXTerrain::OnRendering() {
    if (!m_bOpen || m_iCreateID == Ground::EnemyPlot) return;
    if (m_iCreateID != Ground::OwnPlot || CXRenderUIinGame::Get().m_iBlendKind != 0) OnDraw();
}

bool CXTerrain::IsFirstOfRow() const {
    // Rows shrink as the build range grows: at range 2 they hold 5 plots, so 0, 5 and 10 begin a
    // row. A range of 7 would make the divisor 0.
    return m_iPlotNumber % (c_iFullRowLength - CXRenderUIinGame::Get().m_iBuildRange) == 0;
}

bool CXTerrain::IsNeighbour(const CXTerrain& other) const {
    if (other.m_iCreateID != m_iCreateID) return false;
    // The next number counts even across the end of a row. With rows of 5, plot 4 may open plot 5,
    // which changes nothing because the first of a row is open anyway; plot 5 does not reach back
    // to 4.
    return other.m_iPlotNumber == m_iPlotNumber + 1 || (other.m_iPlotNumber == m_iPlotNumber - 1 && !IsFirstOfRow());
}

void CXTerrain::OnField() {
    if (IsFirstOfRow()) m_bOpen = true;

    CXBuilding* building = FindBuildingOn(*this);
    if (!building) return;

    m_pOccupant = building;
    m_bOpen = true;
    building->m_pPlot = this;
    if (m_pRuin) m_pRuin->SendDestroy();
    m_pRuin = nullptr;
    // A building still under construction opens its own plot but not those beside it.
    if (building->IsBuilt()) OpenNeighbours();
}

void CXTerrain::OpenNeighbours() {
    for (CXObj* object : CXObjManager::Objects(Group::Terrain)) {
        // The matching create ID is what justifies the static cast below, as this runs only for
        // plots.
        if (object->m_iCreateID != m_iCreateID) continue;
        auto& plot = static_cast<CXTerrain&>(*object);
        if (IsNeighbour(plot)) plot.m_bOpen = true;
    }
}

void CXTerrain::OnDraw() {
    const float width = m_body.width * m_vScale.x;
    const float depth = m_body.height * m_vScale.y;
    XPanelCorners corners = {{{0, 0, 0}, {0, 0, -depth}, {width, 0, -depth}, {width, 0, 0}}};
    if (m_bCornerMode) corners = m_vCorners;
    // Both swaps act on whichever corners were chosen, corner mode included, and can be combined.
    // They reorder the points and leave the picture rectangle alone.
    if (m_bMirrorQuad) corners = {corners[3], corners[2], corners[1], corners[0]};
    if (m_bFlip) corners = {corners[1], corners[0], corners[3], corners[2]};
    DrawPanel(*this, corners, m_sourceRect, 255);
}
