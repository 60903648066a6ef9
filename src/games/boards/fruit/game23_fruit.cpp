/*
 * Makes the sprite of a fruit and builds its picture's name from type and feature.
 */
#include "games/boards/fruit/game23_fruit.h"

#include <fmt/core.h>

namespace fox {

std::unique_ptr<Game23Fruit> Game23Fruit::createtFruit(Fruit fruit) {
    return std::make_unique<Game23Fruit>(fruit);
}

std::string Game23Fruit::createtTexture(Fruit fruit) {
    // Indexed by `Feature`, so both must keep the same order: type 2 with `row` gives
    // game23_obj_2_h.png.
    static constexpr std::array featureSuffixes{"", "_q", "_h", "_s", "_hs", "_z"};
    return fmt::format("game23_obj_{}{}.png", fruit.type, featureSuffixes[static_cast<int>(fruit.feature)]);
}

}  // namespace fox
