#pragma once

#include <vector>

#include "support/driver.h"

namespace fox::test {

/// The places to tap, in any order, to light every lantern of the lights puzzle. No lantern may be fading.
/// Throws if the board cannot be won.
std::vector<Vec2> lightsSolution(const Driver& app);

/// Wins the level that is on. The dialog is yet to come.
void solveLights(Driver& app);

}  // namespace fox::test
