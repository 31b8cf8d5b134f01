// The device reaches up into the battle here alone, to stop a battle when the app leaves the screen.
#include "battle/rules/game_manager.h"
#include "battle/ui/panels/pause.h"
#include "frame/app/render_engine.h"
#include "frame/app/view_entry.h"
#include "frame/input/system_device.h"

void CXSystemDevice::OnPause() {
    if (!CXRenderEngine::IsView(ViewID::Battle) || CXRenderEngine::GetView()->m_eState != ViewState::Running) return;
    if (!CXGameManager::Find() || CXGameManager::Get().IsNext() || !CXRenderPause::Find()) return;
    CXRenderPause::Get().SetEnable(true);
}

void CXSystemDevice::OnResume() {
    UIRotationLandscape(CXDeviceRendering::m_iLandScapeOld);
}
