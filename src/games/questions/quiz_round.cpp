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

}  // namespace

QuizRound drawFourChoiceRound(int level) {
    constexpr int poolSize = 30;
    // The level banners print these too.
    constexpr std::array neededByLevel{5, 5, 6, 6, 6, 7, 7, 7, 8, 8};

    std::vector<int> pool = idsOfLevel(level, poolSize);
    shuffleByDraws(pool);
    // The shuffled pool is read by question number, which counts from 1.
    const auto first = pool.begin() + 1;
    const bool isKnown = level >= 1 && level <= std::ssize(neededByLevel);
    return {{first, first + questionsPerLevel}, isKnown ? neededByLevel[level - 1] : 0};
}

QuizRound yesNoRound(int level) {
    constexpr int needed = 6;
    return {idsOfLevel(level, questionsPerLevel), needed};
}

QuizRound memoryRound() {
    return {{1, 2, 3}, 0};
}

}  // namespace fox
