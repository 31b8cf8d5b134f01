/*
 * Prints what FindCastNeeds works out about each fighter sheet, one JSON object a line, for the
 * sheets whose names match the pattern. ToJson builds the text piece by piece with the small
 * joining helpers above it, and Run does the filtering and printing.
 */
#include <fmt/core.h>
#include <fnmatch.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "playtest/cast_needs.h"
#include "playtest/command.h"
#include "playtest/driver.h"

namespace {

DriverOptions g_options;
std::string g_pattern = "*";

std::string JoinNumbers(const std::set<int>& numbers) {
    std::string text;
    // A set iterates in ascending order without duplicates, so 7 and 2 come out as "[2, 7]", and
    // an empty set as "[]".
    for (const int number : numbers) text += (text.empty() ? "" : ", ") + std::to_string(number);
    return "[" + text + "]";
}

std::string JoinCorners(const std::vector<PVRTVec2>& corners) {
    std::string text;
    for (const PVRTVec2 corner : corners)
        text += fmt::format("{}[{}, {}]", text.empty() ? "" : ", ", corner.x, corner.y);
    return "[" + text + "]";
}

// Nothing is escaped, so the text must hold no quote, backslash or control character if the JSON
// is to stay valid.
std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

// One line, without the line break.
std::string ToJson(const SheetNeed& need) {
    // Doubled braces are fmt's way to write one literal brace. The object and its "kinds" array
    // stay open here, and later pieces close them.
    std::string json = fmt::format(R"({{"sheet": {}, "sprite": {}, "kinds": [)", Quote(need.sheet), need.sprite);
    // By now the text is no longer empty, so a flag decides about the comma where the helpers can
    // test for an empty string.
    for (bool first = true; const KindUse& kind : need.kinds) {
        json += fmt::format(R"({}{{"id": {}, "scale": [{}, {}], "body": [{}, {}, {}]}})", first ? "" : ", ", kind.id,
                            kind.scale.x, kind.scale.y, kind.width, kind.height, kind.radius);
        first = false;
    }
    json += R"(], "motions": [)";
    for (bool first = true; const auto& [motion, m] : need.motions) {
        std::string reasons;
        for (const std::string& reason : m.reasons) reasons += (reasons.empty() ? "" : ", ") + Quote(reason);
        json += fmt::format(R"({}{{"motion": {}, "frames": {}, "named": {}, "shots": {})", first ? "" : ", ", motion,
                            m.leastFrames, JoinNumbers(m.namedFrames), JoinNumbers(m.shotFrames));
        // The motion's object is still open here, so this key can be left out. A reader can then
        // tell a motion that does not strike from one that strikes with reach 0.
        if (m.strikes) json += fmt::format(R"(, "strike": {{"reach": {}}})", m.reach);
        json += fmt::format(R"(, "by": [{}]}})", reasons);
        first = false;
    }
    return json + R"(], "corners": )" + JoinCorners(need.corners) + R"(, "hidden": )" +
           JoinCorners(need.hiddenCorners) + "}";
}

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
        // fnmatch answers 0 for a match and compares the whole name, so 'zombie' alone does not
        // select 'zombie_001'. A pattern that fits nothing prints nothing and still succeeds.
        if (fnmatch(g_pattern.c_str(), need.sheet.c_str(), 0) == 0) std::cout << ToJson(need) << '\n';
    }
    return EXIT_SUCCESS;
}

const Command c_needs("needs", "Print what the rules ask of every fighter sheet, a JSON line each", Declare, Run);

}  // namespace
