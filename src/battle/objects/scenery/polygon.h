// A textured panel with four free corners: the electric fence, the range markers of the skills, standing scenery.
// It is a model for its hit points and death fade, but never walks or attacks.
#pragma once

#include "battle/objects/model/model.h"
#include "battle/objects/scenery/panel.h"

class CXPolygon : public CXModel {
public:
    void OnTransform() override;
    void OnRendering() override;
    void CheckProc() override;

    // Whether the way between two points passes through the plane of the panel.
    bool IsCrossedBy(PVRTVec3 from, PVRTVec3 to) const;

    float m_fScreenOffsetX = 0;  // of a range marker from the middle of the screen
    XPanelCorners m_vCorners;    // offsets from the position
    XSheetRect m_pictureRect;
    bool m_bWall = false;  // models and shots collide with it

private:
    void OnBlend();
    void OnDraw();
};
