/*
 * Readies the accelerometer, fonts and music on loading, then counts drawn frames from the end of
 * the fade-in; a nonzero count makes OnTranslate ask for the title.
 */
#include "screens/logo/logo_manager.h"

#include "battle/data/app_store.h"
#include "frame/app/render_engine.h"
#include "frame/audio/music.h"
#include "frame/text/draw_font.h"
#include "screens/front_end.h"

int CXViewLogoManager::OnLoading() {
    CXSystemDevice::Get().OnStartAccelerometer();
    CDrawFont::Initialize();
    CXMusic::Get().PrepareScreen(c_strViewMusic[static_cast<int>(ViewMusic::Logo)]);
    return c_iLoadFinished;
}

void CXViewLogoManager::OnTranslate() {
    if (m_iTitleCountdown != 0) CXRenderEngine::RequestView(ViewID::Title);
}

void CXViewLogoManager::OnRender() {
    // Tested before the increment, so the second counted frame makes this call.
    if (m_iTitleCountdown == 1) CXAppStore::GetServerData();
    if (IsFadedIn()) ++m_iTitleCountdown;
}
