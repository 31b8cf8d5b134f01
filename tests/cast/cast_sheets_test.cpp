// Every fighter sheet that has been drawn must hold what the rules ask of it: its motions and their frames, an
// attack rectangle that reaches as far as the kind's range on each melee attack, and the parts that the costume rules
// take off.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "battle/names/create_ids.h"
#include "battle/names/motions.h"
#include "frame/sprite/sprite.h"
#include "frame/sprite/texture_loader.h"
#include "playtest/cast_needs.h"
#include "playtest/driver.h"

namespace {

// Set once the whole cast has been drawn: from then on a sheet that has no source fails too.
constexpr bool c_bCastComplete = true;

// Parts land on whole units, so a reach may fall short of the range by the rounding.
constexpr float c_fReachTolerance = 1;

// Built from the path the compiler recorded for this source, so tests/cast/../../art is the art
// folder at the root of the tree. The sources must still lie there when the test runs.
const std::filesystem::path c_artDir = std::filesystem::path(__FILE__).parent_path() / "../../art";

// Searches the whole art tree for the exact file name, so a sheet may sit in whatever subfolder.
// The iterator throws if the art folder itself is missing, which fails the test instead of
// counting every sheet as undrawn.
bool HasSource(const std::string& sheet) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(c_artDir)) {
        if (entry.path().filename() == sheet + ".toml") return true;
    }
    return false;
}

// One frame is enough, but its rectangle must have both width and height, so a frame left at zeros
// does not count. With a reach of 60 and the tolerance of 1, a right edge at 59 passes and one at
// 40 does not.
bool HasStrike(const _tVXSPRITEMOTION& motion, float reach) {
    return std::ranges::any_of(motion.frames, [reach](const _tVXSPRITEFRAME& frame) {
        const bool boxed = frame.attackRight > frame.attackLeft && frame.attackBottom > frame.attackTop;
        return boxed && frame.attackRight >= reach - c_fReachTolerance;
    });
}

// A part matches by its x0 and y0 alone, whatever its size, and one match in any frame of any
// motion is enough. The same search thus serves to demand a corner and to forbid one.
bool HoldsCorner(const _tVXSPRITE& sprite, PVRTVec2 corner) {
    for (const _tVXSPRITEMOTION& motion : sprite.motions) {
        for (const _tVXSPRITEFRAME& frame : motion.frames) {
            for (const _tVXSPRITEPART& part : frame.parts) {
                if (PVRTVec2(static_cast<float>(part.x0), static_cast<float>(part.y0)) == corner) return true;
            }
        }
    }
    return false;
}

// The casts drop the decimals that to_string would print for a float, giving (59, 1).
std::string Name(PVRTVec2 corner) {
    return "(" + std::to_string(static_cast<int>(corner.x)) + ", " + std::to_string(static_cast<int>(corner.y)) + ")";
}

// One line for each thing the sheet lacks.
std::vector<std::string> FindShortfalls(const SheetNeed& need, const _tVXSPRITE& sprite) {
    std::vector<std::string> shortfalls;
    for (const auto& [motion, wanted] : need.motions) {
        const int frames = sprite.GetFrameCount(motion);
        if (frames < wanted.leastFrames) {
            // A motion that is short of frames gives this line only. The strike is looked for once
            // the count is met, which also means that there is a motion for FindMotion to find.
            shortfalls.push_back("motion " + std::to_string(motion) + " has " + std::to_string(frames) +
                                 " frames of the " + std::to_string(wanted.leastFrames) + " it needs");
        } else if (wanted.strikes && !HasStrike(*sprite.FindMotion(motion), wanted.reach)) {
            shortfalls.push_back(
                fmt::format("motion {} has no attack rectangle reaching {:.1f}", motion, wanted.reach));
        }
    }
    for (const PVRTVec2 corner : need.corners) {
        if (!HoldsCorner(sprite, corner)) shortfalls.push_back("no part at the costume corner " + Name(corner));
    }
    // Here the test is turned round: a part that is found is the shortfall. These lines come last,
    // after the motions and the wanted corners, and ShortfallsNameWhatIsMissing compares the list
    // in that order.
    for (const PVRTVec2 corner : need.hiddenCorners) {
        if (HoldsCorner(sprite, corner)) shortfalls.push_back("a part at " + Name(corner) + ", which is never shown");
    }
    return shortfalls;
}

// The survey of needs is made once for the suite and shared by its tests, which only read it.
// Sheet and SheetOf hand out references and pointers into that one vector, so they hold until the
// suite is torn down and would dangle if a test changed the vector's size.
class CastSheets : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_driver = new Driver();
        // The survey is taken from a running driver, so the driver has to be made first.
        s_needs = new std::vector<SheetNeed>(FindCastNeeds(*s_driver));
    }
    static void TearDownTestSuite() {
        delete s_needs;
        delete s_driver;
    }

    static const SheetNeed& Sheet(const std::string& name) {
        const auto found = std::ranges::find(*s_needs, name, &SheetNeed::sheet);
        EXPECT_NE(found, s_needs->end()) << name;
        return *found;
    }
    // Several kinds can share a sheet, so each need's list of kinds is searched. The first sheet
    // that lists the kind is returned, or null when none does.
    static const SheetNeed* SheetOf(int createID) {
        for (const SheetNeed& need : *s_needs) {
            if (std::ranges::find(need.kinds, createID, &KindUse::id) != need.kinds.end()) return &need;
        }
        return nullptr;
    }

    static inline Driver* s_driver = nullptr;
    static inline std::vector<SheetNeed>* s_needs = nullptr;
};

// Compares each needed sheet as baked with what the survey asks. Failures are added without
// stopping, so one run lists every shortfall of every sheet.
TEST_F(CastSheets, DrawnSheetsHoldWhatTheRulesAsk) {
    std::vector<std::string> undrawn;
    for (const SheetNeed& need : *s_needs) {
        if (!HasSource(need.sheet)) {
            undrawn.push_back(need.sheet);
            continue;
        }
        // A fresh sprite for each sheet, so that no motion of the one before can hide a gap.
        _tVXSPRITE sprite;
        if (!CXTextureLoader::On2D(need.sheet, sprite)) {
            // The source exists, so a failed load is an error of its own and not an undrawn sheet.
            // There is nothing to measure, hence the skip.
            ADD_FAILURE() << need.sheet << " has a source but was not baked";
            continue;
        }
        for (const std::string& shortfall : FindShortfalls(need, sprite)) {
            ADD_FAILURE() << need.sheet << ": " << shortfall;
        }
    }

    std::cout << undrawn.size() << " of " << s_needs->size() << " fighter sheets are not drawn yet:";
    for (const std::string& sheet : undrawn) std::cout << ' ' << sheet;
    std::cout << '\n';
    // The list above is printed either way; the constant only decides whether a sheet without a
    // source also fails the test.
    if (c_bCastComplete) {
        EXPECT_TRUE(undrawn.empty());
    }
}

// Checks FindShortfalls itself on a sheet made by hand: first with one fault of each sort, then
// with each fault mended.
TEST_F(CastSheets, ShortfallsNameWhatIsMissing) {
    SheetNeed need;
    need.motions[Motion::Attack1] = {.leastFrames = 3, .strikes = true, .reach = 60};
    need.motions[Motion::Attack2] = {.leastFrames = 2, .strikes = true, .reach = 60};
    // An empty need still asks for one frame, as the expected line for motion 40 shows.
    need.motions[Motion::Hurt] = {};
    need.corners = {{59, 1}};
    need.hiddenCorners = {{59, 2}};

    _tVXSPRITE sprite;
    // Makes motions 0 to 39, so Hurt, number 40, lies just past the end and must count as having
    // no frames.
    sprite.motions.resize(Motion::Hurt);
    sprite.motions[Motion::Attack1].frames.resize(2);
    sprite.motions[Motion::Attack2].frames.resize(2);
    // Assigning the frame replaces all of it, so its parts have to be set afterwards. The box ends
    // at 40, short of the 59 that a reach of 60 allows.
    sprite.motions[Motion::Attack2].frames[1] = {
        .attackLeft = 0, .attackTop = -70, .attackRight = 40, .attackBottom = 0};
    sprite.motions[Motion::Attack2].frames[1].parts = {{.x0 = 59, .y0 = 2}};

    const std::vector<std::string> expected = {
        "motion 3 has 2 frames of the 3 it needs",  "motion 4 has no attack rectangle reaching 60.0",
        "motion 40 has 0 frames of the 1 it needs", "no part at the costume corner (59, 1)",
        "a part at (59, 2), which is never shown",
    };
    EXPECT_EQ(FindShortfalls(need, sprite), expected);

    sprite.motions[Motion::Attack1].frames.resize(3);
    // The right edge at 59 is the least that passes for a reach of 60, so this tries the tolerance
    // at its limit.
    sprite.motions[Motion::Attack1].frames[2] = {
        .attackLeft = 0, .attackTop = -70, .attackRight = 59, .attackBottom = 0};
    sprite.motions[Motion::Attack2].frames[1].attackRight = 75;
    sprite.motions.resize(Motion::Hurt + 1);
    sprite.motions[Motion::Hurt].frames.resize(1);
    sprite.motions[Motion::Hurt].frames[0].parts = {{.x0 = 59, .y0 = 1}};
    // Takes away the part at the hidden corner (59, 2). The wanted corner (59, 1) now comes from
    // the Hurt frame alone.
    sprite.motions[Motion::Attack2].frames[1].parts.clear();
    EXPECT_TRUE(FindShortfalls(need, sprite).empty());
}

// The survey reads the rules; these kinds stand for each way it reaches a motion.
TEST_F(CastSheets, NeedsFollowTheRules) {
    // The rule is text for the failure message and takes no part in the check.
    struct Case {
        int createID;
        int motion;
        const char* rule;
    };
    const Case cases[] = {
        {Zombie::Walker, Motion::Attack1, "the attack table"},
        {Hero::Martial, Motion::Finisher3, "a combo"},
        {Hero::Martial, Motion::Super4, "the super skill's stages"},
        {Hero::Martial, Motion::Jump, "leaving a wrecked mecha"},
        {Hero::Martial, Motion::DownHeavy, "a hero's death"},
        {Mech::MotorCube, Motion::Fall, "a flying mechanic's descent"},
        {Mech::MotorCube, Motion::DownAlt, "a flying mechanic downed on the ground"},
        {Unit::Defender, Motion::HurtAlt, "a defender's flinch"},
        {Zombie::Sleeper, Motion::DownAlt, "lying in wait"},
        {Zombie::Chemist, Motion::Fall, "being let out of a hopper"},
        {Hero::MartialMecha, Motion::VehicleAlt, "an effect that borrows the sheet"},
        {Unit::Marine, Motion::ArmourPiece, "armour that breaks"},
    };
    for (const Case& rule : cases) {
        const SheetNeed* need = SheetOf(rule.createID);
        // Stops the test here if no sheet lists the kind, since the next check reads through the
        // pointer.
        ASSERT_NE(need, nullptr) << rule.createID;
        EXPECT_TRUE(need->motions.contains(rule.motion))
            << need->sheet << " lacks motion " << rule.motion << " of " << rule.rule;
    }
    // The cases above ask only that motions are present, and a survey that gave every motion to
    // every sheet would meet them. This one must be absent.
    EXPECT_FALSE(SheetOf(Zombie::Walker)->motions.contains(Motion::Super1)) << "only the super users reach it";
}

TEST_F(CastSheets, NeedsMeasureFramesReachAndCorners) {
    const SheetNeed& walker = *SheetOf(Zombie::Walker);
    const auto scale = walker.kinds.front().scale.x;
    // The walker's bite reaches 47 by its statistics, and its sheet is drawn at the kind's scale.
    EXPECT_TRUE(walker.motions.at(Motion::Attack1).strikes);
    // Reach is kept in the sheet's own units, so the distance on the field is divided by the
    // scale: at a scale of 0.5, say, 47 on the field would need 94 on the sheet.
    EXPECT_FLOAT_EQ(walker.motions.at(Motion::Attack1).reach, 47 / scale);
    EXPECT_FALSE(Sheet("player_002_02").motions.at(Motion::Attack1).strikes) << "a soldier shoots";
    EXPECT_FALSE(Sheet("player_002_02").motions.at(Motion::Attack1).shotFrames.empty());

    // No statistic gives a combo's reach, but the throw that ends it must land.
    EXPECT_TRUE(SheetOf(Hero::Martial)->motions.at(Motion::Finisher1).strikes);
    // The at() call throws if the motion is missing, so this asks both that Super1 is needed and
    // that it need not strike.
    EXPECT_FALSE(SheetOf(Hero::Martial)->motions.at(Motion::Super1).strikes);

    const SheetNeed& marine = *SheetOf(Unit::Marine);
    EXPECT_EQ(marine.motions.at(Motion::ArmourPiece).leastFrames, 2) << "two stages break";
    // The vectors are compared whole, so an extra corner or another order fails too.
    EXPECT_EQ(marine.corners, (std::vector<PVRTVec2>{{67, 7}, {43, 47}}));
    EXPECT_EQ(SheetOf(Zombie::Walker)->hiddenCorners, (std::vector<PVRTVec2>{{223, 3}}));
}

}  // namespace
