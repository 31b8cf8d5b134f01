// A subcommand of playtest. Each file in commands/ defines one as a constant, which registers it.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct DriverOptions;

namespace CLI {
class App;
}

// The flags of one subcommand. It keeps the slow-compiling parser out of the commands' files.
class Flags {
public:
    explicit Flags(CLI::App& app) : m_app(app) {}

    // A name without dashes is a positional argument.
    void Add(const std::string& name, std::string& value, const std::string& help);
    void Add(const std::string& name, std::vector<std::string>& values, const std::string& help);
    void Add(const std::string& name, int& value, const std::string& help);
    void Add(const std::string& name, long& value, const std::string& help);
    void Add(const std::string& name, float& value, const std::string& help);
    void Add(const std::string& name, bool& value, const std::string& help);
    // --save-dir, --asset-dir, --seed, --ad-server and --verbose.
    void Add(DriverOptions& options);
    void SetFooter(const std::string& text);

private:
    CLI::App& m_app;
};

struct Command {
    // `run` answers the exit code.
    Command(const char* name, const char* summary, std::function<void(Flags&)> declare, std::function<int()> run);

    const char* name;
    const char* summary;
    std::function<void(Flags&)> declare;
    std::function<int()> run;
};
