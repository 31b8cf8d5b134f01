/*
 * Turns the command line into a call of one registered Command. The commands are constants that
 * add themselves to a list before main starts; main makes a subcommand of each, lets it declare
 * its flags, parses, and runs the one chosen. Flags ties each option to a caller's variable by
 * reference, so those variables must still exist when the parsing happens.
 */
#include <CLI/CLI.hpp>

#include "playtest/command.h"
#include "playtest/driver.h"

namespace {

// A static inside a function is built on first use, so commands in other source files can register
// whatever the order in which their constants are initialised.
std::vector<const Command*>& GetCommands() {
    static std::vector<const Command*> commands;
    return commands;
}

}  // namespace

Command::Command(const char* name, const char* summary, std::function<void(Flags&)> declare, std::function<int()> run)
    : name(name), summary(summary), declare(std::move(declare)), run(std::move(run)) {
    // The list keeps the address, so a Command must stay in place for as long as main uses the
    // list.
    GetCommands().push_back(this);
}

void Flags::Add(const std::string& name, std::string& value, const std::string& help) {
    m_app.add_option(name, value, help);
}

void Flags::Add(const std::string& name, std::vector<std::string>& values, const std::string& help) {
    m_app.add_option(name, values, help);
}

void Flags::Add(const std::string& name, int& value, const std::string& help) {
    // This shows the variable's initial value in the help. The string overloads do not, so their
    // defaults have to be told in the help text.
    m_app.add_option(name, value, help)->capture_default_str();
}

void Flags::Add(const std::string& name, long& value, const std::string& help) {
    m_app.add_option(name, value, help)->capture_default_str();
}

void Flags::Add(const std::string& name, float& value, const std::string& help) {
    m_app.add_option(name, value, help)->capture_default_str();
}

// A flag takes no value; naming it is enough to set the variable.
void Flags::Add(const std::string& name, bool& value, const std::string& help) {
    m_app.add_flag(name, value, help);
}

void Flags::Add(DriverOptions& options) {
    Add("--save-dir", options.saveDir, "Folder of the save files (default: a temporary one)");
    Add("--asset-dir", options.assetDir, "Folder of the assets (default: the build's)");
    Add("--seed", options.seed, "Stands in for the calendar time");
    Add("--ad-server", options.adServer, "Address of the advertisement server");
    Add("--verbose", options.verbose, "Show the debug lines");
}

void Flags::SetFooter(const std::string& text) {
    m_app.footer(text);
}

int main(int argc, char** argv) {
    CLI::App app("Plays Zelkorin 2 without a window");
    app.require_subcommand(1);
    for (const Command* command : GetCommands()) {
        // Flags is only a short-lived wrapper. The subcommand belongs to app, so its options
        // outlast this loop.
        Flags flags(*app.add_subcommand(command->name, command->summary));
        command->declare(flags);
    }
    // On a bad command line or a request for help, this macro returns from main, so no command
    // runs.
    CLI11_PARSE(app, argc, argv);

    for (const Command* command : GetCommands()) {
        if (app.got_subcommand(command->name)) return command->run();
    }
    return EXIT_FAILURE;
}
