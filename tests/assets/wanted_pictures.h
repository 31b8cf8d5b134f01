// What the picture checks share: the files and the frames that were asked for in vain and that a player would have
// missed, and the touches that lead through a running tutorial.
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "battle/factory/catalogue.h"
#include "battle/screen/battle_sheets.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/sprite/missing_frames.h"
#include "host/headless.h"
#include "playtest/driver.h"

namespace pictures_test {

// The sheets that some kind of the factory is drawn with, the fighters' among them.
inline std::set<std::string> FindDrawnFighterSheets() {
    std::set<std::string> drawn;
    const auto note = [&drawn](const KindLook& look) {
        if (look.sprite) drawn.insert(GetBattleSheetName(*look.sprite));
    };
    for (const FighterKind& kind : FighterKinds()) note(kind.Look());
    for (const BuildingKind& kind : BuildingKinds()) note(kind.Look());
    for (const SceneryKind& kind : SceneryKinds()) note(kind.Look());
    for (const ShotKind& kind : ShotKinds()) note(kind.Look());
    for (const EffectKind& kind : EffectKinds()) note(kind.Look());
    return drawn;
}

// The battle and the shop register a sheet for every place in the fighters' numbering, though no kind is drawn with
// some of those places, and the battle also registers five sheets of heroes and machines that nothing draws. A player
// cannot miss what is never drawn, so a file of theirs that is not there is no fault.
inline bool IsNeverShown(const std::string& sheet) {
    static const std::set<std::string> c_undrawn = {"hero_korvath", "hero_threlmane", "mecha_kor_cycle",
                                                    "mecha_kor_crawler", "mecha_kor_wing"};
    static const std::set<std::string> c_drawnFighters = FindDrawnFighterSheets();
    if (c_undrawn.contains(sheet)) return true;
    const bool fighter = sheet.starts_with("player_") || sheet.starts_with("zombie_");
    return fighter && !c_drawnFighters.contains(sheet);
}

// One line for each wanted file that was not found and each motion or frame that a registered sheet lacked, since
// the driver last launched.
inline std::vector<std::string> FindMissingPictures() {
    std::vector<std::string> missing;
    for (const std::string& file : host::GetRecord().missingFiles) {
        if (!IsNeverShown(std::filesystem::path(file).stem().string())) missing.push_back("file " + file);
    }
    for (const auto& [frame, draws] : g_missingFrames) {
        missing.push_back(
            fmt::format("sheet {} motion {} frame {} ({} draws)", frame.sheet, frame.motion, frame.frame, draws));
    }
    return missing;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += "\n  " + line;
    return joined;
}

// For EXPECT_TRUE: a failure lists what is missing.
inline testing::AssertionResult EveryPictureFound() {
    const std::vector<std::string> missing = FindMissingPictures();
    if (missing.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "missing:" << JoinLines(missing);
}

// Taps each highlight that the running tutorial or scene waits on, and lets the rest play, until it is over. False
// when it has not ended within the frames allowed.
inline bool PlayThroughScript(Driver& driver, int maxFrames = 6000) {
    const long last = driver.GetFrameCount() + maxFrames;
    while (CXRenderUIScript::IsActive() && driver.GetFrameCount() < last) {
        if (const auto awaited = CXRenderUIScript::Get().GetAwaitedTap()) {
            driver.Tap(*awaited);
        } else {
            driver.Step();
        }
    }
    return !CXRenderUIScript::IsActive();
}

}  // namespace pictures_test
