#include "games/questions/quiz_round.h"

#include <array>
#include <numeric>

#include "app/scene_helpers.h"

namespace fox {
namespace {

constexpr int questionsPerLevel = 10;

/// The ids of a level in a game that has `count` of them for each.
std::vector<int> idsOfLevel(int level, int count) {
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), count * (level - 1) + 1);
    return ids;
}

/// Draws the questions of a four-choice level from its pool.
std::vector<int> initConfigIdMap(int level) {
    constexpr int poolSize = 30;
    std::vector<int> ids = idsOfLevel(level, poolSize);
    shuffleByDraws(ids);
    // The shuffled pool is read by question number, which counts from 1.
    return {ids.begin() + 1, ids.begin() + 1 + questionsPerLevel};
}

}  // namespace

QuizRound fourChoiceRound(int level) {
    // The level banners print these too.
    constexpr std::array neededByLevel{5, 5, 6, 6, 6, 7, 7, 7, 8, 8};
    const bool isKnown = level >= 1 && level <= std::ssize(neededByLevel);
    return {initConfigIdMap(level), isKnown ? neededByLevel[level - 1] : 0};
}

QuizRound yesNoRound(int level) {
    constexpr int needed = 6;
    return {idsOfLevel(level, questionsPerLevel), needed};
}

QuizRound memoryRound() {
    return {{1, 2, 3}, 0};
}

}  // namespace fox
