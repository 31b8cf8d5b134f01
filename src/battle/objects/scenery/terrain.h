// A textured quad lying on the ground: a ground tile, or a field plot that a building can be raised on.
#pragma once

#include <array>

#include "battle/objects/object.h"
#include "battle/objects/scenery/panel.h"
#include "frame/app/ref.h"

class CXTerrain : public CXObj {
public:
    void OnTransform() override;
    void OnRendering() override;

    bool IsFirstOfRow() const;
    // Whether the other is the next plot of this side or, within the row, the previous one.
    bool IsNeighbour(const CXTerrain& other) const;

    bool m_bFlip = false;        // swaps the far and near edges
    bool m_bMirrorQuad = false;  // swaps the left and right edges
    bool m_bOpen = true;         // a tile is drawn; a plot may be built on
    Ref<CXObj> m_pOccupant;      // the building standing on the plot
    bool m_bReserved = false;    // claimed by a placement ghost or an ordered building
    int m_iPlotNumber = 0;       // row by row, from the base outward
    XPanelCorners m_vCorners;    // offsets from the position, in corner mode
    XSheetRect m_sourceRect;
    std::array<XSheetRect, 4> m_pictureRects;  // own plots show the second while every plot is taken
    bool m_bCornerMode = false;
    Ref<CXObj> m_pRuin;  // left by a destroyed building

private:
    void OnField();
    void OpenNeighbours();
    void OnDraw();
};
