/*
 * Runs the battle screen by handing its work to a list of single-instance managers, which are
 * created when the screen opens and destroyed when it closes. The pause panel is stepped before
 * the running or paused branch is chosen, so the choice rests on its state in this same frame. A
 * running frame goes through the base class, and a paused one through OnPaused instead.
 */
#include "battle/screen/view_battle.h"

#include "battle/data/data_txt.h"
#include "battle/rules/build_manager.h"
#include "battle/rules/controller.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/rules/waves/arena_script_manager.h"
#include "battle/rules/waves/event_script_manager.h"
#include "battle/rules/waves/stage_script_manager.h"
#include "battle/screen/render_ui.h"
#include "battle/screen/view_battle_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/loadout/loadout_panel.h"
#include "battle/ui/panels/option.h"
#include "battle/ui/panels/pause.h"
#include "battle/ui/panels/pop_up.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/input/system_device.h"
#include "frame/render/render_mode.h"
#include "frame/render/render_sort.h"

namespace {

template <class... Managers>
struct ManagerList {
    // The fold over the comma runs from left to right, so the order of the list is the order of
    // creation. Destroy uses the same order, not the reverse, so a manager's teardown must not
    // rely on one listed before it.
    static void Create() { (Managers::Create(), ...); }
    static void Destroy() { (Managers::Destroy(), ...); }
};

// The battle's own manager comes first, because it settles the game mode that the others are built for.
using BattleManagers =
    ManagerList<CXViewBattleManager, CXObjManager, CXRenderMode, CXRenderSort, CXRenderUI, CXRenderUIScript,
                CXController, CXGameManager, CXRenderUIEquip, CXRenderUIinGame, CXBuildManagerinGame, CXRenderPause,
                CXDataTxt, CXStageScriptManager, CXEventScriptManager, CXArenaScriptManager>;

}  // namespace

void CXViewBattle::Initialize() {
    CXViewEntry::Initialize();
    BattleManagers::Create();
}

void CXViewBattle::Release() {
    CXViewEntry::Release();
    BattleManagers::Destroy();
}

int CXViewBattle::OnLoadTexture() {
    return CXViewBattleManager::Get().OnLoading();
}

void CXViewBattle::OnRunning() {
    CXRenderPause& pause = CXRenderPause::Get();
    pause.OnTranslate();
    pause.OnRender2D();
    if (pause.m_bEnable) {
        OnPaused();
    } else {
        CXViewEntry::OnRunning();
    }
}

// Takes the place of CXViewEntry::OnRunning during a pause, so it has to end the 2D scene and
// advance the tick itself. It leaves CXViewBattleManager alone, which keeps the battle frame
// standing still.
void CXViewBattle::OnPaused() {
    CXRenderOption::Get().OnTranslate();
    CXRenderOption::Get().OnRender2D();
    CXRenderPopUp::Get().OnTranslate();
    CXRenderPopUp::Get().OnRender2D();
    EndScene2D();
    IncCurTick();
    CXSystemDevice::Get().CheckUIRotationLandsacpe();
}

void CXViewBattle::OnTranslate() {
    CXViewBattleManager::Get().OnTranslate();
}

void CXViewBattle::OnRender2D() {
    CXViewBattleManager::Get().OnRender();
}
