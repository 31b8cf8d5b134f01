/*
 * Plays a campaign from a prepared save and reports the outcome as a line of JSON and an exit
 * code. Declare ties the flags to the globals, and Run turns the two words for difficulty and
 * start into enum values. It then writes the save, starts the driver on that folder and hands over
 * to PlayCampaign.
 */
#include <cstdlib>
#include <iostream>
#include <map>

#include <fmt/core.h>

#include "playtest/campaign/campaign.h"
#include "playtest/campaign/save_fixtures.h"
#include "playtest/command.h"
#include "playtest/driver.h"
#include "playtest/temp_dir.h"

namespace {

// Flags takes these by reference, so they must outlive Declare; their initial values are the
// defaults.
DriverOptions g_options;
std::string g_difficulty = "easy";
std::string g_start = "fresh";
CampaignOptions g_campaign;

const std::map<std::string, Difficulty> c_difficulties = {
    {"very-easy", Difficulty::VeryEasy}, {"easy", Difficulty::Easy}, {"hard", Difficulty::Hard}};

void Declare(Flags& flags) {
    flags.Add(g_options);
    flags.Add("--difficulty", g_difficulty, "very-easy, easy or hard");
    flags.Add(
        "--start", g_start,
        "fresh; rich: halfway, with gold for everything; finished: everything done and bought, before the last stage");
    flags.Add("--idle", g_campaign.idle, "In battle, touch only what the tutorials and the result panel ask for");
    flags.Add("--no-shop", g_campaign.noShop, "Buy nothing but what the tutorials give");
    flags.Add("--max-battles", g_campaign.maxBattles, "Give up after this many battles");
    flags.Add("--shots", g_campaign.shotFolder, "Keep a picture of every battle now and then in this folder");
    flags.Add("--shot-every", g_campaign.shotEvery, "Frames between the pictures");
    flags.Add("--trace", g_campaign.trace, "Tell every touch in battle, and why");
    flags.Add("--max-frames", g_campaign.maxFrames, "Give up after this many frames (0: no limit)");
}

int Run() {
    const auto difficulty = c_difficulties.find(g_difficulty);
    if (difficulty == c_difficulties.end()) {
        std::cerr << "there is no difficulty " << g_difficulty << '\n';
        return EXIT_FAILURE;
    }
    // Difficulty and seed have no campaign flags of their own: they are copied in here, so the
    // driver and the campaign share one seed.
    g_campaign.difficulty = difficulty->second;
    g_campaign.seed = g_options.seed;
    const std::map<std::string, SaveFixture> starts = {
        {"fresh", SaveFixture::Fresh}, {"rich", SaveFixture::Rich}, {"finished", SaveFixture::Finished}};
    const auto start = starts.find(g_start);
    if (start == starts.end()) {
        std::cerr << "a campaign starts fresh, rich or finished, not " << g_start << '\n';
        return EXIT_FAILURE;
    }
    // Declared before the driver, so it is destroyed after it. Its path is used only when no save
    // folder was named; otherwise the fixture is written into the named one.
    TempDir folder;
    DriverOptions options = g_options;
    if (options.saveDir.empty()) options.saveDir = folder.Path();
    // Must come before the driver is built, so that the game launches with the save already in
    // place.
    WriteSaveFixture(start->second, options.saveDir, 0);
    Driver driver(options);
    const CampaignResult result = PlayCampaign(driver, g_campaign, std::cout);
    std::cout << fmt::format(R"({{"finished": {}, "stages": {}, "battles": {}, "losses": {}, "frames": {}, )"
                             R"("touches": {}}})",
                             result.finished, result.stages, result.battles, result.losses, result.frames,
                             result.touches)
              << std::endl;
    // A campaign that gives up, say at the battle limit, still prints its figures but exits with
    // failure.
    return result.finished ? EXIT_SUCCESS : EXIT_FAILURE;
}

const Command c_campaign("campaign", "Play the whole game from an empty save folder, by touches alone", Declare, Run);

}  // namespace
