// Going from screen to screen for a long while costs no memory: each change frees what the screen before it loaded.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <limits>
#include <vector>

#include "playtest/driver.h"

namespace {

// The sanitizers hold freed memory back on purpose, so the resident size says nothing under them.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool c_bSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool c_bSanitized = true;
#else
constexpr bool c_bSanitized = false;
#endif
#else
constexpr bool c_bSanitized = false;
#endif

long ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

// A round of twelve changes: a battle in each area, with a front screen between two battles. Each is drawn a few
// times, so that every picture it shows is decoded and handed to GL.
constexpr int c_iRound = 12;
// Rounds run before the count begins, and rounds counted: a hundred and eight changes.
constexpr int c_iSettlingRounds = 2;
constexpr int c_iCountedRounds = 9;

void ChangeScreen(Driver& driver, int change) {
    constexpr ViewID c_fronts[] = {ViewID::Title, ViewID::Map, ViewID::MapMini, ViewID::Shop};
    if (change % 2 == 0) {
        driver.OpenBattle(change / 2 % 6, 5);
    } else {
        driver.OpenView(c_fronts[change / 2 % 4]);
    }
    driver.Step(3);
}

TEST(ScreenMemoryTest, AHundredScreenChangesLeaveTheResidentSizeFlat) {
    if (c_bSanitized) GTEST_SKIP() << "resident size is not telling under the sanitizers";
    Driver driver({.drawing = host::Drawing::Pixels});
    // The first rounds load what is kept for the whole run (fonts, sounds), let the allocator settle and let the
    // software GL build the programs it keeps for each new state.
    int change = 0;
    for (; change < c_iSettlingRounds * c_iRound; ++change) ChangeScreen(driver, change);

    // The size swings by some megabytes within a round with what the screen holds, so each round counts by its
    // least: a leak raises that, a passing peak does not.
    std::vector<long> least;
    for (; change < (c_iSettlingRounds + c_iCountedRounds) * c_iRound; ++change) {
        if (change % c_iRound == 0) least.push_back(std::numeric_limits<long>::max());
        ChangeScreen(driver, change);
        least.back() = std::min(least.back(), ResidentMegabytes());
    }
    std::cout << "least resident size of each round in MB:";
    for (const long size : least) std::cout << ' ' << size;
    std::cout << '\n';
    // A leak of a third of a megabyte a change would add thirty over the hundred changes.
    EXPECT_LE(least.back() - least.front(), 16)
        << "resident size grew from " << least.front() << " to " << least.back() << " MB";
}

}  // namespace
