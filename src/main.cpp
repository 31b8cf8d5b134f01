/*
 * Turns the command line into settings and runs the desktop host with the game's main scene.
 */
#include <CLI/CLI.hpp>

#include "frame/app/main_scene.h"
#include "host/desktop.h"

int main(int argc, char** argv) {
    // The defaults go in before the options are bound, because capture_default_str copies them
    // into the help text.
    host::Settings settings{.assetDir = host::DefaultAssetDir(), .saveDir = host::DefaultSaveDir()};
    bool fullscreen = false;

    CLI::App flags("Zelkorin 2: build a base and send your units against the zombies.");
    flags.add_flag("--fullscreen", fullscreen, "Fill the screen");
    flags.add_option("--save-dir", settings.saveDir, "Folder of the save files")->capture_default_str();
    flags.add_option("--asset-dir", settings.assetDir, "Folder of the baked assets")->capture_default_str();
    flags.add_option("--ad-server", settings.adServer, "Address of the advertisement server; offline without one");
    flags.add_option("--ad-publisher", settings.adPublisher, "Publisher identifier for the banner");
    flags.add_flag("--verbose", settings.verbose, "Print the debug lines");
    // On --help or a bad option this macro returns from main with CLI11's exit code.
    CLI11_PARSE(flags, argc, argv);

    // The scene is passed as a function that makes it, so none is built here.
    return host::RunDesktop(settings, fullscreen, [] { return std::make_unique<CXMainScene>(); });
}
