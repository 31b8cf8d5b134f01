/*
 * Fills the scripted scenes and empties them again. Single actors and effects come from script
 * records, while the two crowds are laid out by formula. Models made here carry m_bSceneObject,
 * and ClearScene relies on that flag to remove them without touching the battle's own units.
 */
#include "battle/ui/tutorial/scene_actors.h"

#include "battle/data/balance_data.h"
#include "battle/names/create_ids.h"
#include "battle/objects/model/model.h"
#include "battle/objects/scenery/camera.h"
#include "battle/objects/spawn.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/rules/waves/spawning.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/render/render_mode.h"

namespace {

// A crowd walks through these five kinds in order and starts over, so number 7 is a Cop (7 % 5 =
// 2).
constexpr int c_iCrowdKinds[] = {Zombie::Walker, Zombie::Clerk, Zombie::Cop, Zombie::Drifter, Zombie::Patient};

constexpr int c_iRingFirstTick = 150;
constexpr int c_iRingSize = 30;

// Scene models must be made through here, or ClearScene will leave them standing.
CXModel& SpawnActor(int createID, PVRTVec3 position) {
    CXModel* actor = Spawn<CXModel>(createID, position);
    actor->m_bSceneObject = true;
    CXBalanceData::SetData(actor);
    return *actor;
}

void CreateExtra(int number, PVRTVec3 position) {
    CXModel& zombie = SpawnActor(c_iCrowdKinds[number % std::size(c_iCrowdKinds)], position);
    zombie.SetMirrored(true);
    zombie.m_fSpeed = 1.8f;
}

}  // namespace

void CreateActor(int createID, PVRTVec3 position, int motion, bool airborne) {
    CXModel& actor = SpawnActor(createID, position);
    actor.SetMotion(motion);
    if (airborne) actor.m_fJumpArc = 1;
    if (createID == Hero::Cannon) actor.m_bSpawnBlink = true;
}

void CreateSceneEffect(int createID, PVRTVec3 position, bool mirrored) {
    Spawn(createID, position)->SetMirrored(mirrored);
}

void CreateZombieBlock() {
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 5; ++column) {
            // Adding row and column shifts the kinds by one in each row, so neighbours differ. The
            // last zombie has number 9, a Patient, at x 868 and z 500.
            CreateExtra(row + column, {628.0f + 60 * column, c_fGroundY, 200.0f + 60 * row});
        }
    }
}

void CreateZombieRing(int tick) {
    const int number = tick - c_iRingFirstTick;
    // Ticks outside 150 to 179 add nothing, so the caller can pass every tick.
    if (number < 0 || number >= c_iRingSize) return;
    // The zombies stand 12 degrees apart: tick 157 gives number 7 at 84 degrees.
    CreateExtra(number, PointOnRing({900, c_fGroundY, 420}, 200, 360.0f / c_iRingSize * number));
}

void ClearScene() {
    CXCamera* camera = CXRenderMode::Get().m_pCamera;
    camera->m_vPos = CXRenderUIScript::c_vHomeFocus;
    // Without a player's base the camera keeps the x of the home focus.
    if (const CXObj* base = CXGameManager::Get().GetBase(Side::Player)) camera->m_vPos.x = base->m_vPos.x + 128;

    for (const int group : {Group::Player, Group::Enemy}) {
        for (CXModel* model : CXObjManager::Models(group)) {
            if (model->m_bSceneObject) model->SendDestroy();
        }
    }
    // A building makes its reflection only once.
    for (CXObj* effect : CXObjManager::Objects(Group::WorldFx)) {
        if (effect->m_iCreateID != Fx::Reflection) effect->SendDestroy();
    }
}
