/*
 * Brings the services up and down in a fixed order and swaps screens. Screens use the input device
 * and the save files, so the first screen is made last and the running one goes first.
 */
#include "frame/app/render_engine.h"

#include <fmt/core.h>

#include "frame/app/game_state.h"
#include "frame/app/view_factory.h"
#include "frame/input/system_device.h"
#include "frame/render/projection.h"
#include "frame/save/save_files.h"
#include "frame/text/draw_font.h"
#include "host/host.h"
#include "online/services.h"
#include "online/store.h"

void CXRenderEngine::Initialize() {
    CXGameMode::Initialize();
    CXGameScenario::Initialize();
    CSStageSystem::Reset();
    RememberLeftView(ViewID::None);

    CXGeometry::Initialize();
    CXSystemDevice::Create();
    CreateSaveFiles();
    CXGameInApps::Create();
    CXGameCenter::Create();
    NewView(ViewID::Logo);
}

void CXRenderEngine::Release() {
    NewView(ViewID::None);
    CDrawFont::Release();
    CXSystemDevice::Destroy();
    DestroySaveFiles();
    CXGameInApps::Destroy();
    CXGameCenter::Destroy();
}

void CXRenderEngine::NewView(ViewID id) {
    // Release destroys managers that exist once for all screens, so it must run before the next
    // screen's Initialize creates them anew.
    if (m_pView) m_pView->Release();
    m_pView.reset();

    m_pView = MakeView(id);
    if (!m_pView) return;
    host::Log(fmt::format("screen {}", static_cast<int>(id)));
    // Set before Initialize, so that a screen's set-up can already read its own id.
    m_pView->m_eViewID = id;
    m_pView->Initialize();
}
