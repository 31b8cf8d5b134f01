// The object lists of a battle: what a frame hands to the render sort, and the deletes that wait for the frame's end.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_hand.h"
#include "battle/objects/spawn.h"
#include "battle/rules/controller.h"
#include "frame/render/render_sort.h"

namespace {

using namespace battle_test;

bool IsSorted(const CXObj* object) {
    for (int layer = 0; layer < CXRenderSort::c_iLayerCount; ++layer) {
        const auto entries = CXRenderSort::Get().GetLayer(layer);
        if (std::ranges::any_of(entries, [&](const XOBJSORT& entry) { return entry.object == object; })) return true;
    }
    return false;
}

class ObjectManagerTest : public testing::Test {
protected:
    ObjectManagerTest() {
        OpenFurthest(m_driver, 0, 6);
        m_driver.Step();
    }

    Driver m_driver;
};

TEST_F(ObjectManagerTest, FrameSortsWhatIsNearTheViewAndBuildingsAndPolygonsAlways) {
    const float camera = CXController::Get().m_vCamera.x;
    const float z = 400;
    // Props are sorted only near the view; buildings and polygons wherever they stand.
    const CXObj* nearProp = Spawn(Prop::Rock, {camera + 450, c_fGroundY, z});
    const CXObj* farProp = Spawn(Prop::Rock, {camera + 1500, c_fGroundY, z});
    // An electric fence stands in the polygon list.
    const CXObj* farPolygon = Spawn(Skill::Fence1, {camera + 1500, c_fGroundY, z});
    const CXObj* nearTile = CXObjManager::Objects(Group::Terrain)[0];
    const CXObj* enemyBase = Game().GetBase(Side::Enemy);
    ASSERT_EQ(farPolygon->m_iGroup, Group::Polygon);
    ASSERT_GT(enemyBase->m_vPos.x, camera + 600 + enemyBase->m_body.width);
    m_driver.Step();

    EXPECT_TRUE(IsSorted(nearProp));
    EXPECT_FALSE(IsSorted(farProp));
    EXPECT_TRUE(IsSorted(farPolygon));
    EXPECT_TRUE(IsSorted(enemyBase)) << "a building far off is still sorted";
    EXPECT_FALSE(IsSorted(nearTile)) << "the ground is drawn before the sorted objects";
}

TEST_F(ObjectManagerTest, ObjectQueuedTwiceIsDeletedOnceAfterTheFrame) {
    CXObj* rock = Spawn(Prop::Rock, {500, c_fGroundY, 400});
    const std::size_t props = CXObjManager::Objects(Group::Prop).size();
    CXObjManager::Get().OBM_SendDelObjMsg(rock);
    CXObjManager::Get().OBM_SendDelObjMsg(rock);
    CXObjManager::Get().OBM_SendDelObjMsg(nullptr);
    EXPECT_EQ(CXObjManager::Objects(Group::Prop).size(), props) << "kept until the frame has been drawn";
    m_driver.Step();
    EXPECT_EQ(CXObjManager::Objects(Group::Prop).size(), props - 1);
}

}  // namespace
