// A battle whose field is laid out and then left to the objects alone: no waves, no economy, no player. Each test
// brings its own fighters onto an empty field and drives them frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "battle/data/balance_data.h"
#include "battle/names/create_ids.h"
#include "battle/objects/building/building.h"
#include "battle/objects/model/model.h"
#include "battle/objects/spawn.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/hud/hud.h"
#include "playtest/driver.h"

constexpr PVRTVec3 c_vMidField{1500, c_fGroundY, 400};

// The objects' own pass, in the object manager's group order, then the deferred deletes.
inline void Step(int frames = 1) {
    constexpr std::array c_iUpdateOrder = {0, 1, 2, 3, 8, 6, 5, 4, 7, 9};
    CXObjManager& objects = CXObjManager::Get();
    for (int frame = 0; frame < frames; ++frame) {
        for (const int group : c_iUpdateOrder) {
            const ObjectList& list = objects.m_listObj[group];
            for (std::size_t i = 0; i < list.size(); ++i) {
                list[i]->OnTransform();
                list[i]->OnAnimation();
            }
        }
        objects.OBM_MessageProc();
    }
}

// Everything but the two bases and the scenery leaves the field, and the bases are made whole again.
inline void ClearField() {
    for (const int group : {Group::Player, Group::Enemy}) {
        for (CXModel* model : CXObjManager::Models(group)) {
            if (model != CXGameManager::Get().GetBase(group)) model->SendDestroy();
        }
        if (auto* base = dynamic_cast<CXBuilding*>(CXGameManager::Get().GetBase(group))) {
            base->m_fHP = base->m_fMaxHP;
            base->m_invulnerability.Stop();
        }
    }
    for (const int group : {Group::PlayerShot, Group::EnemyShot, Group::WorldFx})
        for (CXObj* object : CXObjManager::Objects(group)) CXObjManager::Get().OBM_SendDelObjMsg(object);
    CXObjManager::Get().OBM_MessageProc();
    // A boss that leaves the field would end the battle, and no hit would count after it.
    CXRenderUIinGame::Get().m_bBossDefeated = false;
    CXGameManager::Get().m_iGameEnd = GameEnd::Running;
}

// A model as the buildings and the waves make them: a fighter with its statistics.
inline CXModel* Enter(int createID, PVRTVec3 position = c_vMidField) {
    CXModel* model = Spawn<CXModel>(createID, position);
    if (model->IsUnit()) CXBalanceData::SetData(model);
    return model;
}

// A model that only stands there, with nothing that would start on its first tick.
inline CXModel& Bystander(int createID, PVRTVec3 position = c_vMidField) {
    CXModel& model = *Enter(createID, position);
    model.m_bEntranceOff = true;
    model.m_bAIOff = true;
    model.m_fSpeed = 0;
    return model;
}

inline int CountOf(int createID, int group = Group::WorldFx) {
    int count = 0;
    for (const CXObj* object : CXObjManager::Objects(group)) count += object->m_iCreateID == createID;
    return count;
}

// One battle for the whole suite, emptied before each test.
class FieldTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_driver = std::make_unique<Driver>();
        s_driver->OpenBattle(2, 5);
        // The first frame lays out the field: the bases, the ground and the camera.
        s_driver->Step();
    }
    static void TearDownTestSuite() { s_driver.reset(); }
    void SetUp() override { ClearField(); }

    static inline std::unique_ptr<Driver> s_driver;
};
