/*
 * Turns a screen id into a new screen object and hands a few calls on to the shared panels, the
 * remembered screen and the shop data, so that the frame's own files need not include those
 * classes. MakeView only constructs; NewView then sets the id and calls Initialize.
 */
#include "frame/app/view_factory.h"

#include "battle/data/app_store.h"
#include "battle/screen/view_battle.h"
#include "battle/ui/panels/map_frame.h"
#include "battle/ui/panels/option.h"
#include "battle/ui/panels/pop_up.h"
#include "screens/views.h"

std::unique_ptr<CXViewEntry> MakeView(ViewID id) {
    switch (id) {
    case ViewID::Battle: return std::make_unique<CXViewBattle>();
    case ViewID::Logo: return std::make_unique<CXViewLogo>();
    case ViewID::Title: return std::make_unique<CXViewTitle>();
    case ViewID::Scenario: return std::make_unique<CXViewScenario>();
    case ViewID::Map: return std::make_unique<CXViewMap>();
    case ViewID::MapMini: return std::make_unique<CXViewMapMini>();
    case ViewID::Shop: return std::make_unique<CXViewShop>();
    case ViewID::None: break;
    }
    // Reached for None, which the engine asks for at shutdown to be left without a screen.
    return nullptr;
}

void CreateSharedPanels() {
    CXRenderPopUp::Create();
    CXRenderOption::Create();
}

void DestroySharedPanels() {
    CXRenderPopUp::Destroy();
    CXRenderOption::Destroy();
}

void RememberLeftView(ViewID id) {
    CSRenderUIMapFrame::m_iViewOld = id;
}

void ClearServerData() {
    CXAppStore::InitServerData();
}
