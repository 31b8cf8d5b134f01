/*
 * Hands the parsed options to RunMonkey and prints what it reports as one line of JSON. Declare
 * binds the flags to this file's globals, which Run reads once the command line has been parsed. A
 * fault prints where it happened and the picture's name and fails the process; otherwise the line
 * holds the totals and the visits to each view.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "playtest/campaign/monkey.h"
#include "playtest/command.h"
#include "playtest/driver.h"

namespace {

DriverOptions g_options;
long g_iFrames = 20'000;

void Declare(Flags& flags) {
    flags.Add(g_options);
    flags.Add("--frames", g_iFrames, "Frames to play, shared by the four starting saves");
    flags.SetFooter(
        "Starts from a fresh, a rich, a finished and a damaged save in turn, and exits non-zero on a crash, "
        "a position that is not finite, a save word out of range or a screen that can no longer be left.");
}

int Run() {
    // The seed is part of the name, so runs with different seeds can share a working folder, while
    // repeating a seed reuses its name.
    const std::string picture = fmt::format("monkey-{}.png", g_options.seed);
    const MonkeyReport report = RunMonkey(g_options, g_iFrames, picture);
    if (report.fault) {
        std::cout << fmt::format(R"({{"fault": "{}", "save": "{}", "frame": {}, "picture": "{}"}})", *report.fault,
                                 GetName(report.save), report.frame, picture)
                  << std::endl;
        return EXIT_FAILURE;
    }
    std::string seen;
    // The view goes in quotes because the keys of a JSON object must be strings.
    for (const auto& [view, count] : report.visits) {
        seen += fmt::format("{}\"{}\": {}", seen.empty() ? "" : ", ", view, count);
    }
    std::cout << fmt::format(R"({{"frames": {}, "events": {}, "visits": {{{}}}}})", report.frames, report.events, seen)
              << std::endl;
    return EXIT_SUCCESS;
}

const Command c_monkey("monkey", "Throw random touches, backgrounding and purchases at the game", Declare, Run);

}  // namespace
