/*
 * Turns the host's callbacks into the game's start, frames and shutdown. init starts the services
 * and the logo screen, then the network layer. From then on draw credits reported gold packs,
 * swaps the screen if a change is pending, and runs one loading or running step. Touches go to the
 * input device as they arrive, outside draw.
 */
#include "frame/app/main_scene.h"

#include "frame/app/purchases.h"
#include "frame/app/render_engine.h"
#include "frame/input/system_device.h"
#include "online/network_layer.h"
#include "online/url_download.h"

namespace {

int GetTouchKind(host::TouchPhase phase) {
    if (phase == host::TouchPhase::Began) return Touch::Began;
    return phase == host::TouchPhase::Moved ? Touch::Moved : Touch::Ended;
}

bool ShowsBanner(ViewID id) {
    return id == ViewID::Logo || id == ViewID::Title || id == ViewID::Scenario;
}

}  // namespace

CXMainScene::CXMainScene() = default;

// Pictures must go while the host that holds their textures is still there.
CXMainScene::~CXMainScene() {
    // init makes the network layer after starting the engine, so null here means there is nothing
    // to shut down.
    if (!m_pNetwork) return;

    // A pack that was confirmed in the last moment is still owed.
    host::WaitForPurchases();
    // The credit goes to the save record, so it must come before Release destroys the save files.
    CXPurchases::CreditReportedPacks();

    CXRenderEngine::Release();
    g_pBmp.reset();
    CXPurchases::adView.reset();
}

bool CXMainScene::init() {
    CXRenderEngine::Initialize();
    CXPurchases::adView =
        host::AdBanner{.publisher = host::GetSettings().adPublisher, .verticalAlignment = 1, .visible = true};

    m_pNetwork = std::make_unique<CXLayerNetWork>();
    m_pNetwork->OnSendMessage(ID_ADVDATA_DOWNLOAD);
    return true;
}

void CXMainScene::draw() {
    CXViewEntry* view = CXRenderEngine::GetView();
    if (!view) return;

    CXPurchases::CreditReportedPacks();
    if (view->m_bChange) {
        // ViewChange has already set m_eViewID to the target. NewView deletes the old screen, so
        // the pointer must be fetched again.
        CXRenderEngine::NewView(view->m_eViewID);
        view = CXRenderEngine::GetView();
    }

    if (view->m_eState == ViewState::Loading) {
        view->OnLoading();
        CXPurchases::adView->visible = true;
    } else {
        view->OnRunning();
        // On the frame that ends a fade-out the id is already the target's, so the banner follows
        // the next screen.
        CXPurchases::adView->visible = ShowsBanner(view->m_eViewID);
    }
}

void CXMainScene::OnTouch(const host::Touch& touch) {
    const int kind = GetTouchKind(touch.phase);
    const PVRTVec2 position{touch.position.x, touch.position.y};
    const PVRTVec2 previous{touch.previous.x, touch.previous.y};
    CXSystemDevice::Get().SetTouch(kind, position, previous);
    CXSystemDevice::Get().SetTouchOne(kind, position, previous);
}

void CXMainScene::OnBackground() {
    host::PauseMusic();
}

void CXMainScene::OnForeground() {
    host::ResumeMusic();
}
