/*
 * Joins each screen's manager and extra panels to the view interface: one template creates them,
 * passes the calls on to the manager and destroys them, while the logo and title views add their
 * own fades.
 */
#include "screens/views.h"

#include "battle/data/data_txt.h"
#include "battle/ui/loadout/loadout_panel.h"
#include "battle/ui/panels/map_frame.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "screens/logo/logo_manager.h"
#include "screens/mini_map/mini_map_manager.h"
#include "screens/shop/shop_manager.h"
#include "screens/story/story_manager.h"
#include "screens/title/title_manager.h"
#include "screens/world_map/world_map_manager.h"

template <class Manager, class... Panels>
void CXViewFrontEnd<Manager, Panels...>::Initialize() {
    CXViewEntry::Initialize();
    Manager::Create();
    (Panels::Create(), ...);
}

template <class Manager, class... Panels>
void CXViewFrontEnd<Manager, Panels...>::Release() {
    // The manager goes before its panels, in the same order as they were created, so a panel's
    // destruction must not call on the manager.
    CXViewEntry::Release();
    Manager::Destroy();
    (Panels::Destroy(), ...);
}

template <class Manager, class... Panels>
void CXViewFrontEnd<Manager, Panels...>::OnTranslate() {
    Manager::Get().OnTranslate();
}

template <class Manager, class... Panels>
void CXViewFrontEnd<Manager, Panels...>::OnRender2D() {
    Manager::Get().OnRender();
}

template <class Manager, class... Panels>
int CXViewFrontEnd<Manager, Panels...>::OnLoadTexture() {
    return Manager::Get().OnLoading();
}

// The template's bodies are defined only here, so a new combination of manager and panels needs
// its own line or it fails to link.
template class CXViewFrontEnd<CXViewLogoManager>;
template class CXViewFrontEnd<CXViewTitleManager>;
template class CXViewFrontEnd<CXViewScenarioManager>;
template class CXViewFrontEnd<CXViewMapManager, CXRenderUIMapFrame>;
template class CXViewFrontEnd<CXViewMapMiniManager, CXRenderUIMapFrame, CXRenderUIScript>;
template class CXViewFrontEnd<CXViewShopManager, CXRenderUIMapFrame, CXRenderUIEquip, CXRenderUIScript, CXDataTxt>;

void CXViewLogo::OnStates() {
    OnFades(0.5f);
}

// Only updating waits. Drawing is not held back here, so m_iFrame already counts during these
// ticks.
void CXViewTitle::OnTranslate() {
    // A touch left over from the screen before must not open the door.
    if (m_iTick >= 10) CXViewFrontEnd::OnTranslate();
}

void CXViewTitle::OnStates() {
    OnFades(1, CXViewTitleManager::Get().IsDoorClosed());
}
