// The six front-end screens. They share one shape: the screen owns a manager, which does the work, and the panels
// that the manager uses.
#pragma once

#include "frame/app/view_entry.h"

class CXDataTxt;
class CXRenderUIEquip;
class CXRenderUIMapFrame;
class CXRenderUIScript;
class CXViewLogoManager;
class CXViewMapManager;
class CXViewMapMiniManager;
class CXViewScenarioManager;
class CXViewShopManager;
class CXViewTitleManager;

template <class Manager, class... Panels>
class CXViewFrontEnd : public CXViewEntry {
public:
    void Initialize() override;
    void Release() override;
    void OnTranslate() override;
    void OnRender2D() override;
    int OnLoadTexture() override;
};

class CXViewLogo : public CXViewFrontEnd<CXViewLogoManager> {
public:
    void OnStates() override;
};

class CXViewTitle : public CXViewFrontEnd<CXViewTitleManager> {
public:
    void OnTranslate() override;
    void OnStates() override;
};

class CXViewScenario : public CXViewFrontEnd<CXViewScenarioManager> {};

class CXViewMap : public CXViewFrontEnd<CXViewMapManager, CXRenderUIMapFrame> {};

class CXViewMapMini : public CXViewFrontEnd<CXViewMapMiniManager, CXRenderUIMapFrame, CXRenderUIScript> {};

class CXViewShop
    : public CXViewFrontEnd<CXViewShopManager, CXRenderUIMapFrame, CXRenderUIEquip, CXRenderUIScript, CXDataTxt> {};
