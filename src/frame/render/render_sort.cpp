/*
 * Objects gather in two layers through AddObject, ExecuteObjectSort orders them for GetLayer, and
 * ResetObject empties the layers for another round.
 */
#include "frame/render/render_sort.h"

#include <algorithm>

#include "battle/objects/object.h"

namespace {

// Whole numbers keep ties consistent in the sort: 1.2344 and 1.2341 both become 1234.
long long ToThousandths(float coordinate) {
    return static_cast<long long>(coordinate * 1000.0);
}

// The sort is not stable, so entry order must settle equal positions.
bool IsDrawnBefore(const XOBJSORT& a, const XOBJSORT& b) {
    if (a.z != b.z) return a.z > b.z;
    if (a.x != b.x) return a.x > b.x;
    return a.order < b.order;
}

}  // namespace

void CXRenderSort::AddObject(CXObj* object) {
    if (object->m_iRenderLayer < 0 || object->m_iRenderLayer >= c_iLayerCount) return;
    std::vector<XOBJSORT>& layer = m_vLayers[object->m_iRenderLayer];
    layer.push_back({object, ToThousandths(object->m_vPos.x), ToThousandths(object->m_vPos.z), layer.size()});
}

void CXRenderSort::ExecuteObjectSort() {
    for (std::vector<XOBJSORT>& layer : m_vLayers) {
        std::ranges::sort(layer, [](const XOBJSORT& a, const XOBJSORT& b) { return IsDrawnBefore(a, b); });
    }
}

void CXRenderSort::ResetObject() {
    for (std::vector<XOBJSORT>& layer : m_vLayers) layer.clear();
}
