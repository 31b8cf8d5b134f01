// Choosing an area on the world map by touches: locked areas, selection and recentring, drags and their limits.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/app/game_state.h"
#include "frame/app/render_engine.h"
#include "frame/render/device_rendering.h"
#include "frame/save/save_files.h"
#include "playtest/driver.h"
#include "screens/world_map/world_map_manager.h"

namespace {

constexpr PVRTVec2 c_vCentre = {c_fScreenCentreX, c_fScreenCentreY};

// Prepares a save whose areas up to highestArea are open, then shows the map. The slot is written
// before the map opens, so the map starts from it. With waitForFadeIn false it returns while the
// view is still fading in.
void OpenWorldMap(Driver& driver, int highestArea, bool waitForFadeIn = true) {
    driver.OpenView(ViewID::Title);
    TSaveStage& slot = CXFileStageSystems::CurSlot();
    slot.inUse = 1;
    slot.highestArea = highestArea;
    slot.highestStage[static_cast<std::size_t>(highestArea)] = 3;
    CXFileStageSystems::Write();
    driver.OpenView(ViewID::Map);
    if (waitForFadeIn) {
        ASSERT_TRUE(driver.UntilView(ViewID::Map));
    }
}

float DistanceFromCentre(int area) {
    const PVRTVec2 away = CXViewMapManager::Get().GetAreaPosition(area) - c_vCentre;
    return std::hypot(away.x, away.y);
}

TEST(WorldMapTest, FreshSlotShowsTheFirstAreaAndLockedAreasTakeNoTap) {
    Driver driver;
    OpenWorldMap(driver, 0);
    const CXViewMapManager& map = CXViewMapManager::Get();
    EXPECT_EQ(map.m_iSelectedArea, 0);
    // It is centred as far as the map's left end lets it.
    EXPECT_FLOAT_EQ(map.GetAreaPosition(0).x, 224);
    EXPECT_FLOAT_EQ(map.GetAreaPosition(0).y, c_fScreenCentreY);

    // Area 1 is still locked here. The frames that follow leave time for a late selection or a
    // change of view to show.
    driver.Tap(map.GetAreaPosition(1));
    driver.Step(30);
    EXPECT_EQ(map.m_iSelectedArea, 0);
    EXPECT_FALSE(CXRenderEngine::IsLeaving());
}

TEST(WorldMapTest, FirstTapCentresAnAreaAndTheSecondFliesIntoIt) {
    Driver driver;
    OpenWorldMap(driver, 2);
    const CXViewMapManager& map = CXViewMapManager::Get();
    // The map opens on the highest open area, so the tap on area 1 below is a real change of
    // selection.
    ASSERT_EQ(map.m_iSelectedArea, 2);

    driver.Tap(map.GetAreaPosition(1));
    EXPECT_EQ(map.m_iSelectedArea, 1);
    // The map glides to the new area over several frames, hence the wait and the tolerance.
    driver.Step(21);
    EXPECT_LT(DistanceFromCentre(1), 1.5f);

    // The position is asked for again because the icon has moved since the first tap.
    driver.Tap(map.GetAreaPosition(1));
    ASSERT_TRUE(driver.UntilView(ViewID::MapMini));
    EXPECT_EQ(CSStageSystem::m_iCurStage, 1);
}

TEST(WorldMapTest, DragsNeverSelectAndStopAtTheMapsEnds) {
    Driver driver;
    OpenWorldMap(driver, 2);
    const CXViewMapManager& map = CXViewMapManager::Get();
    // A drag that ends on another area's icon moves the map and selects nothing.
    const PVRTVec2 other = map.GetAreaPosition(1);
    driver.Drag(other + PVRTVec2{60, 0}, other);
    EXPECT_EQ(map.m_iSelectedArea, 2);

    // Area 0 stands at 224 when the map is at its left end, so the offset is 0 there and falls to
    // -450 at the right end.
    const auto offsetX = [&map] { return map.GetAreaPosition(0).x - 224; };
    // Four drags of 400 units ask for 1600, far more than the 450 the map can move, so the limit
    // is what stops it.
    for (int i = 0; i < 4; ++i) driver.Drag({440, 150}, {40, 150});
    EXPECT_FLOAT_EQ(offsetX(), -450);
    for (int i = 0; i < 4; ++i) driver.Drag({40, 150}, {440, 150});
    EXPECT_FLOAT_EQ(offsetX(), 0);
    EXPECT_FALSE(CXRenderEngine::IsLeaving());
}

TEST(WorldMapTest, TouchesBeforeTheFadeInAreIgnored) {
    Driver driver;
    OpenWorldMap(driver, 2, false);
    ASSERT_FALSE(CXRenderEngine::GetView()->m_bFadedIn);
    // Area 1 is open in this save, so only the unfinished fade can keep the tap from selecting it.
    driver.Tap(CXViewMapManager::Get().GetAreaPosition(1));
    EXPECT_EQ(CXViewMapManager::Get().m_iSelectedArea, 2);
}

}  // namespace
