/*
 * Watches the enemy base's hit points in a story battle and plays the event listed for the band of
 * ten percent they fall into. OnTranslate works out the percentage, starts the matching timer and
 * hands the count of a running timer to RunEvent, which times the skill, the formation, the spawns
 * and the hero by it. Initialize has to take the base while m_iTick is still 0, and OnRender2D
 * moves that tick on. An active UI script halts both the timers and the tick, so an event resumes
 * where it stopped.
 */
#include "battle/rules/waves/event_script_manager.h"

#include "battle/data/balance_data.h"
#include "battle/factory/create_obj.h"
#include "battle/names/create_ids.h"
#include "battle/objects/building/building.h"
#include "battle/objects/scenery/camera.h"
#include "battle/objects/spawn.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/waves/base_skills.h"
#include "battle/rules/waves/event_lists.h"
#include "battle/rules/waves/spawning.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/game_state.h"
#include "frame/app/random.h"
#include "frame/render/render_mode.h"

namespace {

constexpr int c_iHeroCounter = 60;

void Mark(const CXObj* object) {
    CXRenderUIinGame::Get().SetMapEventPosition(object);
}

void SetCameraToObject(const CXObj& object) {
    CXCamera* camera = CXRenderMode::Get().m_pCamera;
    camera->m_vPos = object.m_vPos;
    camera->SetCamPos();
    CXRenderUIinGame::Get().OnButtonLaunchSkillCancel();
}

// Somewhere in a half ring on the player's side of the base.
PVRTVec3 PickSpotBefore(const CXObj& base) {
    const float distance = base.m_body.radius + 50 + Random(200);
    // From 90 to 270 degrees the cosine is not positive, so the spot never lies to the right of
    // the base: 180 is straight to the left, 90 is level with the base but deeper in the field.
    const float degrees = Random(180) + 90;
    return PointOnRing(base.m_vPos, distance, degrees);
}

void SetEnemyUnits(const EventSpawn& spawn, const CXObj& base) {
    // The banner starts once for the list entry, not once for each unit.
    if (spawn.createID >= Boss::First && spawn.createID <= Boss::LastReserved)
        CXRenderUIinGame::Get().StartBossBanner();

    for (int i = 0; i < spawn.count; ++i) {
        // A spot equal to the zero vector counts as left out. It is picked inside the loop, so
        // each such unit rolls its own place, while units with a given spot share it.
        CXObj* unit = SpawnCombatant(spawn.createID, spawn.spot == PVRTVec3{} ? PickSpotBefore(base) : spawn.spot);
        if (spawn.style == SpawnStyle::Marked) Mark(unit);
        if (spawn.style == SpawnStyle::Special) unit->AsModel()->m_bSpecialUnit = true;
    }
}

// An ally lent for the occasion: it arrives without an entrance, and nothing can hurt it.
void SetHeroes(int heroID) {
    const CXObj* base = CXGameManager::Get().GetBase(Side::Player);
    if (!base) return;

    // Around 320 degrees the cosine is positive and the sine negative, so the hero stands to the
    // right of the base and nearer the front.
    const float degrees = 310 + Random(20);
    CXModel* hero = CXCreateObj::Set<CXModel>(heroID);
    // The sum of both radii puts the hero at the edge of the base instead of inside it.
    hero->m_vPos = PointOnRing(base->m_vPos, base->m_body.radius + hero->m_body.radius, degrees);
    CXBalanceData::SetData(hero);
    hero->m_bEntranceOff = true;
    hero->m_bNoDamage = true;
    hero->m_bHeroUpgrade = true;

    SetCameraToObject(*base);
    CXRenderUIinGame::Get().StartCutIn(heroID);
}

// Formations close in on the player's buildings, which stand further right on the shorter fields.
float GetFieldStart() {
    return 128.0f * CXRenderUIinGame::Get().m_iBuildRange;
}

void SetPatternGliderBase() {
    for (const bool fromRight : {false, true}) {
        for (int i = 0; i < 3; ++i) {
            const float x = GetFieldStart() + (fromRight ? 632 : 32) + Random(100);
            const float z = 716 - Random(600);
            CXObj* glider = Spawn(Shot::Hopper, {x, -50, z});
            glider->SetMirrored(fromRight);
            Mark(glider);
        }
    }
}

// The left line stands at 188 from the field's start and the right one at 488; only the right one
// is mirrored.
void SetPatternLandLine(bool fromRight) {
    const float x = GetFieldStart() + (fromRight ? 488 : 188);
    for (const float z : {550, 490, 430, 370, 310, 250}) {
        CXObj* sleeper = SpawnCombatant(Zombie::Sleeper, {x, c_fGroundY, z});
        sleeper->SetMirrored(fromRight);
        Mark(sleeper);
    }
}

void SetPatternTrash(const CXObj& base, float offsetX) {
    CXObj* transport = Spawn(Fx::TransportArriving, base.GroundPoint() + PVRTVec3{200 + offsetX, 0, 250});
    transport->m_vVel = {-7, 0, 0};
    transport->SetMirrored(true);
    Mark(transport);
}

void SetFormation(const BandEvent& event, const CXObj& base) {
    switch (event.formation) {
    case Formation::NoFormation: break;
    case Formation::Gliders: SetPatternGliderBase(); break;
    case Formation::Sleepers:
        SetPatternLandLine(false);
        SetPatternLandLine(true);
        break;
    case Formation::HalfSleepers: SetPatternLandLine(false); break;
    case Formation::Transport: SetPatternTrash(base, event.transportX); break;
    }
}

void RunEvent(const BandEvent& event, int counter, CXBuilding& base) {
    SetEnemySkill(event.skill, counter, base);
    // This runs on each frame of a started band, so the steps that happen once test for an exact
    // count.
    if (counter == 1) SetFormation(event, base);
    if (counter == GetSpawnCounter(event.skill)) {
        for (const EventSpawn& spawn : event.spawns) SetEnemyUnits(spawn, base);
        if (event.camera) SetCameraToObject(base);
    }
    if (counter == c_iHeroCounter && event.hero != 0) SetHeroes(event.hero);
}

}  // namespace

void CXEventScriptManager::Initialize() {
    if (m_iTick == 0 && CXGameMode::Is(GameMode::Story))
        m_pBase = static_cast<CXBuilding*>(CXGameManager::Get().GetBase(Side::Enemy));
}

bool CXEventScriptManager::IsRunning() {
    return CXGameMode::Is(GameMode::Story) && !CXRenderUIScript::IsActive();
}

void CXEventScriptManager::OnTranslate() {
    if (!IsRunning()) return;
    // A fallen base leaves the register before it is deleted; from then on the battle has no more set pieces.
    if (m_pBase && (CXGameManager::Get().GetBase(Side::Enemy) != m_pBase.Get() || m_pBase->IsDeActive()))
        m_pBase = nullptr;
    CXBuilding* base = m_pBase.Get();
    if (!base) return;

    const float percent = base->m_fHP * 100 / base->m_fMaxHP;
    int top = 90;
    for (CountUpTimer& band : m_bands) {
        // Exactly 80 percent belongs to the lower band: 80 > 80 fails for top 90, while 80 <= 80
        // holds for top 80. Above 90 no band starts.
        if (percent > top - 10 && percent <= top) band.StartIfIdle();
        // Once started, a band no longer depends on the percentage, so two events can overlap.
        if (band.IsRunning()) {
            const BandEvent* event = FindBandEvent(CSStageSystem::m_iCurStage, CSStageSystem::m_iCurStageMini, top);
            if (event) RunEvent(*event, band.Count(), *base);
            band.Advance();
        }
        top -= 10;
    }
}

void CXEventScriptManager::OnRender2D() {
    if (IsRunning()) ++m_iTick;
}
