// The sound baker: effect recipes into .wav files, scores into looping .mp3 files.
#pragma once

#include <toml++/toml.h>

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

constexpr int c_iSampleRate = 44100;

using Samples = std::vector<float>;

// Stops the bake, naming the file and line of the node.
[[noreturn]] void Reject(const toml::node& where, std::string_view reason);
const toml::node& Require(const toml::table& table, std::string_view key);
void WriteBytes(const std::filesystem::path& path, std::span<const char> bytes);

constexpr std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(seconds * c_iSampleRate);
}

// Brings the loudest stretch of that many samples to the level, rounding off whatever would then clip.
void Level(Samples& samples, std::size_t stretch, float decibels);

struct Note {
    int channel = 0, key = 0, velocity = 0;
    int step = 0, length = 0;
};

struct Instrument {
    int channel = 0, program = 0, volume = 0, pan = 0;
};

// Time is counted in steps, sixteen to the bar.
struct Score {
    double stepSeconds = 0;
    int steps = 0;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
};

Score ReadScore(const toml::table& source);

void BakeEffects(const toml::table& recipes, const std::filesystem::path& folder);
void BakeMusic(const Score& score, const char* soundFont, const std::filesystem::path& path);
