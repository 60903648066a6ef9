#pragma once

#include <vector>

#include "support/driver.h"

namespace fox::test {

/// One car moved by whole cells.
struct CarSlide {
    const Sprite* car;
    Vec2 to;  ///< Where its centre goes, in the scene.
};

/// The fewest slides that take the player's car from the board shown to the exit. Throws if there is no way,
/// or if cars overlap or stick out of the board.
std::vector<CarSlide> solveCars(const Driver& app);
/// Drags the car by its centre, taking a second for it as a person would.
void playSlide(Driver& app, const CarSlide& slide);

}  // namespace fox::test
