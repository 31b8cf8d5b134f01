/*
 * Measures the baked sound files themselves: that the mixer can load them, that effects are
 * distinct and evenly loud, and that music loops smoothly. The names come from tables of numbered
 * families, so a missing file fails its test. Effects are read as raw samples behind the WAV
 * header, and music is decoded with mpg123. Both end up as 16-bit samples, which Peak and Decibels
 * then judge against fixed limits.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "host/headless.h"
#include "host/mixer.h"

namespace {

constexpr std::size_t c_iSampleRate = 44100;
// The size of a plain PCM header. An effect with further chunks before its data would have them
// read as sound.
constexpr std::size_t c_iWavHeader = 44;

using Samples = std::vector<std::int16_t>;

// Numbers start at 01 and have two digits, so {"gun", 12} with "wav" gives gun01.wav to gun12.wav.
std::vector<std::string> Numbered(std::initializer_list<std::pair<const char*, int>> families, const char* extension) {
    std::vector<std::string> names;
    for (const auto& [family, count] : families) {
        for (int n = 1; n <= count; ++n) names.push_back(fmt::format("{}{:02}.{}", family, n, extension));
    }
    return names;
}

std::vector<std::string> EffectNames() {
    auto names = Numbered({{"cursor", 14},
                           {"boom", 5},
                           {"fire", 1},
                           {"gun", 12},
                           {"hit", 3},
                           {"laser", 10},
                           {"punch", 11},
                           {"sword", 5},
                           {"voice", 9},
                           {"zom", 12}},
                          "wav");
    // Added by itself because a family would also ask for warning01 and warning02.
    names.push_back("warning03.wav");
    return names;
}

std::vector<std::string> MusicNames() {
    auto names = Numbered({{"music", 10}}, "mp3");
    names.push_back("music_loop.mp3");
    return names;
}

Samples ReadEffect(const std::string& name) {
    const auto bytes = host::ReadFile(host::FindFile(name)).value();
    Samples samples((bytes.size() - c_iWavHeader) / 2);
    std::memcpy(samples.data(), bytes.data() + c_iWavHeader, samples.size() * 2);
    return samples;
}

enum class Channel { Left, Mixed };

// One channel, or both mixed as a single speaker plays them, without the encoder's padding.
Samples ReadMusic(const std::string& name, Channel channel = Channel::Left) {
    // The handle is freed by mpg123_delete on every way out, the early return included.
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, channel == Channel::Left ? MPG123_MONO_LEFT : MPG123_MONO_MIX, 0);
    // An empty result fails the length check of the music test before anything is measured.
    if (mpg123_open_fixed(decoder.get(), host::FindFile(name).c_str(), MPG123_MONO, MPG123_ENC_SIGNED_16) != MPG123_OK)
        return {};

    // The length only sizes the buffer; the bytes really decoded decide how many samples are kept.
    Samples samples(mpg123_length(decoder.get()));
    std::size_t bytes = 0;
    mpg123_read(decoder.get(), samples.data(), samples.size() * 2, &bytes);
    samples.resize(bytes / 2);
    return samples;
}

// Mean power against full scale: a constant signal at INT16_MAX gives 0, and one at half of it
// about -6. The tiny starting energy keeps the logarithm finite for pure silence.
double Decibels(std::span<const std::int16_t> samples) {
    double energy = 1e-9;
    for (const double sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / static_cast<double>(samples.size()) / INT16_MAX / INT16_MAX);
}

int Peak(const Samples& samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    // Negated as an int, so the lowest sample, -32768, gives 32768 without overflow.
    return std::max<int>(-low, high);
}

class BakedSound : public testing::Test {
    host::Headless m_host{{}};
};

TEST_F(BakedSound, TheMixerLoadsEveryFile) {
    // Has to be set before the mixer opens, so that the test runs on a machine without a sound
    // device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = host::Mixer::Open();
    ASSERT_TRUE(mixer);
    for (const std::string& name : EffectNames()) EXPECT_TRUE(mixer->LoadEffect(name)) << name;
    for (const std::string& name : MusicNames()) EXPECT_TRUE(mixer->LoadMusic(name)) << name;
}

TEST_F(BakedSound, EffectsAreDistinctLevelAndFreeOfClicks) {
    // 3528 samples, or 80 milliseconds.
    constexpr std::size_t stretch = c_iSampleRate * 8 / 100;
    std::set<Samples> seen;
    for (const std::string& name : EffectNames()) {
        SCOPED_TRACE(name);
        const Samples samples = ReadEffect(name);
        ASSERT_GT(samples.size(), stretch);
        EXPECT_LT(samples.size(), 3 * c_iSampleRate);
        EXPECT_LT(Peak(samples), 30000);
        // A sound that starts or stops far from zero makes a jump, heard as a click.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 8);

        double loudest = -100;
        // The window moves on by 441 samples, a tenth of a second's tenth, and the loudest one
        // counts. A long quiet tail thus does not lower an effect's level.
        for (std::size_t i = 0; i + stretch <= samples.size(); i += stretch / 8) {
            loudest = std::max(loudest, Decibels(std::span(samples).subspan(i, stretch)));
        }
        EXPECT_NEAR(loudest, -16, 2);
        // The set refuses samples it already holds, so two names with the same sound fail here.
        EXPECT_TRUE(seen.insert(samples).second);
    }
}

TEST_F(BakedSound, MusicIsLongLevelAndLoopsWithoutASeam) {
    // 220 samples, about 5 milliseconds.
    constexpr std::size_t moment = c_iSampleRate / 200;
    for (const std::string& name : MusicNames()) {
        SCOPED_TRACE(name);
        const Samples samples = ReadMusic(name);
        ASSERT_GE(samples.size(), 45 * c_iSampleRate);
        EXPECT_LT(Peak(samples), 31000);
        EXPECT_NEAR(Decibels(samples), -23.5, 2);

        // Neither end may be near silence, or a gap would be heard at each repeat. The last sample
        // must also lie close to the first, since they meet when the music loops.
        EXPECT_GT(Decibels(std::span(samples).first(moment)), -55);
        EXPECT_GT(Decibels(std::span(samples).last(moment)), -55);
        EXPECT_LT(std::abs(samples.front() - samples.back()), 1200);

        // Voices in opposite phase on the two sides would vanish from a single speaker.
        EXPECT_NEAR(Decibels(ReadMusic(name, Channel::Mixed)), Decibels(samples), 3);
    }
}

}  // namespace
