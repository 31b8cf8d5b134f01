// Layered synthesis. The keys of a layer are explained at the top of sound/effects.toml.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <utility>

#include "sound.h"

namespace {

constexpr float c_fTau = 2 * std::numbers::pi_v<float>;
constexpr float c_fLoudness = -15;
constexpr double c_fLoudnessSeconds = 0.08;
constexpr double c_fEdgeSeconds = 0.002;

enum class Wave { Sine, Saw, Square, Noise };

// The order must match Wave, since ReadLayer casts a position in this list to the enum.
constexpr std::array<std::string_view, 4> c_strWaves = {"sine", "saw", "square", "noise"};
constexpr std::string_view c_strKeys[] = {"wave",  "at", "length", "attack", "decay", "gain",  "pitch", "vibrato",
                                          "rough", "fm", "low",    "high",   "band",  "vowel", "drive", "repeat"};

struct Vowel {
    char letter;
    std::array<float, 3> formants;
};

// Each row runs in the order of the gains below. These frequencies bypass the range check in
// ReadGlide, so a new row must itself stay above 0 and below half the sample rate.
constexpr Vowel c_vowels[] = {{'a', {760, 1180, 2500}}, {'e', {520, 1850, 2500}}, {'i', {290, 2250, 3000}},
                              {'o', {520, 860, 2400}},  {'u', {320, 780, 2250}},  {'r', {480, 1300, 1650}}};
constexpr std::array c_fFormantGains = {1.0f, 0.6f, 0.3f};

// Frequencies spread evenly over a layer's length, with a glide from each to the next.
struct Glide {
    // No points means that the layer does not use this setting. Test for that before calling At,
    // which reads a point without checking.
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }
    // Glides by ratio, not by difference, so the pitch moves evenly to the ear: half way from 100
    // to 400 is 200, not 250. Three points at progress 0.75 give position 1.5, midway between the
    // last two. At progress 1 the min keeps the second index inside the list.
    float At(float progress) const {
        const float position = progress * static_cast<float>(points.size() - 1);
        const auto index = static_cast<std::size_t>(position);
        const float from = points[index], to = points[std::min(index + 1, points.size() - 1)];
        return from * std::pow(to / from, position - static_cast<float>(index));
    }
};

// A state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    // Call once for each sample, in order, as each call moves the state on. The frequency must lie
    // below half the sample rate, where the tangent runs off to infinity. Less damping gives a
    // narrower, more ringing band.
    Output Run(float input, float frequency, float damping) {
        const float g = std::tan(c_fTau / 2 * frequency / c_iSampleRate);
        // Each output depends on the others within the same sample; solving for `high` first
        // breaks that circle without a delay.
        const float high = (input - (damping + g) * m_fBand - m_fLow) / (1 + g * (damping + g));
        const float band = g * high + m_fBand;
        const float low = g * band + m_fLow;
        m_fBand = band + g * high;
        m_fLow = low + g * band;
        // Multiplying by the damping brings the band to a gain of 1 at its centre, however narrow
        // it is.
        return {low, band * damping, high};
    }

private:
    // The memory of one signal: two signals must not share a filter.
    float m_fBand = 0, m_fLow = 0;
};

struct Layer {
    Wave wave;
    float at, length, attack, decay, gain, rough, drive;
    Glide pitch, low, high, band;
    std::array<Glide, 3> formants;
    std::array<float, 2> vibrato, fm, repeat;
};

Glide ReadGlide(const toml::table& table, std::string_view key) {
    Glide glide;
    const auto add = [&](const toml::node& node) {
        const float frequency = node.value_or(0.0f);
        // A value that is not a number reads as 0 and is refused here too. Zero would also break
        // the ratio in Glide::At, and the upper bound is the one Filter::Run needs.
        if (frequency <= 0 || frequency >= c_iSampleRate / 2) Reject(node, "not an audible frequency");
        glide.points.push_back(frequency);
    };
    if (const toml::array* points = table[key].as_array()) {
        std::for_each(points->begin(), points->end(), add);
    } else if (table.contains(key)) {
        add(*table.get(key));
    }
    return glide;
}

Layer ReadLayer(const toml::node& node) {
    if (!node.is_table()) Reject(node, "a layer is a table");
    const toml::table& table = *node.as_table();
    for (const auto& [key, value] : table) {
        if (std::ranges::find(c_strKeys, key.str()) == std::end(c_strKeys)) Reject(value, "unknown key");
    }
    // Without a `wave`, a layer that has a pitch is a sine and one without is noise.
    const auto wave = std::ranges::find(c_strWaves, table["wave"].value_or(table.contains("pitch") ? "sine" : "noise"));
    if (wave == c_strWaves.end()) Reject(node, "unknown wave");

    const auto pair = [&](const char* key) {
        // The defaults of 1 and 0 are neutral for all three users: vibrato and fm get no depth,
        // and repeat plays once.
        return std::array{table[key][0].value_or(1.0f), table[key][1].value_or(0.0f)};
    };
    Layer layer{.wave = static_cast<Wave>(wave - c_strWaves.begin()),
                .at = table["at"].value_or(0.0f),
                .length = Require(table, "length").value_or(0.0f),
                .attack = table["attack"].value_or(0.002f),
                .decay = table["decay"].value_or(3.0f),
                .gain = table["gain"].value_or(1.0f),
                .rough = table["rough"].value_or(0.0f),
                .drive = table["drive"].value_or(0.0f),
                .pitch = ReadGlide(table, "pitch"),
                .low = ReadGlide(table, "low"),
                .high = ReadGlide(table, "high"),
                .band = ReadGlide(table, "band"),
                .vibrato = pair("vibrato"),
                .fm = pair("fm"),
                .repeat = pair("repeat")};
    // Voice::Next divides by the time left after the attack, so that must be more than zero.
    if (layer.length <= layer.attack) Reject(node, "a layer must outlast its attack");

    // Each letter adds one point to all three formants, so "ao" glides the first from 760 to 520.
    // As they fill together, Voice::Shape need test only the first.
    for (const char letter : std::string_view(table["vowel"].value_or(""))) {
        const Vowel* vowel = std::ranges::find(c_vowels, letter, &Vowel::letter);
        if (vowel == std::end(c_vowels)) Reject(node, "unknown vowel");
        for (std::size_t i = 0; i < layer.formants.size(); ++i) layer.formants[i].points.push_back(vowel->formants[i]);
    }
    return layer;
}

// One playing of a layer. It keeps a reference to the layer, which must outlive it, and draws from
// a shared random generator.
class Voice {
public:
    Voice(const Layer& layer, std::mt19937& random) : m_layer(layer), m_random(random) {}

    // Must be called for consecutive samples from time 0: the envelope follows `time`, but the
    // phases and filters advance by one sample with each call.
    float Next(float time) {
        const float progress = time / m_layer.length;
        float sample = Shape(Oscillate(time, progress), progress);
        // Runs from 0 at the end of the attack to 1 at the end of the layer. With length 1.1,
        // attack 0.1 and decay 3, time 0.6 gives a release of 0.5 and a level of 0.5 cubed, 0.125.
        const float release = std::max(time - m_layer.attack, 0.0f) / (m_layer.length - m_layer.attack);
        sample *= std::min(time / m_layer.attack, 1.0f) * std::pow(std::max(1 - release, 0.0f), m_layer.decay);
        // Drive comes after the envelope, so the loud part is bent most and the fading tail hardly
        // at all.
        return m_layer.drive > 0 ? std::tanh(sample * m_layer.drive) : sample;
    }

private:
    // The generator yields 32 bits, so dividing by two to the power of 31 gives 0 to 2, and taking
    // off 1 centres it on zero.
    float Noise() { return static_cast<float>(m_random()) / 2147483648.0f - 1; }

    float Oscillate(float time, float progress) {
        // A saw or square without a pitch ends up as noise as well, which keeps At from being
        // called on an empty glide.
        if (m_layer.wave == Wave::Noise || !m_layer.pitch) return Noise();

        const float wobble = m_layer.vibrato[1] * std::sin(c_fTau * m_layer.vibrato[0] * time);
        // The share of a cycle covered in one sample. The jitter is drawn anew only when the phase
        // wraps, so each cycle has a steady pitch of its own.
        const float step = m_layer.pitch.At(progress) * (1 + wobble + m_fJitter) / c_iSampleRate;
        // The modulator runs at fm[0] times the layer's pitch, so it follows every glide and
        // wobble.
        m_fModulator = std::fmod(m_fModulator + step * m_layer.fm[0], 1.0f);
        m_fPhase += step;
        if (m_fPhase >= 1) {
            m_fPhase -= 1;
            // A throat never repeats a cycle exactly; the more it strays, the more it rasps.
            m_fJitter = m_layer.rough * Noise();
        }

        switch (m_layer.wave) {
        case Wave::Saw: return 2 * m_fPhase - 1 + m_layer.rough * Noise();
        // The tanh flattens the sine's crests but leaves the edges sloped, which holds down the
        // harsh overtones of a hard square.
        case Wave::Square: return std::tanh(6 * std::sin(c_fTau * m_fPhase));
        // The depth of the modulation falls evenly to nothing, so the tone starts rich and ends as
        // a plain sine.
        default: return std::sin(c_fTau * m_fPhase + m_layer.fm[1] * (1 - progress) * std::sin(c_fTau * m_fModulator));
        }
    }

    float Shape(float sample, float progress) {
        if (m_layer.formants[0]) {
            // Takes the source out and leaves zero in its place to sum into. The three formants
            // each filter the same source side by side, whereas the filters after them work on one
            // another's output.
            const float throat = std::exchange(sample, 0.0f);
            for (std::size_t i = 0; i < m_formants.size(); ++i) {
                sample += c_fFormantGains[i] * m_formants[i].Run(throat, m_layer.formants[i].At(progress), 0.12f).band;
            }
        }
        if (m_layer.band) sample = m_band.Run(sample, m_layer.band.At(progress), 0.35f).band;
        if (m_layer.low) sample = m_low.Run(sample, m_layer.low.At(progress), 1.0f).low;
        if (m_layer.high) sample = m_high.Run(sample, m_layer.high.At(progress), 1.2f).high;
        return sample;
    }

    const Layer& m_layer;
    std::mt19937& m_random;
    float m_fPhase = 0, m_fModulator = 0, m_fJitter = 0;
    Filter m_low, m_high, m_band;
    std::array<Filter, 3> m_formants;
};

// Filters swallow much of a signal, so each layer is brought to its gain only afterwards.
void MixLayer(const Layer& layer, std::mt19937& random, Samples& mix) {
    // Each round starts with fresh phases and filters but goes on with the same random stream, so
    // repeats of noise differ. A repeat count below 1 plays nothing.
    for (int round = 0; round < static_cast<int>(layer.repeat[0]); ++round) {
        Voice voice(layer, random);
        Samples samples(ToSamples(layer.length));
        // Not zero, so that a silent layer does not divide by zero below.
        float peak = 1e-9f;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = voice.Next(static_cast<float>(i) / c_iSampleRate);
            peak = std::max(peak, std::abs(samples[i]));
        }

        // With `at` 0.1 and a spacing of 0.2, the third round starts at 0.5. Rounds may overlap,
        // as they are added to the mix.
        const std::size_t start = ToSamples(layer.at + static_cast<float>(round) * layer.repeat[1]);
        mix.resize(std::max(mix.size(), start + samples.size()));
        // Every round is scaled by its own peak: a peak of 0.25 and a gain of 0.5 double it.
        for (std::size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i] * layer.gain / peak;
    }
}

// A short, dull echo from four walls, longer for a longer sound.
void AddTail(Samples& mix) {
    constexpr std::array delays = {0.0297, 0.0371, 0.0411, 0.0533};
    constexpr float wet = 0.07f;
    // A sound of 0.5 seconds gets a tail of 0.3; one of 0.1 is raised from 0.06 to 0.12.
    const double seconds = std::clamp(0.6 * static_cast<double>(mix.size()) / c_iSampleRate, 0.12, 0.5);

    mix.resize(mix.size() + ToSamples(seconds));
    // Copied after the mix has grown, so it covers the tail too, and before any echo is added, so
    // that no delay line feeds on the output of another.
    const Samples dry = mix;
    for (const double delay : delays) {
        // Chosen so that the echo has fallen to 0.002 once the tail is over. With a delay of
        // 0.0297 in a tail of 0.3 there are about ten passes, each keeping about 0.54.
        const auto feedback = static_cast<float>(std::pow(0.002, delay / seconds));
        Samples line(ToSamples(delay));
        float dulled = 0;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            // The slot still holds what was stored one full delay ago; it is read before the last
            // line of the loop overwrites it.
            float& echo = line[i % line.size()];
            // Moves only part of the way to the new value, which takes off the treble. The result
            // is fed back, so each further echo is duller.
            dulled += 0.4f * (echo - dulled);
            mix[i] += wet * dulled;
            echo = dry[i] + feedback * dulled;
        }
    }
}

// Brings the first and last samples to exactly zero so that playback does not click. The mix must
// be at least as long as one edge, which the tail of 0.12 seconds or more ensures.
void SmoothEnds(Samples& mix) {
    const std::size_t edge = ToSamples(c_fEdgeSeconds);
    for (std::size_t i = 0; i < edge; ++i) {
        const float fade = static_cast<float>(i) / static_cast<float>(edge);
        mix[i] *= fade;
        mix[mix.size() - 1 - i] *= fade;
    }
}

void WriteWav(const Samples& samples, const std::filesystem::path& path) {
    std::string bytes;
    // Writes the lowest byte first, as the format demands.
    const auto put = [&](std::size_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };
    constexpr int pcm = 1, channels = 1, sampleBytes = 2, formatBytes = 16, headerBytes = 36;
    bytes += "RIFF";
    // This size leaves out its own field and the tag before it: 100 samples give 236 in a file of
    // 244 bytes.
    put(headerBytes + samples.size() * sampleBytes, 4);
    bytes += "WAVEfmt ";
    put(formatBytes, 4);
    put(pcm, 2);
    put(channels, 2);
    put(c_iSampleRate, 4);
    put(c_iSampleRate * sampleBytes, 4);
    put(sampleBytes, 2);
    put(sampleBytes * 8, 2);
    bytes += "data";
    put(samples.size() * sampleBytes, 4);
    // Samples must lie between -1 and 1, as nothing limits them here and a larger value would wrap
    // round to the other sign.
    for (const float sample : samples) put(static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), sampleBytes);
    WriteBytes(path, bytes);
}

}  // namespace

void BakeEffects(const toml::table& recipes, const std::filesystem::path& folder) {
    for (const auto& [key, recipe] : recipes) {
        if (!recipe.is_array() || recipe.as_array()->empty()) Reject(recipe, "an effect is a list of layers");
        const std::string name(key.str());
        // Seeding with the name makes every bake of an effect draw the same noise, and a change to
        // one effect leaves the others as they were. Layers share the stream in order, so a new
        // layer in front alters the noise of those after it.
        std::seed_seq seed(name.begin(), name.end());
        std::mt19937 random(seed);

        Samples mix;
        for (const toml::node& layer : *recipe.as_array()) MixLayer(ReadLayer(layer), random, mix);
        AddTail(mix);
        Filter rumble;
        // Removes what lies below about 30 Hz before the level is measured, so that a rumble
        // hardly heard does not count towards the loudness. It runs after the tail, so the echoes
        // are filtered too.
        for (float& sample : mix) sample = rumble.Run(sample, 30, 1.4f).high;
        Level(mix, ToSamples(c_fLoudnessSeconds), c_fLoudness);
        // Comes last, so that no later step can lift the ends from zero again.
        SmoothEnds(mix);
        WriteWav(mix, folder / (name + ".wav"));
    }
}
