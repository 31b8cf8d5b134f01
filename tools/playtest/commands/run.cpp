#include <cstdlib>
#include <iostream>

#include "playtest/command.h"
#include "playtest/driver.h"
#include "playtest/script.h"

namespace {

DriverOptions g_options;

void Declare(Flags& flags) {
    flags.Add(g_options);
    flags.SetFooter(c_strScriptHelp);
}

int Run() {
    Driver driver(g_options);
    return RunScript(driver, std::cin, std::cout, std::cerr) ? EXIT_SUCCESS : EXIT_FAILURE;
}

const Command c_run("run", "Play the script on standard input", Declare, Run);

}  // namespace
