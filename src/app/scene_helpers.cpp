/*
 * Shared effects and random numbers for the screens: the effects are composed from the engine's
 * actions, and the random functions use the C library's single generator, so a new seed changes
 * every draw after it.
 */
#include "app/scene_helpers.h"

#include <cstdlib>

#include "engine/engine.h"

namespace fox {

std::vector<std::string> numberedPictures(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number) names.push_back(prefix + std::to_string(number) + ".png");
    return names;
}

void blink(Node* node) {
    node->run(repeatForever(blinkFor(1s, 2)));
}

Action blinkAndShow(Node* node, Duration length, int times) {
    return sequence(blinkFor(length, times), call([node] { node->setVisible(true); }));
}

void scaleBigToSmallRepeat(Node* node, float factor) {
    node->run(repeatForever(scaleAndBack(0.6s, factor)));
}

// The scale at rest is set before the action starts, so the pulse grows from there even if an
// earlier press has left the node enlarged.
void scaleOnce(Node* node, Scale scale) {
    const auto rest = [node, factors = scale.onWindow()] { node->setScale(factors); };
    rest();
    // Set once more at the end, since a press that overlaps the last one starts from that one's scale.
    node->run(sequence(scaleAndBack(0.05s, 1.2F), call(rest)));
}

void seedRandom() {
    std::srand(static_cast<unsigned>(std::chrono::system_clock::to_time_t(platform().clock.now())));
}

int range_random(int low, int high) {
    // For 3 to 5 the remainder by 3 is 0, 1 or 2, and adding `low` gives 3, 4 or 5. `high` must
    // not be below `low`: with `high` = `low` - 1 this divides by zero.
    return std::rand() % (high - low + 1) + low;
}

}  // namespace fox
