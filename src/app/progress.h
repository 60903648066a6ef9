#pragma once

#include "app/game_catalogue.h"

namespace fox {

/// The highest level passed. A stored value that is no level of the game counts as the nearest that is.
int finishedLevel(Game game);
/// Stores that `level` is passed. Progress only rises.
void recordPass(Game game, int level);

/// The stars that the picture-memory quiz keeps for each level.
int memoryStars(int level);
void storeMemoryStars(int level, int stars);

}  // namespace fox
