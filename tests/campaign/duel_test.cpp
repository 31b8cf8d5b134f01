// Each dearer tier of a line beats the cheaper one one to one, and no kind is useless: each wins a duel against the
// cheapest kind. These are the goals of the statistics' tuning; a failure names the kind that falls short.
#include <gtest/gtest.h>

#include "battle/names/create_ids.h"
#include "battle/ui/loadout/catalogue.h"
#include "playtest/campaign/duel.h"
#include "playtest/driver.h"

namespace {

// A stage without a tutorial, a scene or a time limit.
constexpr int c_iArea = 2, c_iStage = 5;

// The duel with the first kind at the left end of the field, or turned, at the right.
DuelOutcome DuelFrom(Driver& driver, bool firstLeft, int first, int second) {
    return firstLeft ? Duel(driver, first, second) : Duel(driver, second, first);
}

class DuelTest : public testing::Test {
protected:
    void SetUp() override { m_driver.OpenBattle(c_iArea, c_iStage); }

    Driver m_driver;
};

// A flyer shoots down at what walks below it and is within reach once it has landed, so such a pair never stands
// off, whichever of the two is turned.
TEST_F(DuelTest, AFlyerAndAWalkerFightItOut) {
    const int walker = Unit::Fighter;
    for (const int flyer : {Mech::MotorCube, Mech::SkyCube, Mech::AngelCube}) {
        for (const bool flyerLeft : {true, false}) {
            const DuelOutcome outcome = DuelFrom(m_driver, flyerLeft, flyer, walker);
            EXPECT_NE(outcome.winner, 0) << "kind " << flyer << (flyerLeft ? " on the left" : " turned")
                                         << ", health left " << outcome.leftHealth << " and " << outcome.rightHealth;
        }
    }
}

TEST_F(DuelTest, EveryDearerTierBeatsTheCheaperOneOfItsLine) {
    for (int first = Catalogue::FirstUnit; first <= Catalogue::LastMechanic; first += Catalogue::Tiers) {
        for (int tier = 1; tier < Catalogue::Tiers; ++tier) {
            const int cheaper = Catalogue::ToCreateID(first + tier - 1), dearer = Catalogue::ToCreateID(first + tier);
            // Each takes either end of the field once, so that neither side's start decides.
            for (const bool dearerLeft : {true, false}) {
                const DuelOutcome outcome = DuelFrom(m_driver, dearerLeft, dearer, cheaper);
                EXPECT_EQ(outcome.winner, dearer)
                    << "kind " << dearer << " against " << cheaper << " after " << outcome.frames
                    << " frames, health left " << outcome.leftHealth << " and " << outcome.rightHealth;
            }
        }
    }
}

TEST_F(DuelTest, NoKindLosesToTheCheapestUnit) {
    const int cheapest = Catalogue::ToCreateID(Catalogue::Fighter);
    for (int number = Catalogue::FirstUnit + 1; number <= Catalogue::LastMechanic; ++number) {
        const int kind = Catalogue::ToCreateID(number);
        for (const bool kindLeft : {true, false}) {
            const DuelOutcome outcome = DuelFrom(m_driver, kindLeft, kind, cheapest);
            EXPECT_EQ(outcome.winner, kind)
                << "kind " << kind << (kindLeft ? " on the left" : " turned") << " after " << outcome.frames
                << " frames, health left " << outcome.leftHealth << " and " << outcome.rightHealth;
        }
    }
}

}  // namespace
