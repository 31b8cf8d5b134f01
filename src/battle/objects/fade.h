// The quick fade that ends shots and effects.
#pragma once

#include "frame/render/render_desc.h"

// Blend overrides from faintest to strongest draw a picture part transparent.
constexpr int c_iFaintestLevel = 4;
constexpr int c_iStrongestLevel = 18;

// Dims the picture from its starting alpha (when additive) or level. True once nothing is left of it.
inline bool StepFade(XRenderDESC& desc, int start, int ticksFaded) {
    const bool additive = desc.blendOverride == Blend::Additive;
    int& value = additive ? desc.alpha : desc.blendOverride;
    const int floor = additive ? 0 : c_iFaintestLevel;
    const int faded = start - ticksFaded * (additive ? 34 : 2);
    value = faded < floor ? floor : faded;
    return faded < floor;
}
