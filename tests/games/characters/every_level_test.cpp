#include "character_test.h"
#include "support/text_fit.h"

namespace fox::test {
namespace {

struct Stretch {
    Game game;
    int first = 0;
};

constexpr int stretchLength = 70;

std::vector<Stretch> allStretches() {
    std::vector<Stretch> all;
    for (Game game : {Game::riddles, Game::pictureWords, Game::pictureIdioms, Game::idiomBoard}) {
        for (int first = 1; first <= infoOf(game).levels; first += stretchLength)
            all.push_back({game, first});
    }
    return all;
}

class EveryCharacterLevel : public CharacterTest, public testing::WithParamInterface<Stretch> {
protected:
    void expectReadableCharacters() {
        for (const Sprite* tile : player.tiles()) EXPECT_TRUE(textFits(*labelOn(*tile), insideOf(*tile)));
    }

    void expectReadableRiddle() {
        EXPECT_TRUE(textFits(labelAt({51, 47}), insideOf(picture("game598_askbg.png"), {45, 64})));
        // The fox and its signboard take the panel's lower part.
        const Rect room =
            insideOf(picture("game598_result_bg.png"), {14, 0}).intersection(drawnArea(0, 577, 480, 652));
        EXPECT_TRUE(textFits(labelAt({50.1, 8.8}), room));
    }
};

TEST_P(EveryCharacterLevel, IsReadableAndPassedWithoutHelp) {
    const auto [game, first] = GetParam();
    setSceneSize(first % (2 * stretchLength) == 1 ? phoneScene : designSize);
    store(progressKey(game), first - 1);
    int points = infoOf(game).startingPoints;
    for (int id = first; id < first + stretchLength; ++id) {
        SCOPED_TRACE(fmt::format("level {}", id));
        open(game, id);
        expectReadableCharacters();
        player.solve();
        if (game == Game::riddles) expectReadableRiddle();
        wait(1.5s);
        points += game == Game::idiomBoard ? 10 * static_cast<int>(player.idioms().size()) : 1;
        ASSERT_EQ(stored(progressKey(game)), id);
        ASSERT_EQ(stored(pointsKey(game)), points);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryCharacterLevel, testing::ValuesIn(allStretches()), [](const auto& test) {
    return fmt::format("game{}_from_{}", numberOf(test.param.game), test.param.first);
});

}  // namespace
}  // namespace fox::test
