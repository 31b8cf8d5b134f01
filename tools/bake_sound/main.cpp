/*
 * Runs one of two jobs named on the command line: effects bakes recipes into a folder, music turns
 * a score into one .mp3 named after its source. Failures in either job reach main as exceptions
 * and end as one line on stderr and exit code 1, while wrong arguments give 2.
 */
#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

#include "sound.h"

void Reject(const toml::node& where, std::string_view reason) {
    throw toml::parse_error(std::string(reason).c_str(), where.source());
}

const toml::node& Require(const toml::table& table, std::string_view key) {
    // Reject does not return, so the pointer dereferenced below is never null.
    if (!table.contains(key)) Reject(table, fmt::format("\"{}\" is missing", key));
    return *table.get(key);
}

void WriteBytes(const std::filesystem::path& path, std::span<const char> bytes) {
    std::ofstream file(path, std::ios::binary);
    // Flushing before the test brings out errors that buffered bytes would otherwise meet only in
    // the destructor, unnoticed.
    if (!file.write(bytes.data(), std::ssize(bytes)).flush()) throw std::runtime_error("cannot write " + path.string());
}

int main(int argc, char** argv) {
    const std::string_view job = argc > 1 ? argv[1] : "";
    if (!(job == "effects" && argc == 4) && !(job == "music" && argc == 5)) {
        fmt::print(stderr, "usage: bake_sound effects RECIPES FOLDER | music SCORE FOLDER SOUND_FONT\n");
        return 2;
    }

    const std::filesystem::path source = argv[2], folder = argv[3];
    try {
        std::filesystem::create_directories(folder);
        const toml::table table = toml::parse_file(source.string());
        if (job == "effects") {
            BakeEffects(table, folder);
        } else {
            BakeMusic(ReadScore(table), argv[4], folder / source.filename().replace_extension(".mp3"));
        }
        return 0;
    } catch (const toml::parse_error& error) {
        fmt::print(stderr, "{}:{}: {}\n", source.string(), error.source().begin.line, error.description());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", source.string(), error.what());
    }
    return 1;
}
