#include "players/lights_player.h"

#include <bitset>
#include <cmath>
#include <stdexcept>

namespace fox::test {
namespace {

using LightSet = std::bitset<25>;

/// Some taps, and the lights that they toggle together.
struct Combination {
    LightSet taps;
    LightSet toggled;

    void add(const Combination& other) {
        taps ^= other.taps;
        toggled ^= other.toggled;
    }
};

/// The lights are as large as their cells, so a neighbour is one width or one height away.
bool reaches(const Sprite& tapped, const Sprite& other) {
    const Vec2 cells = (other.position() - tapped.position()) / tapped.box().size;
    return std::abs(cells.x) + std::abs(cells.y) < 1.5F;
}

}  // namespace

// Gaussian elimination over GF(2).
std::vector<Vec2> lightsSolution(const Driver& app) {
    const std::vector<Sprite*> lights = app.pictures("game31_light_");
    std::vector<Combination> unused(lights.size());
    Combination rest;  // Its taps, and the lights that they leave off.
    for (std::size_t i = 0; i < lights.size(); ++i) {
        rest.toggled[i] = lights[i]->picture() == "game31_light_4.png";
        unused[i].taps.set(i);
        for (std::size_t j = 0; j < lights.size(); ++j)
            unused[i].toggled[j] = reaches(*lights[i], *lights[j]);
    }

    for (std::size_t light = 0; light < lights.size(); ++light) {
        const auto found =
            std::ranges::find_if(unused, [&](const auto& each) { return each.toggled[light]; });
        if (found == unused.end()) continue;
        const Combination pivot = *found;
        unused.erase(found);
        for (Combination& other : unused) {
            if (other.toggled[light]) other.add(pivot);
        }
        if (rest.toggled[light]) rest.add(pivot);
    }
    if (rest.toggled.any()) throw std::runtime_error("no taps light this board");

    std::vector<Vec2> places;
    for (std::size_t i = 0; i < lights.size(); ++i) {
        if (rest.taps[i]) places.push_back(lights[i]->position());
    }
    return places;
}

void solveLights(Driver& app) {
    for (const Vec2 place : lightsSolution(app)) {
        app.wait(0.25s);
        app.tap(place);
    }
}

}  // namespace fox::test
