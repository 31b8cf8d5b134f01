// Plays a score through FluidSynth and encodes it as a seamless loop.
#include <fluidsynth.h>
#include <lame/lame.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "sound.h"

namespace {

constexpr int c_iChannels = 2;
constexpr int c_iKilobits = 128;
constexpr float c_fLoudness = -23;
constexpr double c_fRingSeconds = 4;
// Notes end a little early, so that a repeated one is struck anew.
constexpr double c_fGapSteps = 0.12;

enum Control { Volume = 7, Pan = 10, Reverb = 91 };

struct Event {
    std::size_t sample;
    int channel, key, velocity;
};

std::vector<Event> ListEvents(const Score& score) {
    std::vector<Event> events;
    for (const Note& note : score.notes) {
        events.push_back({ToSamples(note.step * score.stepSeconds), note.channel, note.key, note.velocity});
        events.push_back(
            {ToSamples((note.step + note.length - c_fGapSteps) * score.stepSeconds), note.channel, note.key, 0});
    }
    std::ranges::stable_sort(events, {}, &Event::sample);
    return events;
}

Samples Perform(const Score& score, const char* soundFont) {
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", c_iSampleRate);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // The chorus returns much of its voices in opposite phase, so the synthesisers that send to it all but
    // vanish wherever the two channels are heard as one: a single speaker, or a pair of them close together.
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    if (fluid_synth_sfload(synth.get(), soundFont, 1) == FLUID_FAILED)
        throw std::runtime_error("cannot load the sound font");

    for (const Instrument& instrument : score.instruments) {
        fluid_synth_program_change(synth.get(), instrument.channel, instrument.program);
        fluid_synth_cc(synth.get(), instrument.channel, Volume, instrument.volume);
        fluid_synth_cc(synth.get(), instrument.channel, Pan, instrument.pan);
        fluid_synth_cc(synth.get(), instrument.channel, Reverb, 48);
    }

    const std::size_t length = ToSamples(score.steps * score.stepSeconds);
    Samples samples((length + ToSamples(c_fRingSeconds)) * c_iChannels);
    std::size_t played = 0;
    const auto playUntil = [&](std::size_t end) {
        float* out = samples.data() + played * c_iChannels;
        fluid_synth_write_float(synth.get(), static_cast<int>(end - played), out, 0, c_iChannels, out, 1, c_iChannels);
        played = end;
    };
    for (const Event& event : ListEvents(score)) {
        playUntil(event.sample);
        fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
    }
    playUntil(samples.size() / c_iChannels);

    // What still rings at the end sounds on over the start, where the loop will bring it.
    for (std::size_t i = length * c_iChannels; i < samples.size(); ++i) samples[i - length * c_iChannels] += samples[i];
    samples.resize(length * c_iChannels);
    return samples;
}

std::vector<char> Encode(const Samples& samples) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), c_iSampleRate);
    lame_set_brate(lame.get(), c_iKilobits);
    lame_set_quality(lame.get(), 5);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("the encoder does not start");

    std::vector<char> bytes(samples.size());
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const int room = static_cast<int>(bytes.size());
    const int body =
        lame_encode_buffer_interleaved_ieee_float(lame.get(), samples.data(), room / c_iChannels, out, room);
    const int tail = body < 0 ? body : lame_encode_flush(lame.get(), out + body, room - body);
    if (tail < 0) throw std::runtime_error("the encoder failed");

    // This first frame tells the player how much padding to cut, without which the loop would have a gap.
    lame_get_lametag_frame(lame.get(), out, bytes.size());
    bytes.resize(body + tail);
    return bytes;
}

}  // namespace

void BakeMusic(const Score& score, const char* soundFont, const std::filesystem::path& path) {
    Samples samples = Perform(score, soundFont);
    Level(samples, samples.size(), c_fLoudness);
    WriteBytes(path, Encode(samples));
}
