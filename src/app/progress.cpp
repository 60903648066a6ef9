/*
 * Stores the highest level passed for a game and the memory quiz's stars for a level, each under a
 * key built from its number.
 */
#include "app/progress.h"

#include "engine/engine.h"

namespace fox {
namespace {

std::string progressKey(Game game) {
    return "finishGateId_game" + std::to_string(numberOf(game));
}

std::string starsKey(int level) {
    return "game599_gate_star_" + std::to_string(level);
}

}  // namespace

int finishedLevel(Game game) {
    return std::clamp(settings().integer(progressKey(game), 0), 0, infoOf(game).levels);
}

void recordPass(Game game, int level) {
    // Replaying an earlier level writes nothing: with 12 stored, a pass of level 5 leaves 12.
    if (level > finishedLevel(game)) settings().setInteger(progressKey(game), level);
}

int memoryStars(int level) {
    return settings().integer(starsKey(level), 0);
}

void storeMemoryStars(int level, int stars) {
    settings().setInteger(starsKey(level), stars);
}

}  // namespace fox
