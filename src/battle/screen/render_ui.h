// The root of the battle's interface: it runs and draws the rule managers in their fixed order, and the hero panel.
#pragma once

#include "frame/app/singleton.h"

class CXRenderUI : public CSingleton<CXRenderUI> {
public:
    void OnTranslate();
    void OnRender2D();

private:
    static constexpr int c_iHeroPanelHidden = -200;

    void OnHero();
    void OnWeapon() const;

    int m_iHeroPanelOffset = c_iHeroPanelHidden;  // The panel's slide to the left; 0 when it is fully shown.
};
