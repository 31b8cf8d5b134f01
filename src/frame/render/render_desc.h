// What callers tell the renderer: blend types, render descriptions and quads.
#pragma once

#include <array>

#include "frame/geometry/vectors.h"

struct _MyBitmap;
struct _tVXSPRITE;

// Surface blend types. As a blend override, Normal means that there is none.
namespace Blend {
constexpr int Normal = 0;
constexpr int Glow = 1;      // Added, weighted by the texture's alpha.
constexpr int Additive = 2;  // Added, scaled by the caller's alpha.
constexpr int Tinted = 3;    // Multiplied by the caller's colour and alpha.
constexpr int Clear = 4;     // From here each type is a fifteenth more opaque, up to Opaque.
constexpr int Opaque = 19;

constexpr int Opacity(int fifteenths) {
    return Clear + fifteenths;
}
}  // namespace Blend

// Rectangle types. From Blend::Clear on they are the opacities of Blend.
namespace Fill {
constexpr int Add = 0;  // Adds its colour to the picture.
constexpr int HalfGrey = 1;
constexpr int White = 2;
constexpr int Solid = 3;
constexpr int Dimmer = Blend::Opacity(10);
}  // namespace Fill

struct XRenderDESC {
    int motion = 0;
    int frame = 0;
    bool mirror = false;
    int blend = Blend::Normal;  // For parts whose own blend code says nothing.
    int alpha = 255;
    int blendOverride = Blend::Normal;
    bool project = false;
    PVRTVec3 colour = {1, 1, 1};  // 0 to 1, for Blend::Tinted. CXRender2D::DrawSprite takes its depth from z.
};

// A corner in design space with its texture position in texels.
struct tpoint {
    float x = 0, y = 0, z = 0, u = 0, v = 0;
};

// Top left, bottom left, bottom right, top right.
using XQuad = std::array<tpoint, 4>;

struct VXSURFACEDESC {
    int type = Blend::Normal;
    int alpha = 255;
    const _MyBitmap* bitmap = nullptr;
    PVRTVec3 colour = {1, 1, 1};
};
