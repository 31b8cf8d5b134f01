#include <fnmatch.h>

#include <cstdlib>
#include <iostream>

#include "playtest/cast_needs.h"
#include "playtest/command.h"
#include "playtest/driver.h"

namespace {

DriverOptions g_options;
std::string g_pattern = "*";

void Declare(Flags& flags) {
    flags.Add("pattern", g_pattern, "Only the sheets whose names match this shell pattern, such as 'zombie_00*'");
    flags.Add(g_options);
    flags.SetFooter(
        "Each line gives a fighter sheet's kinds, and for each motion that the rules can reach: the least frame count, "
        "the frames that events name, the frames that fire shots, and for a melee attack the reach that an attack "
        "rectangle on one of its frames must have, in sheet units (0 where only a blow's effect says that it lands), "
        "and which rules reach it. Then the costume corners that the sheet must hold, and those where a part would "
        "never be shown.");
}

int Run() {
    Driver driver(g_options);
    for (const SheetNeed& need : FindCastNeeds(driver)) {
        if (fnmatch(g_pattern.c_str(), need.sheet.c_str(), 0) == 0) std::cout << ToJson(need) << '\n';
    }
    return EXIT_SUCCESS;
}

const Command c_needs("needs", "Print what the rules ask of every fighter sheet, a JSON line each", Declare, Run);

}  // namespace
