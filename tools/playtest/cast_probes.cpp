/*
 * Lets a caller run battle rules on lone fighters and see what they bring onto the field.
 * StandInForFighterSheets goes first, so that models from MakeProbe find a motion to enter; a
 * Snapshot taken before a rule runs then tells what it added. They all work on the open battle's
 * shared object manager and sprite store.
 */
#include "playtest/cast_probes.h"

#include "battle/data/balance_data.h"
#include "battle/names/groups.h"
#include "battle/names/sprite_ids.h"
#include "battle/objects/model/model.h"
#include "battle/objects/spawn.h"
#include "frame/sprite/sprite_store.h"

namespace {

constexpr int c_iProbeMotions = 64;

const _tVXSPRITE& ProbeSheet() {
    static const _tVXSPRITE sheet = [] {
        _tVXSPRITE sprite;
        sprite.motions.assign(c_iProbeMotions, {.ticksPerFrame = 1, .frames = {_tVXSPRITEFRAME{}}});
        return sprite;
    }();
    return sheet;
}

// Mid-field, on the ground, where no wall or edge of the field interferes.
constexpr PVRTVec3 c_vProbePlace{1500, c_fGroundY, 400};

}  // namespace

bool IsFighterSheet(int sprite) {
    return (sprite >= Sprite::FirstPlayer && sprite <= Sprite::LastPlayer) ||
           (sprite >= Sprite::FirstZombie && sprite <= Sprite::LastZombie);
}

void StandInForFighterSheets() {
    // Static, so the pointer handed to AppendSDF stays valid after the return.
    static _MyBitmap bitmap{.width = 1, .height = 1};
    for (int sprite = 0; sprite < Sprite::Count; ++sprite) {
        if (!IsFighterSheet(sprite)) continue;
        _tVXSPRITE* sheet = CVxSprite::GetAppendSDF(sprite);
        if (!sheet) sheet = CVxSprite::Get().AppendSDF(sprite, &bitmap, nullptr);
        // A sheet already registered loses only its motions; its other fields stay.
        if (sheet) sheet->motions = ProbeSheet().motions;
    }
    CVxSprite::Get().MakeAppendSdf(Sprite::Count);
}

CXModel* MakeProbe(int createID) {
    CXModel* model = Spawn<CXModel>(createID, c_vProbePlace);
    if (!model) return nullptr;
    CXBalanceData::SetData(model);
    // The first tick decides who may run and who starts lying down.
    model->Initialize();
    return model;
}

void Discard(CXObj* object) {
    CXObjManager::Get().OBM_SendDelObjMsg(object);
}

bool IsShotGroup(int group) {
    return group == Group::PlayerShot || group == Group::EnemyShot;
}

Snapshot::Snapshot() {
    for (int group = 0; group < CXObjManager::c_iListCount; ++group)
        m_sizes[group] = CXObjManager::Get().m_listObj[group].size();
}

// Counts on lists that only grow at the tail: with 5 noted and 7 now, entries 5 and 6 are new. A
// removal in between would shift newcomers below the mark, so process pending deletions before
// taking the snapshot.
std::vector<CXObj*> Snapshot::Newcomers() const {
    std::vector<CXObj*> objects;
    for (int group = 0; group < CXObjManager::c_iListCount; ++group) {
        const ObjectList& list = CXObjManager::Get().m_listObj[group];
        for (std::size_t i = m_sizes[group]; i < list.size(); ++i) objects.push_back(list[i]);
    }
    return objects;
}
