/*
 * Mixes, trims, measures and levels mono sound in memory. Both loudness measures rest on
 * `blockPowers`, which filters the sound and averages its power in short blocks; a caller
 * subtracts the result from a target and hands the difference to `amplify`. The editing functions
 * change the caller's samples in place, and nothing is kept between calls.
 */
#include "bake/samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace bake {
namespace {

constexpr double blockSeconds = 0.15;

/// Passes what lies above a frequency.
class HighPass {
public:
    explicit HighPass(double hertz) : follow_(1 - std::exp(-2 * std::numbers::pi * hertz / sampleRate)) {}

    // What is left after subtracting a running low-pass value. That value carries over, so samples
    // must come in order, and each sound needs a fresh filter.
    double operator()(double sample) {
        const double high = sample - low_;
        low_ += follow_ * high;
        return high;
    }

private:
    double follow_;
    double low_ = 0;
};

/// The mean power of each block. As in the ear, the bass counts for less and the treble for more.
std::vector<double> blockPowers(const Samples& sound) {
    const std::size_t block = samplesIn(blockSeconds);
    // The extra block holds the remainder, and gives an empty sound one block of zero power, which
    // then counts as silent.
    std::vector<double> powers(sound.size() / block + 1);
    HighPass withoutBass(60);
    HighPass treble(2000);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double heard = withoutBass(sound[i]) + 0.5 * treble(sound[i]);
        powers[i / block] += heard * heard / static_cast<double>(block);
    }
    if (std::ranges::max(powers) < 1e-9) throw std::runtime_error("the sound is silent");
    return powers;
}

double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

}  // namespace

std::size_t samplesIn(double seconds) {
    return std::lround(seconds * sampleRate);
}

void mixInto(Samples& sound, const Samples& layer) {
    sound.resize(std::max(sound.size(), layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) sound[i] += layer[i];
}

// `length` must be above 0. A tail longer than the loop wraps repeatedly: with length 4, sample 9
// lands on sample 1.
void foldIntoLoop(Samples& sound, std::size_t length) {
    for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
    sound.resize(length);
}

void fadeOutAt(Samples& sound, std::size_t length, std::size_t fade) {
    sound.resize(std::min(sound.size(), length));
    // With length 10 and fade 4, samples 6 to 9 are scaled by 3/4, 2/4, 1/4 and 0. The inner `min`
    // keeps the unsigned start from wrapping below zero.
    for (std::size_t i = length - std::min(fade, length); i < sound.size(); ++i) {
        sound[i] *= static_cast<float>(length - 1 - i) / static_cast<float>(fade);
    }
}

double averageLoudness(const Samples& sound) {
    std::vector<double> powers = blockPowers(sound);
    const double pause = mean(powers) / 10;
    // Drops blocks over 10 dB below the mean. The loudest block is at least the mean, so one
    // always remains.
    std::erase_if(powers, [pause](double power) { return power < pause; });
    return 10 * std::log10(mean(powers));
}

double momentaryLoudness(const Samples& sound) {
    return 10 * std::log10(std::ranges::max(blockPowers(sound)));
}

void amplify(Samples& sound, double decibels, float ceiling) {
    const auto wanted = static_cast<float>(std::pow(10, decibels / 20));
    std::vector<float> gains;
    gains.reserve(sound.size());
    for (float sample : sound) {
        gains.push_back(std::abs(sample) * wanted > ceiling ? ceiling / std::abs(sample) : wanted);
    }

    // The gain falls quickly before a peak and comes back slowly after it.
    const float attack = wanted / static_cast<float>(samplesIn(0.005));
    const float release = wanted / static_cast<float>(samplesIn(0.1));
    // Going backwards spreads each dip to the samples before it, and the forward pass then slows
    // the recovery. Both passes only lower gains, so the ceiling still holds.
    for (std::size_t i = gains.size(); i-- > 1;) gains[i - 1] = std::min(gains[i - 1], gains[i] + attack);
    for (std::size_t i = 1; i < gains.size(); ++i) gains[i] = std::min(gains[i], gains[i - 1] + release);
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] *= gains[i];
}

}  // namespace bake
