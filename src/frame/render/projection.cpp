/*
 * Sets the centres that the projection and the rotation share as static state, and applies them to
 * whole quads and single points.
 */
#include "frame/render/projection.h"

#include "frame/render/device_rendering.h"

void CXGeometry::Initialize() {
    SetRotationAxis(0, 0, c_fScreenDepth);
    // The vanishing point lies above the screen: at depth 1200, y = 200 is drawn at -40 + 240 *
    // 600 / 1200 = 80.
    SetProj(c_fScreenCentreX, -40, c_fScreenDepth);
}

void CXGeometry::SetProj(float x, float y, float z) {
    PROJ_AXIS_X = x;
    PROJ_AXIS_Y = y;
    PROJ_AXIS_Z = z;
}

// One depth serves all four corners; their own z is not read.
void CXGeometry::Project(XQuad& quad, float z) {
    for (tpoint& corner : quad) {
        corner.x = PROJ_X(corner.x, z);
        corner.y = PROJ_Y(corner.y, z);
    }
}

void CXGeometry::SetRotationAxis(float x, float y, float z) {
    m_fLocalRotate_AxisX = x;
    m_fLocalRotate_AxisY = y;
    m_fLocalRotate_AxisZ = z;
}

void CXGeometry::OnRotationf(float& x, float& y, float& z, float ax, float ay, float az) {
    PVRTVec3 point{x, y, z};
    Rotate(point, {m_fLocalRotate_AxisX, m_fLocalRotate_AxisY, m_fLocalRotate_AxisZ}, Turn::FromRadians(ax),
           Turn::FromRadians(ay), Turn::FromRadians(az));
    x = point.x;
    y = point.y;
    z = point.z;
}
