// Collects the objects to be drawn this frame in two layers and orders each layer back to front.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "frame/app/singleton.h"

class CXObj;

// An object with the world position it had when it was entered, in thousandths: anything closer is a tie.
struct XOBJSORT {
    CXObj* object = nullptr;
    long long x = 0;
    long long z = 0;
    std::size_t order = 0;  // Settles ties, which would otherwise flicker from frame to frame.
};

class CXRenderSort : public CSingleton<CXRenderSort> {
public:
    static constexpr int c_iLayerCount = 2;

    // An object whose render layer is neither 0 nor 1 is left out.
    void AddObject(CXObj* object);
    void ExecuteObjectSort();
    void ResetObject();

    std::span<const XOBJSORT> GetLayer(int layer) const { return m_vLayers[layer]; }

private:
    std::array<std::vector<XOBJSORT>, c_iLayerCount> m_vLayers;
};
