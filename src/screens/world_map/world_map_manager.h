// The world map: six areas on a wide picture. One tap selects an open area and a second flies into it.
#pragma once

#include "frame/app/singleton.h"
#include "frame/geometry/vectors.h"

class CXViewMapManager : public CSingleton<CXViewMapManager> {
public:
    int OnLoading();
    void OnTranslate();
    void OnRender();

    // Where the centre of an area's icon is on the screen, the fly-in's zoom aside.
    PVRTVec2 GetAreaPosition(int area) const;

    int m_iSelectedArea = 0;

private:
    void Initialize();
    void OnButton();
    void OnTap(PVRTVec2 point);
    void OnProcess();
    PVRTVec3 GetCentringOffset() const;

    void DrawMapIcons() const;
    void DrawIcon(int area, int frame) const;

    int m_iHighestArea = 0;
    PVRTVec3 m_vOffset;  // Added to everything on the map; z is measured from the screen's plane.
    bool m_bDragged = false;
    bool m_bFlyingIn = false;
    int m_iRecentre = 0;
    int m_iFrame = 0;
};
