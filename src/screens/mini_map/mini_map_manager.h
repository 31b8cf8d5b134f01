// The mini map: one area's stages as nodes along a path. One tap selects a reached stage and a second starts it.
#pragma once

#include "frame/app/singleton.h"
#include "frame/input/button.h"
#include "screens/mini_map/new_item_offer.h"

class CXViewMapMiniManager : public CSingleton<CXViewMapMiniManager> {
public:
    int OnLoading();
    void OnTranslate();
    void OnRender();

    // Where things are on the screen, the zoom aside.
    PVRTVec2 GetNodePosition(int node) const;
    TouchArea GetFightArea() const;

    bool m_bArena = false;  // The zoom leads to the area's arena instead of the current stage. No node sets it yet.

private:
    static constexpr int c_iNoNode = -1;

    void Initialize();
    void OnButton();
    void MoveWorldMap();
    void MoveNodePress();
    void StartZoom();
    void OnPopUp();
    void OnProcess();
    void OnZoomArrived() const;
    void OnCheck();
    PVRTVec3 GetCentringOffset() const;

    void DrawLoads() const;
    void DrawPath(PVRTVec2 from, PVRTVec2 to, bool travelled) const;
    void DrawMaps() const;
    void DrawButtonFight() const;

    int m_iArea = 0;
    int m_iNodeCount = 0;
    int m_iNewestNode = 0;
    PVRTVec3 m_vOffset;  // Added to everything on the map; z is the depth at which it is drawn.
    bool m_bDragging = false;
    bool m_bZooming = false;
    int m_iRecentre = 0;
    int m_iPressedNode = c_iNoNode;
    int m_iFrame = 0;
    Button m_fightButton;
    NewItemOffer m_offer;
};
