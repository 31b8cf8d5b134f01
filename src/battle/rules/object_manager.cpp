#include "battle/rules/object_manager.h"

#include <algorithm>
#include <utility>

#include "battle/objects/model/model.h"
#include "battle/rules/controller.h"
#include "battle/rules/game_manager.h"
#include "battle/screen/render_ui.h"
#include "frame/render/device_rendering.h"
#include "frame/render/render_mode.h"
#include "frame/render/render_sort.h"

namespace {

// The fighters go first, so that their shots and effects move in the frame in which they are made.
constexpr int c_iUpdateOrder[] = {Group::Player, Group::Enemy,   Group::PlayerShot, Group::EnemyShot, Group::WorldFx,
                                  Group::FarSky, Group::Terrain, Group::Prop,       Group::ScreenFx,  Group::Polygon};

// How far to either side of the camera things are still drawn.
constexpr float c_fFighterMargin = 600;
constexpr float c_fSceneryMargin = 500;
constexpr float c_fFarSkyMargin = 1200;
constexpr float c_fNearLimit = 550;
constexpr float c_fWideLayoutMargin = 400;

// Objects draw themselves at their position, so for the length of the call that is the render position.
void DrawInView(CXObj& object) {
    const PVRTVec3 world = std::exchange(object.m_vPos, object.m_vRenderPos);
    object.OnRendering();
    object.m_vPos = world;
}

}  // namespace

ObjectList::ObjectList() = default;
ObjectList::~ObjectList() = default;

CXObjManager::~CXObjManager() {
    Release();
}

CXObj* CXObjManager::Add(std::unique_ptr<CXObj> object) {
    if (!object || object->m_iGroup < 0 || object->m_iGroup >= c_iListCount) return nullptr;
    auto& objects = m_listObj[object->m_iGroup].m_vObjects;
    return objects.emplace_back(std::move(object)).get();
}

void CXObjManager::OnTransform() {
    CXRenderUI::Get().OnTranslate();

    CXRenderMode& view = CXRenderMode::Get();
    view.m_vOffset = view.m_vOrigin;
    for (const int group : c_iUpdateOrder) UpdateList(group);
    view.m_vOffset = {};
}

void CXObjManager::UpdateList(int group) {
    const PVRTVec3& offset = CXRenderMode::Get().m_vOffset;
    CXRenderSort& sort = CXRenderSort::Get();
    const ObjectList& list = m_listObj[group];

    // The length is read anew each time round: a unit that a building sends out moves in the same frame.
    for (std::size_t i = 0; i < list.size(); ++i) {
        CXObj* object = list[i];
        object->OnTransform();
        object->OnAnimation();
        object->m_vRenderPos = object->m_vPos - offset;
        if (IsSorted(group, object)) sort.AddObject(object);
    }
}

bool CXObjManager::IsSorted(int group, const CXObj* object) const {
    switch (group) {
    case Group::Player:
    case Group::Enemy:
        // A building deletes its spent queue items when it is drawn, so it is never left out.
        if (object->IsModel() && object->AsModel()->m_iUnitClass == UnitClass::Building) return true;
        [[fallthrough]];
    case Group::PlayerShot:
    case Group::EnemyShot:
    case Group::WorldFx: return !IsClipping(object, c_fFighterMargin);
    case Group::Prop: return !IsClipping(object, c_fSceneryMargin);
    case Group::Polygon: return true;
    default: return false;
    }
}

bool CXObjManager::IsClipping(const CXObj* object, float margin) const {
    // A wide screen shows more of the field to either side.
    if (CXDeviceRendering::IsiPhone5()) margin += c_fWideLayoutMargin;
    const PVRTVec3& camera = CXController::Get().m_vCamera;
    const PVRTVec3& position = object->m_vPos;
    const float middle = camera.x + object->m_fBodyOffsetX;
    const float width = object->m_body.width;
    return position.x < middle - width - margin || position.x > middle + width + margin ||
           position.z < camera.z - c_fNearLimit;
}

void CXObjManager::OnRendering() {
    CXRenderSort& sort = CXRenderSort::Get();
    sort.ExecuteObjectSort();

    DrawUnclipped(Group::FarSky, c_fFarSkyMargin);
    DrawUnclipped(Group::Terrain, c_fSceneryMargin);
    for (const int layer : {1, 0}) {
        for (const XOBJSORT& entry : sort.GetLayer(layer)) DrawInView(*entry.object);
    }
    CXRenderUI::Get().OnRender2D();
    DrawOverlays();
}

void CXObjManager::DrawUnclipped(int group, float margin) const {
    for (CXObj* object : m_listObj[group]) {
        if (!IsClipping(object, margin)) DrawInView(*object);
    }
}

void CXObjManager::DrawOverlays() const {
    if (const CXGameManager* game = CXGameManager::Find(); game && game->IsNext()) return;
    for (CXObj* overlay : m_listObj[Group::ScreenFx]) {
        if (overlay->m_bScreenFixed) {
            overlay->OnRendering();
        } else {
            DrawInView(*overlay);
        }
    }
}

void CXObjManager::OBM_SendDelObjMsg(CXObj* object) {
    if (object) m_vDeleteQueue.push_back(object);
}

void CXObjManager::OBM_MessageProc() {
    if (m_vDeleteQueue.empty()) return;

    std::ranges::sort(m_vDeleteQueue);
    const auto isQueued = [this](const std::unique_ptr<CXObj>& object) {
        return std::ranges::binary_search(m_vDeleteQueue, object.get());
    };
    for (ObjectList& list : m_listObj) std::erase_if(list.m_vObjects, isQueued);
    m_vDeleteQueue.clear();
}

void CXObjManager::Release() {
    for (ObjectList& list : m_listObj) list.m_vObjects.clear();
    m_vDeleteQueue.clear();
}
