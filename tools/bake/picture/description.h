// Reading the TOML descriptions of sheets and rigs, with every fault reported at its line.
#pragma once

#include <toml++/toml.h>

#include <deque>
#include <optional>

#include "job.h"
#include "picture/geometry.h"

[[noreturn]] void Fail(const toml::node& where, std::string_view what);
fs::path FileOf(const toml::node& node);

const toml::table& AsTable(const toml::node& node);
double AsNumber(const toml::node& node);
std::string AsText(const toml::node& node);

// An array's items, or a lone value as a list of one.
std::vector<const toml::node*> Items(const toml::node* node);

// Splits at white space.
std::vector<std::string> Words(std::string_view text);
// The numbers of a text such as "3 4" or "3,4", up to the first thing that is not one.
std::vector<double> ParseNumbers(std::string text);

// A stack of tables in which the first to have a key answers for it.
class Settings {
public:
    Settings() = default;
    explicit Settings(const toml::node& table) { FallBackOn(table); }

    void FallBackOn(const toml::node& table) { m_vTables.push_back(&AsTable(table)); }
    void FallBackOn(const Settings& other);
    const toml::table& Top() const { return *m_vTables.front(); }
    std::vector<fs::path> Files() const;

    // Fails on a key outside this space-separated list: a misspelt one would otherwise pass unnoticed.
    void Allow(std::string_view keys) const;

    const toml::node* Find(std::string_view key) const;
    const toml::node& Need(std::string_view key) const;
    double Number(std::string_view key, double fallback) const;
    int Integer(std::string_view key, int fallback) const { return Round(Number(key, fallback)); }
    bool Switch(std::string_view key, bool fallback = false) const;
    std::string Text(std::string_view key, std::string fallback = {}) const;
    std::vector<double> Numbers(std::string_view key) const;
    std::optional<Point> Pair(std::string_view key) const;

    // The entries of the sub-table `key` through the whole stack, those that take precedence last.
    std::vector<std::pair<std::string, const toml::node*>> Entries(std::string_view key) const;

private:
    std::vector<const toml::table*> m_vTables;
};

// Loads descriptions, each stacked on the one that its `like` names, and keeps them alive.
class Descriptions {
public:
    Descriptions(JobFiles& files, fs::path art) : m_files(files), m_art(std::move(art)) {}

    Settings LoadSheet(const std::string& name, const toml::node* askedBy);
    Settings LoadRig(const toml::node& name);

private:
    Settings Load(const fs::path& file, bool isRig);

    JobFiles& m_files;
    fs::path m_art;
    std::deque<toml::table> m_listTables;
    std::set<fs::path> m_loading;
};

std::vector<fs::path> FindSheetDescriptions(const fs::path& art);
