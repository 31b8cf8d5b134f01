// The design space (origin top left, y down) and its conversion to the host's space (y up).
#pragma once

#include "frame/render/render_desc.h"

// The order matters: SetLandScape() accepts a mode by comparing it with the first and last of
// these.
enum class LandScape { Normal, Turned, UpsideDown };

class CXDeviceRendering {
public:
    // Converts a point in place. With y = 20, Normal gives 300; Turned keeps y and negates x;
    // UpsideDown negates x and gives y = -300.
    static void OnLandScape(float& x, float& y) {
        if (m_iLandScape == LandScape::Normal) y = m_fHeight - y;
        if (m_iLandScape == LandScape::Turned || m_iLandScape == LandScape::UpsideDown) x = -x;
        if (m_iLandScape == LandScape::UpsideDown) y -= m_fHeight;
    }
    // Changes only the screen position of each corner; the texture coordinates stay.
    static void OnLandScape(XQuad& quad) {
        for (tpoint& corner : quad) OnLandScape(corner.x, corner.y);
    }
    static void SetLandScape(LandScape mode) {
        // Stored before the new side is set. Setting the same side twice therefore makes the old
        // and the current side equal, which the tilt check in CXSystemDevice relies on.
        m_iLandScapeOld = m_iLandScape;
        if (mode < LandScape::Normal || mode > LandScape::UpsideDown) return;
        m_fRotateAngleView = mode == LandScape::UpsideDown ? 180 : 270;
        m_iLandScape = mode;
    }

    // What a layout adds to stay centred on a wider screen. The design space is stretched instead, so both are 0.
    static constexpr float GetGapX() { return m_fiPhone5GapX; }
    static constexpr float GetGapX2() { return m_fiPhone5GapX2; }
    static constexpr bool IsiPhone5() { return m_iID == 2; }
    // The scale is fixed at 1 and the ID at 0, so this and IsiPhone5() are false at compile time.
    static constexpr bool IsRetina() { return m_fScale == 2; }

    static constexpr float m_fWidth = 480;
    static constexpr float m_fHeight = 320;
    static constexpr float m_fCenterWidth = m_fWidth / 2;
    static constexpr float m_fCenterHeight = m_fHeight / 2;
    static constexpr float m_fScale = 1;
    static constexpr int m_iID = 0;
    static constexpr float m_fiPhone5GapX = 0;
    static constexpr float m_fiPhone5GapX2 = 2 * m_fiPhone5GapX;
    static inline float m_fRotateAngleView = 270;
    static inline LandScape m_iLandScape = LandScape::Normal;
    static inline LandScape m_iLandScapeOld = LandScape::Normal;
};

constexpr float c_fScreenWidth = CXDeviceRendering::m_fWidth;
constexpr float c_fScreenHeight = CXDeviceRendering::m_fHeight;
constexpr float c_fScreenCentreX = CXDeviceRendering::m_fCenterWidth;
constexpr float c_fScreenCentreY = CXDeviceRendering::m_fCenterHeight;
