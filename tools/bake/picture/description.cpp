/*
 * Reads TOML into checked values and into stacks of tables that answer for one another.
 * Descriptions parses a file, follows its `like` recursively and puts what that gives beneath the
 * file's own table. Settings hold only pointers into those parsed tables, so the Descriptions that
 * loaded them must outlive them. A value of the wrong type ends in Fail, which throws with the
 * file and line of the node.
 */
#include "picture/description.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <sstream>

void Fail(const toml::node& where, std::string_view what) {
    throw SourceError(FileOf(where), where.source().begin.line, what);
}

// Nodes know their file because Load passes the path to the parser; a node without one gives an
// empty path.
fs::path FileOf(const toml::node& node) {
    return node.source().path ? *node.source().path : std::string();
}

const toml::table& AsTable(const toml::node& node) {
    if (!node.is_table()) Fail(node, "a table is expected");
    return *node.as_table();
}

double AsNumber(const toml::node& node) {
    if (!node.is_number()) Fail(node, "a number is expected");
    return node.value_or(0.0);
}

std::string AsText(const toml::node& node) {
    if (!node.is_string()) Fail(node, "a string is expected");
    return node.as_string()->get();
}

// Null gives an empty list, so the result of Find can be passed straight in.
std::vector<const toml::node*> Items(const toml::node* node) {
    if (!node) return {};
    if (!node->is_array()) return {node};
    std::vector<const toml::node*> items;
    for (const toml::node& item : *node->as_array()) items.push_back(&item);
    return items;
}

std::vector<std::string> Words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::vector<double> ParseNumbers(std::string text) {
    // The stream skips white space but would stop at a comma.
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    std::vector<double> numbers;
    for (double number; in >> number;) numbers.push_back(number);
    return numbers;
}

void Settings::FallBackOn(const Settings& other) {
    // The other tables go to the end, so what is already stacked keeps precedence.
    m_vTables.insert(m_vTables.end(), other.m_vTables.begin(), other.m_vTables.end());
}

std::vector<fs::path> Settings::Files() const {
    std::vector<fs::path> files;
    for (const toml::table* table : m_vTables) files.push_back(FileOf(*table));
    return files;
}

// Checks the whole stack, so tables that came in through `like` must keep to the same list of
// keys.
void Settings::Allow(std::string_view keys) const {
    const std::vector<std::string> allowed = Words(keys);
    for (const toml::table* table : m_vTables) {
        for (const auto& [key, value] : *table) {
            if (std::ranges::count(allowed, key.str())) continue;
            Fail(value, fmt::format("unknown key '{}'; the keys here are: {}", key.str(), keys));
        }
    }
}

const toml::node* Settings::Find(std::string_view key) const {
    for (const toml::table* table : m_vTables) {
        if (const toml::node* node = table->get(key)) return node;
    }
    return nullptr;
}

const toml::node& Settings::Need(std::string_view key) const {
    // Blames the topmost table, though the key is missing from the whole stack. The stack must not
    // be empty here, as Top reads its first table.
    if (!Find(key)) Fail(Top(), fmt::format("'{}' is missing", key));
    return *Find(key);
}

double Settings::Number(std::string_view key, double fallback) const {
    return Find(key) ? AsNumber(*Find(key)) : fallback;
}

bool Settings::Switch(std::string_view key, bool fallback) const {
    const toml::node* node = Find(key);
    if (node && !node->is_boolean()) Fail(*node, "true or false is expected");
    return node ? node->as_boolean()->get() : fallback;
}

std::string Settings::Text(std::string_view key, std::string fallback) const {
    return Find(key) ? AsText(*Find(key)) : fallback;
}

std::vector<double> Settings::Numbers(std::string_view key) const {
    std::vector<double> numbers;
    // A missing key gives an empty list and a lone number a list of one.
    for (const toml::node* item : Items(Find(key))) numbers.push_back(AsNumber(*item));
    return numbers;
}

std::optional<Point> Settings::Pair(std::string_view key) const {
    if (!Find(key)) return std::nullopt;
    const std::vector<double> numbers = Numbers(key);
    if (numbers.empty() || numbers.size() > 2) Fail(*Find(key), "one or two numbers are expected");
    // One number serves for both axes: 3 gives (3, 3), and [3, 4] gives (3, 4).
    return Point{numbers.front(), numbers.back()};
}

std::vector<std::pair<std::string, const toml::node*>> Settings::Entries(std::string_view key) const {
    std::vector<std::pair<std::string, const toml::node*>> entries;
    // Runs from the bottom of the stack up. A name set in several tables appears once for each,
    // and a reader that lets later entries overwrite earlier ones gets the same answer as Find.
    for (const toml::table* table : m_vTables | std::views::reverse) {
        if (!table->contains(key)) continue;
        for (const auto& [name, value] : AsTable(*table->get(key))) entries.emplace_back(name.str(), &value);
    }
    return entries;
}

// `askedBy` is the node to blame for an unknown name; it is null when no description asked.
Settings Descriptions::LoadSheet(const std::string& name, const toml::node* askedBy) {
    for (const fs::path& file : FindSheetDescriptions(m_art)) {
        if (file.stem() == name) return Load(file, false);
    }
    const std::string what = fmt::format("no sheet is named '{}'", name);
    if (askedBy) Fail(*askedBy, what);
    throw std::runtime_error(what);
}

Settings Descriptions::LoadRig(const toml::node& name) {
    const fs::path file = m_art / "rigs" / (AsText(name) + ".toml");
    if (!fs::exists(file)) Fail(name, "art/rigs has no such rig");
    return Load(file, true);
}

Settings Descriptions::Load(const fs::path& file, bool isRig) {
    // `m_loading` holds the files whose `like` is still being followed. If a is like b and b is
    // like a, the second insert of a fails, which stops the endless recursion.
    if (!m_loading.insert(file).second) throw SourceError(file, 1, "'like' leads back to this file");
    try {
        // A deque leaves its elements where they are when it grows at the end. In a vector, growth
        // would move the tables and break the pointers that Settings hold.
        m_listTables.push_back(toml::parse(m_files.Read(file), file.string()));
    } catch (const toml::parse_error& error) {
        throw SourceError(file, error.source().begin.line, error.description());
    }
    // Taken before `like` is followed, since that loads further tables and back() would then be
    // another one.
    Settings settings(m_listTables.back());
    if (const toml::node* like = settings.Find("like")) {
        settings.FallBackOn(isRig ? LoadRig(*like) : LoadSheet(AsText(*like), like));
    }
    // From here on the file may be loaded again, as two sheets can be like the same one.
    m_loading.erase(file);
    return settings;
}

std::vector<fs::path> FindSheetDescriptions(const fs::path& art) {
    std::vector<fs::path> files = FindSources(art, ".toml");
    std::erase_if(files, [&](const fs::path& file) { return file.parent_path() == art / "rigs"; });
    return files;
}
