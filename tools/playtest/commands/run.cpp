/*
 * Launches the game, opens a battle if one was asked for, then lets RunScript play standard input;
 * its answer becomes the exit status.
 */
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "frame/app/game_state.h"
#include "playtest/command.h"
#include "playtest/driver.h"
#include "playtest/script.h"

namespace {

DriverOptions g_options;
std::string g_stage;

void Declare(Flags& flags) {
    flags.Add(g_options);
    flags.Add("--stage", g_stage, "Start in this battle, as AREA-STAGE (both count from 0)");
    flags.SetFooter(c_strScriptHelp);
}

bool OpenStage(Driver& driver, const std::string& name) {
    std::istringstream text(name);
    int area = 0, mini = 0;
    char dash = 0;
    // The end-of-text test refuses leftovers: "2-3" passes, while "2", "2-" and "2-3x" do not.
    // "2--1" parses as stage -1 and falls to the range check below.
    if (!(text >> area >> dash >> mini) || dash != '-' || !text.eof()) return false;
    // The area is checked first, so StageCountOfArea is asked only about an area within range.
    if (area < 0 || area >= c_iAreaCount || mini < 0 || mini >= StageCountOfArea(area)) return false;
    driver.OpenBattle(area, mini);
    return true;
}

int Run() {
    Driver driver(g_options);
    if (!g_stage.empty() && !OpenStage(driver, g_stage)) {
        std::cerr << "there is no stage " << g_stage << '\n';
        return EXIT_FAILURE;
    }
    return RunScript(driver, std::cin, std::cout, std::cerr) ? EXIT_SUCCESS : EXIT_FAILURE;
}

const Command c_run("run", "Play the script on standard input", Declare, Run);

}  // namespace
