#pragma once

#include <cstddef>
#include <vector>

namespace bake {

/// The rate at which the app mixes, so that nothing is resampled at the seam of a loop.
constexpr int sampleRate = 44100;

/// Mono sound; full scale is 1.
using Samples = std::vector<float>;

std::size_t samplesIn(double seconds);

/// Adds `layer` to `sound`, which grows to hold it.
void mixInto(Samples& sound, const Samples& layer);

/// Cuts the sound to `length`, and adds what rang on after that to its start.
void foldIntoLoop(Samples& sound, std::size_t length);

/// Cuts the sound to at most `length`, and fades it out over the `fade` samples before that point.
void fadeOutAt(Samples& sound, std::size_t length, std::size_t fade);

/// In decibels of full scale, weighted for the ear: over all but the pauses, or over the loudest moment.
double averageLoudness(const Samples& sound);
double momentaryLoudness(const Samples& sound);

/// Amplifies by `decibels`, turning down smoothly around any peak that would pass `ceiling`.
void amplify(Samples& sound, double decibels, float ceiling);

}  // namespace bake
