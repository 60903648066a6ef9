#pragma once

#include <string>
#include <vector>

#include "app/layout.h"

namespace fox {

/// The pictures "<prefix>1.png" to "<prefix><count>.png".
std::vector<std::string> numberedPictures(const std::string& prefix, int count);

/// Blinks twice a second, for ever.
void blink(Node* node);
/// A blink that may overlap another. It always leaves `node` visible, where a plain one that began in the
/// dark half of the other would leave it hidden.
Action blinkAndShow(Node* node, Duration length, int times);
/// Pulses for ever.
void scaleBigToSmallRepeat(Node* node, float factor = 1.1F);
/// The press effect of a button whose scale at rest is `scale`.
void scaleOnce(Node* node, Scale scale);

/// Seeds the random generator with the time of day.
void seedRandom();
/// A random number from `low` to `high`, both included, from the generator that every screen seeds.
int range_random(int low, int high);

/// The shuffle of most games: each item in turn changes places with one drawn from the whole list.
template <class Items>
void shuffleByDraws(Items& items) {
    const int count = static_cast<int>(std::size(items));
    for (int i = 0; i < count; ++i) {
        const int other = range_random(0, count - 1);
        if (other != i) std::swap(items[i], items[other]);
    }
}

}  // namespace fox
