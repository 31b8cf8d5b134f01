// The depth projection that gives the battlefield and the maps their perspective, and rotation about a local centre.
#pragma once

#include <cmath>

#include "frame/render/render_desc.h"

// A point at this depth is drawn where it stands.
constexpr float c_fScreenDepth = 600;

// An angle's sine and cosine, worked out once for all the points that turn by it.
struct Turn {
    float sin = 0, cos = 1;

    static Turn FromRadians(float angle) { return angle == 0 ? Turn{} : Turn{std::sin(angle), std::cos(angle)}; }
    static Turn FromDegrees(float angle) { return FromRadians(ToRadians(angle)); }

    void Apply(float& x, float& y, float centreX, float centreY) const {
        if (sin == 0 && cos == 1) return;
        const float dx = x - centreX;
        const float dy = y - centreY;
        x = centreX + dx * cos - dy * sin;
        y = centreY + dx * sin + dy * cos;
    }
};

class CXGeometry {
public:
    static void Initialize();
    static void SetProj(float x, float y, float z);

    static float PROJ_X(float x, float z) { return Project(x, PROJ_AXIS_X, z); }
    static float PROJ_Y(float y, float z) { return Project(y, PROJ_AXIS_Y, z); }
    static PVRTVec2 Project(PVRTVec3 point) { return {PROJ_X(point.x, point.z), PROJ_Y(point.y, point.z)}; }
    static void Project(XQuad& quad, float z);
    static float UNPROJ_X(float x, float z) { return Unproject(x, PROJ_AXIS_X, z); }
    static float UNPROJ_Y(float y, float z) { return Unproject(y, PROJ_AXIS_Y, z); }

    // These angles are in radians.
    static float MulSinf(float v, float angle) { return v * std::sin(angle); }
    static float MulCosf(float v, float angle) { return v * std::cos(angle); }
    static void SetRotationAxis(float x, float y, float z);
    static void OnRotationf(float& x, float& y, float& z, float ax, float ay, float az);

    // About the vertical axis first, then the x axis, then the z axis.
    static void Rotate(PVRTVec3& point, PVRTVec3 centre, Turn aboutX, Turn aboutY, Turn aboutZ) {
        aboutY.Apply(point.x, point.z, centre.x, centre.z);
        aboutX.Apply(point.z, point.y, centre.z, centre.y);
        aboutZ.Apply(point.x, point.y, centre.x, centre.y);
    }

    static inline float PROJ_AXIS_X = 240;
    static inline float PROJ_AXIS_Y = 0;
    static inline float PROJ_AXIS_Z = c_fScreenDepth;
    static inline float m_fLocalRotate_AxisX = 0;
    static inline float m_fLocalRotate_AxisY = 0;
    static inline float m_fLocalRotate_AxisZ = c_fScreenDepth;

private:
    static float Project(float value, float centre, float z) {
        if (z == PROJ_AXIS_Z) return value;
        return centre + ((value - centre) * PROJ_AXIS_Z) / (z <= 0 ? 1 : z);
    }
    static float Unproject(float value, float centre, float z) {
        return PROJ_AXIS_Z == 0 ? 0 : (value - centre) * z / PROJ_AXIS_Z + centre;
    }
};
