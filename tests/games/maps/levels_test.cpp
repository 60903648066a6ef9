/*
 * Plays the real levels of the two map games to a win with simulated players, and checks the
 * design of those levels without playing them. The played levels come as test parameters; the
 * diver may retry a lost level, while the climber has one attempt. The design checks look for
 * ledges from which the exit cannot be reached, and add up the fish of a level to see that there
 * is enough to eat at each size.
 */
#include "games/maps/map_test.h"
#include "players/climber.h"
#include "players/diver.h"

namespace fox::test {
namespace {

struct Level {
    Game game;
    int number;
    Size scene = designSize;
};

std::vector<Level> everyLevel() {
    // These two are played again at the phone's size; the loop adds all levels at the design size.
    std::vector<Level> levels{{Game::eater, 7, phoneScene}, {Game::platformer, 10, phoneScene}};
    for (const Game game : {Game::eater, Game::platformer}) {
        for (int number = 1; number <= infoOf(game).levels; ++number) levels.push_back({game, number});
    }
    return levels;
}

class MapLevel : public MapTest, public testing::WithParamInterface<Level> {
protected:
    /// The fish swim at random, so the player may need the retry button.
    bool dive() {
        // Three retries allow four dives in all. The retry button belongs to the result dialog, so
        // a dive that fails without bringing up a result ends the attempt.
        for (int retries = 3; !Diver(*this).play(); --retries) {
            if (retries == 0 || !waitForResult()) return false;
            tap("btn_retry.png");
            waitForScreen();
        }
        return true;
    }
};

TEST_P(MapLevel, IsWonWithOneFinger) {
    const auto [game, number, scene] = GetParam();
    setSceneSize(scene);
    open(game, number);
    ASSERT_TRUE(game == Game::eater ? dive() : Climber(*this).play());
    ASSERT_TRUE(waitForResult());
    EXPECT_TRUE(shows(number == infoOf(game).levels ? "resultbg_finish.png" : "resultbg_success.png"));
    EXPECT_EQ(stored(fmt::format("finishGateId_game{}", numberOf(game))), number);
}

// The width is part of the name because a level can occur at two sizes, and GoogleTest rejects
// duplicate names. The cast drops a fraction, whose point would not be allowed in a name either.
INSTANTIATE_TEST_SUITE_P(Every, MapLevel, testing::ValuesIn(everyLevel()), [](const auto& test) {
    const Level& level = test.param;
    return fmt::format("game{}_level{}_at{}", numberOf(level.game), level.number,
                       static_cast<int>(level.scene.x));
});

/// The parameter says whether the walls still stand.
class PlatformerDesign : public MapTest, public testing::WithParamInterface<bool> {};

TEST_P(PlatformerDesign, EveryLedgeHasAFairWayUp) {
    setSceneSize(phoneScene);  // Where the platforms get least far.
    for (int level = 1; level <= infoOf(Game::platformer).levels; ++level) {
        open(Game::platformer, level);
        // A wall can be broken on the way, so the ledges have to work both with the walls and
        // without them.
        const Mountain mountain = Climber(*this).survey(GetParam());
        for (const Mountain::Ledge& ledge : mountain.ledges()) {
            EXPECT_NE(ledge.jumpsToExit, Mountain::noWayUp)
                << "level " << level << ", row " << ledge.top << ", from column " << ledge.from;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WithWalls, PlatformerDesign, testing::Bool(), testing::PrintToStringParamName());

using EaterDesign = MapTest;

TEST_F(EaterDesign, EveryLevelHasPreyToSpareAtEverySizeASafeStartAndAHigherGoal) {
    launch();
    int lastGoal = 0;
    for (int level = 1; level <= infoOf(Game::eater).levels; ++level) {
        SCOPED_TRACE(level);
        const TileMap map(readFile(files().asset(eaterMaps.fileOf(level))).value());
        const int goal = map.objects("money").at(0).integer("type");
        // `exchange` returns the goal of the level before and keeps this one, so an equal goal
        // fails too.
        EXPECT_GT(goal, std::exchange(lastGoal, goal));

        const Vec2 start = map.tiles({"heros"}).at(0).corner;
        std::array<int, fishTypes.size()> points{};
        for (const TileMap::Tile& fish : map.tiles({"enemys"})) {
            points[fish.id - 1] += fishTypes[fish.id - 1].points;
            EXPECT_TRUE(fish.id == 1 || (fish.corner - start).length() >= 240);
        }
        int edible = 0;
        // Runs one past the last threshold: the largest size has none left to pass, and the goal
        // alone counts. `points` must therefore have more entries than there are thresholds.
        for (std::size_t size = 0; size <= Growth::thresholds.size(); ++size) {
            edible += points[size];
            // A threshold of 9 takes 10 points to pass, so fish worth at least 12.5 points must be
            // edible at that size.
            const int needed =
                size < Growth::thresholds.size() ? std::min(Growth::thresholds[size] + 1, goal) : goal;
            EXPECT_GE(edible, needed * 1.25) << "at size " << size + 1;
        }
    }
}

}  // namespace
}  // namespace fox::test
