/*
 * Prepares a battle and drives its frames. The constructor settles light, water and game mode from
 * a table of areas, and OnLoading is then called until it reports that it has finished. After that
 * each running frame is an OnTranslate followed by an OnRender. The frame counter ties the two
 * together: the battle is set up while it is 0, and only OnRender raises it.
 */
#include "battle/screen/view_battle_manager.h"

#include "battle/names/sprite_ids.h"
#include "battle/objects/spawn.h"
#include "battle/rules/controller.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/mini_stage_set.h"
#include "battle/rules/object_manager.h"
#include "battle/rules/waves/arena_script_manager.h"
#include "battle/rules/waves/event_script_manager.h"
#include "battle/rules/waves/stage_script_manager.h"
#include "battle/screen/battle_sheets.h"
#include "battle/screen/battlefield.h"
#include "battle/ui/panels/pop_up.h"
#include "frame/app/game_state.h"
#include "frame/app/random.h"
#include "frame/app/render_engine.h"
#include "frame/audio/music.h"
#include "frame/audio/music_names.h"
#include "frame/render/projection.h"
#include "frame/render/render_sort.h"
#include "frame/save/save_files.h"
#include "frame/sprite/sprite_store.h"
#include "frame/text/draw_font.h"

namespace {

enum class ArenaLight { Either, Day, Night };

struct AreaSetting {
    MiniStageSet night;
    MiniStageSet timeAttack;
    MiniStageSet boss;
    bool floodsAtNight = false;
    ArenaLight arenaLight = ArenaLight::Either;
};

// The current area is the index, so the order of the rows matters. Fields left out keep their
// defaults: only the last row names boss stages, and only the last two fix the arena's light.
constexpr AreaSetting c_areaSettings[c_iAreaCount] = {
    {.night = {1, 2, 5, 7, 9}, .timeAttack = {4}},
    {.night = {1, 5, 8}, .timeAttack = {7}, .floodsAtNight = true},
    {.night = {2, 5, 7, 8, 9}, .timeAttack = {2, 7}},
    {.night = {0, 2, 4, 7, 9}, .timeAttack = {2, 7}},
    {.night = {8, 9}, .timeAttack = {2, 5}, .arenaLight = ArenaLight::Day},
    {.night = {0, 1, 2, 3}, .boss = {4, 9}, .arenaLight = ArenaLight::Night},
};

// With Either the light is drawn anew at each call, so the result has to be kept, as OnCheckMode
// does in m_iSceneVariant.
bool IsArenaNight(const AreaSetting& area) {
    return area.arenaLight == ArenaLight::Either ? Random(2) == 1 : area.arenaLight == ArenaLight::Night;
}

}  // namespace

CXViewBattleManager::CXViewBattleManager() {
    CXFileStageSystems::Read();
    OnCheckMode();
}

void CXViewBattleManager::OnCheckMode() {
    const AreaSetting& area = c_areaSettings[CSStageSystem::m_iCurStage];
    const int mini = CSStageSystem::m_iCurStageMini;
    const bool arena = CXGameMode::Is(GameMode::Arena);

    // Outside the arena the mini stage alone decides. In area 1, mini stage 5 is a night stage and
    // so has water, while mini stage 7 is a dry day stage with time attack.
    const bool night = arena ? IsArenaNight(area) : area.night.Has(mini);
    m_iSceneVariant = night ? c_iNight : c_iDay;
    m_bWater = night && area.floodsAtNight;

    // The arena keeps its own mode. Elsewhere a mini stage in neither list leaves the mode as it
    // was, and one in both would end up as Boss, which is set last.
    if (arena) return;
    if (area.timeAttack.Has(mini)) CXGameMode::SetMode(GameMode::TimeAttack);
    if (area.boss.Has(mini)) CXGameMode::SetMode(GameMode::Boss);
}

int CXViewBattleManager::OnLoading() {
    // Each call does one step while sheets remain. The work below therefore runs once, in the call
    // that finds nothing left to load.
    if (LoadBattleSheets(CDrawFont::m_iLoading)) {
        CDrawFont::AddLoading();
        return c_iLoadNextStep;
    }

    CVxSprite::Get().MakeAppendSdf(Sprite::Count);
    HandOverBattleSheets();
    CXFileStageSystems::Read();
    CXFileOptionSystems::Read();
    CXMusic::Get().SetUpScreen(c_strStageMusic[CSStageSystem::GetIndex()]);
    CXGeometry::Initialize();
    return c_iLoadFinished;
}

void CXViewBattleManager::OnTranslate() {
    CXRenderSort::Get().ResetObject();
    if (m_iFrame == 0) StartBattle();
    OnPopUp();
    RealTimeSystems();
    CXObjManager::Get().OnTransform();
}

void CXViewBattleManager::StartBattle() {
    MakeTerrain();
    MakeSystems();
    CXController::Get().Initialize();
    CXStageScriptManager::Get().Initialize();
    CXEventScriptManager::Get().Initialize();
    CXArenaScriptManager::Get().Initialize();
}

void CXViewBattleManager::OnPopUp() {
    CXRenderPopUp& popUp = CXRenderPopUp::Get();
    popUp.OnTranslate();
    // A notice needs no reply, but its answer must not be left pending.
    popUp.IsGetID(PopUpID::NotOnline);

    const PopUpAnswer review = popUp.IsGetID(PopUpID::Review);
    // None means that no answer has come yet, so OnReview hears only of a real reply.
    if (review != PopUpAnswer::None) CXGameManager::Get().OnReview(review == PopUpAnswer::Yes);
}

void CXViewBattleManager::RealTimeSystems() const {
    // Two ripples appear on every twentieth tick of the view, at x from about -172 to 828 and z
    // from 200 to about 600.
    if (!m_bWater || CXRenderEngine::GetView()->m_iTick % 20 != 0) return;
    for (int i = 0; i < 2; ++i) {
        const float x = Random(1000) - 172;
        const float z = 200 + Random(400);
        Spawn(Fx::Ripple, {x, c_fGroundY, z})->m_vVel = {2, 0, 0};
    }
}

void CXViewBattleManager::OnRender() {
    CXObjManager::Get().OnRendering();
    CXObjManager::Get().OBM_MessageProc();
    CXRenderPopUp::Get().OnRender2D();
    // Raised last, so everything called during the first frame still sees 0.
    ++m_iFrame;
}
