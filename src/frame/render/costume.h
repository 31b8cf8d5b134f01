// Hides or fades single parts of a battle sprite by the object's state. A part is known by its corner on the sheet.
#pragma once

#include <vector>

#include "frame/render/render_desc.h"

class CXObj;

enum class CostumeAnswer { Draw, Hide, Override };

// A part that a rule names, so that the sheets can be checked for it.
struct CostumePart {
    PVRTVec2 corner;
    int breakStage = 0;   // 1 to 3 for the armour-break stage that takes the part off; 0 for any other condition
    bool always = false;  // never drawn, whatever the state
};

class CXDrawCostume {
public:
    // With Override, the part's blend type has been written into the description's override.
    static CostumeAnswer IsOut(const CXObj* object, PVRTVec2 corner, XRenderDESC* local);
    static bool IsCorrect(PVRTVec2 a, PVRTVec2 b) { return a == b; }
    // The parts that the rules name for this kind, in the rules' order.
    static std::vector<CostumePart> FindParts(int createID);
};
