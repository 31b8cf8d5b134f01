// Hides or fades single parts of a battle sprite by the object's state. A part is known by its corner on the sheet.
#pragma once

#include "frame/render/render_desc.h"

class CXObj;

enum class CostumeAnswer { Draw, Hide, Override };

class CXDrawCostume {
public:
    // With Override, the part's blend type has been written into the description's override.
    static CostumeAnswer IsOut(const CXObj* object, PVRTVec2 corner, XRenderDESC* local);
    static bool IsCorrect(PVRTVec2 a, PVRTVec2 b) { return a == b; }
};
