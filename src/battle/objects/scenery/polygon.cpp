/*
 * Ages and places four-cornered panels, with the create ID choosing the treatment. Each tick sets
 * the blend first, then the screen anchoring, then runs the inherited release step; an ID that
 * neither switch lists keeps its blend and position there.
 */
#include "battle/objects/scenery/polygon.h"

#include "battle/names/create_ids.h"
#include "frame/geometry/plane.h"
#include "frame/render/projection.h"
#include "frame/render/render_mode.h"

namespace {

constexpr int c_iFenceRiseTicks = 30;
constexpr int c_iMarkerFadeTick = 25;
constexpr int c_iMarkerLife = 40;

// Climbs from 225 to 254 over the first 30 ticks, then swings in a cycle of 60: 255 at tick 30,
// 105 at tick 60 and 255 again at tick 90.
int GetShimmerAlpha(int tick) {
    if (tick < c_iFenceRiseTicks) return 225 + tick;
    const int phase = (tick - c_iFenceRiseTicks) % 60;
    return phase < 30 ? 255 - 5 * phase : 105 + 5 * (phase - 30);
}

}  // namespace

void CXPolygon::OnTransform() {
    OnBlend();
    CheckProc();
    OnReleaseTick();
}

void CXPolygon::OnRendering() {
    OnDraw();
}

void CXPolygon::CheckProc() {
    // Recomputed from the render origin on every tick, so the range markers stay put on the screen
    // while the view scrolls.
    const float screenMiddle = CXRenderMode::Get().m_vOrigin.x + CXGeometry::PROJ_AXIS_X;
    switch (m_iCreateID) {
    case Polygon::RangeColumn:
    case Polygon::RangeAttack:
    case Polygon::RangeSupport: m_vPos.x = screenMiddle; break;
    case Polygon::RangeAttackStrip:
    case Polygon::RangeSupportStrip: m_vPos.x = screenMiddle + m_fScreenOffsetX; break;
    }
}

bool CXPolygon::IsCrossedBy(PVRTVec3 from, PVRTVec3 to) const {
    _tagXPlane plane;
    // Three corners fix the plane, so they must not lie on one line; the fourth plays no part.
    CXPlane::Plane_Make(&plane, m_vPos + m_vCorners[0], m_vPos + m_vCorners[1], m_vPos + m_vCorners[2]);
    PVRTVec3 crossing;
    return CXPlane::Plane_Intersect(plane, from, to, crossing);
}

void CXPolygon::OnBlend() {
    switch (m_iCreateID) {
    case Skill::Fence1:
        m_desc.blendOverride = m_iTick < c_iFenceRiseTicks ? Blend::Opacity(m_iTick / 2) : Blend::Normal;
        break;
    case Skill::Fence2:
    case Skill::Fence3:
        m_desc.blendOverride = Blend::Additive;
        m_desc.alpha = GetShimmerAlpha(m_iTick);
        break;
    case Polygon::RangeEnemy: {
        // Opacity climbs by one per tick to 14, is held there by the clamp, and falls from 14 at
        // tick 25 to 0 at tick 39, just before the marker is destroyed at tick 40.
        const int opacity = m_iTick < c_iMarkerFadeTick ? m_iTick : c_iMarkerLife - 1 - m_iTick;
        m_desc.blendOverride = Blend::Opacity(std::clamp(opacity, 0, 14));
        if (m_iTick >= c_iMarkerLife) SendDestroy();
        break;
    }
    }
}

void CXPolygon::OnDraw() {
    DrawPanel(*this, m_vCorners, m_pictureRect, m_desc.alpha);
}
