// A piece of a sprite's sheet stretched between four points of the battlefield.
#pragma once

#include <array>

#include "frame/geometry/vectors.h"

class CXObj;

// In sheet pixels. A width or height of 0 means the whole sheet's.
struct XSheetRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// Where the picture's top left, bottom left, bottom right and top right go.
using XPanelCorners = std::array<PVRTVec3, 4>;

// Draws from the object's sheet with its blend override. The corners are offsets from its position.
void DrawPanel(const CXObj& object, const XPanelCorners& corners, XSheetRect picture, int alpha);
