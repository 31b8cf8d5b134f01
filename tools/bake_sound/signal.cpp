/*
 * Scales a whole buffer by one gain, taken from the energy of its loudest window, then bends peaks
 * smoothly so that they stay under a ceiling.
 */
#include <algorithm>
#include <cmath>

#include "sound.h"

namespace {

constexpr float c_fKnee = 0.6f;
constexpr float c_fCeiling = 0.88f;

float RoundOff(float sample) {
    const float over = std::abs(sample) - c_fKnee;
    constexpr float room = c_fCeiling - c_fKnee;
    // An input of 0.88 comes out as 0.6 + 0.28 * tanh(1), about 0.81.
    return over <= 0 ? sample : std::copysign(c_fKnee + room * std::tanh(over / room), sample);
}

}  // namespace

void Level(Samples& samples, std::size_t stretch, float decibels) {
    double energy = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= stretch) energy -= samples[i - stretch] * samples[i - stretch];
        loudest = std::max(loudest, energy);
    }
    // Silence has no level to raise and would divide by zero below.
    if (loudest == 0) return;

    const auto gain =
        static_cast<float>(std::pow(10.0, decibels / 20) / std::sqrt(loudest / static_cast<double>(stretch)));
    for (float& sample : samples) sample = RoundOff(sample * gain);
}
