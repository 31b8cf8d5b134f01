// Which field plots a building takes, and which it opens for the next one and closes again when it falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/objects/field_fixture.h"
#include "battle/objects/scenery/terrain.h"
#include "battle/ui/hud/hud_field.h"

namespace {

// Looks the plots up afresh on each call, in the order of the manager's list, which need not be
// that of their numbers.
std::vector<CXTerrain*> OwnPlots() {
    std::vector<CXTerrain*> plots;
    for (CXTerrain* plot : CXObjManager::Get().m_listObj[Group::Terrain].As<CXTerrain>()) {
        if (plot->m_iCreateID == Ground::OwnPlot) plots.push_back(plot);
    }
    return plots;
}

std::vector<int> OpenPlots() {
    std::vector<int> open;
    for (const CXTerrain* plot : OwnPlots()) {
        if (plot->m_bOpen) open.push_back(plot->m_iPlotNumber);
    }
    // Sorted so that the result can be compared with a plain list of numbers, whatever order the
    // plots were found in.
    std::ranges::sort(open);
    return open;
}

// Clears what an earlier building left behind. Plots 0 and 6 are closed too, yet the tests expect
// them open after a Step, because the game opens the first plot of each row again by itself.
void CloseEveryPlot() {
    for (CXTerrain* plot : OwnPlots()) {
        plot->m_bOpen = plot->m_bReserved = false;
        plot->m_pOccupant = nullptr;
    }
}

// Puts up a building that counts as finished. It is linked to its plot only during the next Step,
// so m_pPlot may be read after that, and a test that wants another build state must set it before.
CXBuilding& BuiltOn(int plotNumber) {
    const PVRTVec3 site = GetBuildingSite(Side::Player, plotNumber, CXRenderUIinGame::Get().m_iBuildRange);
    CXBuilding& building = *Spawn<CXBuilding>(Building::Barracks, site);
    building.m_eBuildState = BuildState::Idle;
    return building;
}

class PlotsInRowsOfSix : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // This stage leaves one plot of each row to the field: two rows of six.
        ASSERT_EQ(CXRenderUIinGame::Get().m_iBuildRange, 1);
        // Plots 0 to 5 form the first row and 6 to 11 the second. If this fails, the test body is
        // not run.
        ASSERT_EQ(OwnPlots().size(), 12u);
        CloseEveryPlot();
    }
};

TEST_F(PlotsInRowsOfSix, BuiltBuildingOpensTheNextPlotAndThePreviousInItsRow) {
    struct Opening {
        int plot;
        std::vector<int> open;  // the first of each row is always open
    };
    const Opening openings[] = {
        {0, {0, 1, 6}},
        {3, {0, 2, 3, 4, 6}},
        {5, {0, 4, 5, 6}},
        {6, {0, 6, 7}},  // the first of a row does not reach back into the row before
    };
    for (const Opening& opening : openings) {
        ClearField();
        // Without this, plots opened in the case before could show up in this one.
        CloseEveryPlot();
        const CXBuilding& building = BuiltOn(opening.plot);
        Step();
        EXPECT_EQ(OpenPlots(), opening.open) << opening.plot;
        ASSERT_TRUE(building.m_pPlot) << opening.plot;
        EXPECT_EQ(building.m_pPlot->m_iPlotNumber, opening.plot);
        EXPECT_EQ(building.m_pPlot->m_pOccupant.Get(), &building);
    }
}

TEST_F(PlotsInRowsOfSix, UnfinishedBuildingTakesItsPlotButOpensNoNeighbour) {
    CXBuilding& building = BuiltOn(3);
    building.m_eBuildState = BuildState::Foundation;
    Step();
    // Plot 3 is open under its own building, but 2 and 4 stay shut until it is finished.
    EXPECT_EQ(OpenPlots(), (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(building.m_pPlot->m_pOccupant.Get(), &building);
}

TEST_F(PlotsInRowsOfSix, FallenBuildingClosesItsPlotAndNeighboursUnlessAnotherKeepsThemOpen) {
    CXBuilding& middle = BuiltOn(3);
    Step();
    ASSERT_EQ(OpenPlots(), (std::vector<int>{0, 2, 3, 4, 6}));
    middle.SendDestroy();
    Step(2);
    EXPECT_EQ(OpenPlots(), (std::vector<int>{0, 6}));

    CloseEveryPlot();
    BuiltOn(1);
    CXBuilding& next = BuiltOn(3);
    Step();
    ASSERT_EQ(OpenPlots(), (std::vector<int>{0, 1, 2, 3, 4, 6}));
    next.SendDestroy();
    Step(2);
    // The building on 1 opens 0, 1 and 2, the one on 3 opens 2, 3 and 4. When the second falls, 3
    // and 4 close, while 2 is still held open by the first.
    EXPECT_EQ(OpenPlots(), (std::vector<int>{0, 1, 2, 6}));
}

}  // namespace
