// What another screen asks the next shop screen to show first.
#pragma once

#include "battle/ui/loadout/catalogue.h"
#include "frame/geometry/vectors.h"

class CSViewShopManager {
public:
    static void Initialize() {
        m_iTab = ShopTab::Heroes;
        m_fScroll = 0;
        m_vPos = {};
        m_bGoShop = false;
    }
    static void SetTab(ShopTab tab) {
        m_iTab = tab;
        m_bGoShop = true;
    }
    static void SetScroll(float rows) { m_fScroll = rows; }
    static void SetPos(PVRTVec2 pos) { m_vPos = pos; }

    static inline ShopTab m_iTab = ShopTab::Heroes;
    static inline float m_fScroll = 0;     // In rows.
    static inline PVRTVec2 m_vPos;         // Row and column in the visible grid.
    static inline bool m_bGoShop = false;  // A hand-over is pending.
};
