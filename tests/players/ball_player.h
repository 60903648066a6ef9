#pragma once

#include "support/driver.h"

namespace fox::test {

/// Plays the colour-sorting level that has just been opened, until it is decided or `limit` has passed. The
/// player knows only what the screen shows, makes up its mind four times a second, and moves one finger no
/// faster than one and a half screen widths a second.
void playBalls(Driver& app, Duration limit = 600s);

}  // namespace fox::test
