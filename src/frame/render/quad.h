// Building and turning the quads of pictures, sprite parts and glyphs.
#pragma once

#include "frame/render/projection.h"
#include "frame/render/render_desc.h"

struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;
};

constexpr XQuad MakeQuad(Edges screen, Edges texture) {
    return {{{screen.left, screen.top, 0, texture.left, texture.top},
             {screen.left, screen.bottom, 0, texture.left, texture.bottom},
             {screen.right, screen.bottom, 0, texture.right, texture.bottom},
             {screen.right, screen.top, 0, texture.right, texture.top}}};
}

// Rotates in the screen plane, then foreshortens by the tilts about the x and y axes.
inline void TurnQuad(XQuad& quad, PVRTVec2 centre, Turn rotation, Turn aboutX, Turn aboutY) {
    for (tpoint& corner : quad) {
        rotation.Apply(corner.x, corner.y, centre.x, centre.y);
        if (aboutX.cos != 1) corner.y = centre.y + (corner.y - centre.y) * aboutX.cos;
        if (aboutY.cos != 1) corner.x = centre.x + (corner.x - centre.x) * aboutY.cos;
    }
}
