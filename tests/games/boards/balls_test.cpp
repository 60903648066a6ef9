/*
 * Plays the ball game by dragging its walls and measures the balls from their pictures alone. The
 * tests cover winning the levels, the layout of the zones, walls that follow one finger, and the
 * speed of balls in flight, after bounces and at nudges. Two rules are also tested without a
 * screen: how far a wall may go and when a ball is nudged. The game advances in steps of 0.03 s
 * and frames last 0.025 s, which is why measurements span a common multiple of the two.
 */
#include <fmt/core.h>

#include <random>

#include "games/boards/balls/game_sence35.h"
#include "players/ball_player.h"
#include "support/timed_test.h"

namespace fox::test {
namespace {

using balls::MoveWalls;

/// The first level of each of the fifteen layouts.
constexpr std::array levelOfLayout{1, 2, 3, 4, 5, 6, 10, 12, 14, 20, 17, 19, 21, 31, 32};

class Balls : public TimedTest {
protected:
    std::vector<Vec2> moveWalls() const { return placesOf("game35_movewall_"); }

    /// Puts one horizontal wall right across the field, in the one move that may overshoot.
    void shutGaps() {
        press(fromPercent({20, 50}));
        // Covers 60 percent of the width at once. In smaller slides the wall would stop as soon as
        // it had passed its bound.
        slide(fromPercent({80, 50}));
        release(fromPercent({80, 50}));
    }

    /// In metres a second, over the next six frames: five steps, of 0.9 pixels for each metre a second.
    std::vector<Vec2> measureVelocities() {
        const std::vector<Vec2> before = placesOf("game35_ball_");
        wait(0.15s);
        std::vector<Vec2> velocities = placesOf("game35_ball_");
        // One metre a second is 0.9 pixels a step, so over five steps 4.5 pixels.
        for (std::size_t i = 0; i < before.size(); ++i) velocities[i] = (velocities[i] - before[i]) / 4.5F;
        return velocities;
    }

    /// Over the next second. A bounce spoils a measurement, so the fastest of several counts.
    std::vector<float> measureSpeeds() {
        std::vector<float> speeds(pictures("game35_ball_").size());
        for (int round = 0; round < 6; ++round) {
            const std::vector<Vec2> velocities = measureVelocities();
            for (std::size_t i = 0; i < speeds.size(); ++i)
                speeds[i] = std::max(speeds[i], velocities[i].length());
        }
        // Six rounds of 0.15 s make 0.9 s; this fills the second, and callers count seconds by
        // their calls.
        wait(0.1s);
        return speeds;
    }

    void winLevel(int level) {
        open(Game::balls, level);
        playBalls(*this);
        // Until the pictures have caught up with the step that decided.
        wait(0.05s);
        for (const Sprite* ball : pictures("game35_ball_")) {
            // A ball's tag is the number of its colour, and a level may have several zones of that
            // colour. The ball has to be in one of them.
            const auto homes = pictures(fmt::format("game35_color_{}", ball->tag()));
            EXPECT_TRUE(std::ranges::any_of(
                homes, [ball](const Sprite* zone) { return zone->holds(ball->position()); }));
        }
        expectPassed(Game::balls, level);
        EXPECT_THAT(takeEffects(), ElementsAre("ef_clear.mp3", "result_success.mp3"));
    }
};

class BallLevel : public Balls, public testing::WithParamInterface<int> {};

TEST_P(BallLevel, IsWonByDragging) {
    winLevel(GetParam());
}

// The end of the range is left out, so these are levels 1 to 63.
INSTANTIATE_TEST_SUITE_P(Every, BallLevel, testing::Range(1, 64), testing::PrintToStringParamName());

TEST_F(Balls, ALevelWithBothKindsOfWallIsWonOnAPhone) {
    setSceneSize(phoneScene);
    winLevel(60);
}

TEST_F(Balls, ZonesCoverTheFieldAndMeetInTheMiddleOfTheWalls) {
    for (const int level : levelOfLayout) {
        SCOPED_TRACE(level);
        open(Game::balls, level);
        const Rect field{{7.5, 7.5}, {465, 633}};
        // The borders of the field count as edges too. A wall that is wider than high adds a row,
        // any other a column.
        std::vector<float> columns{field.left(), field.right()};
        std::vector<float> rows{field.bottom(), field.top()};
        for (const char* walls : {"game35_wall_", "game35_movewall_"}) {
            for (const Sprite* wall : pictures(walls)) {
                if (wall->size().x > wall->size().y)
                    rows.push_back(wall->position().y);
                else
                    columns.push_back(wall->position().x);
            }
        }

        float covered = 0;
        for (const Sprite* zone : pictures("game35_color_")) {
            // Cuts off what reaches past the field before the areas are added.
            const Rect box = zone->box().intersection(field);
            for (const float x : {box.left(), box.right()})
                EXPECT_THAT(columns, Contains(testing::FloatNear(x, 0.01F)));
            for (const float y : {box.bottom(), box.top()})
                EXPECT_THAT(rows, Contains(testing::FloatNear(y, 0.01F)));
            covered += box.size.x * box.size.y;
        }
        // A gap between zones would lower the sum and an overlap would raise it; the field has 465
        // * 633 = 294,345.
        EXPECT_NEAR(covered, field.size.x * field.size.y, 1);
    }
}

TEST_F(Balls, NoDragGetsABallOutOfTheField) {
    constexpr Rect field{{7.5, 7.5}, {465, 633}};
    // A fixed seed makes the strokes the same on each run, so a failure can be repeated.
    std::mt19937 random(35);
    for (const int level : {55, 56, 60, 63}) {
        open(Game::balls, level);
        const std::vector<Sprite*> all = pictures("game35_ball_");
        int strays = 0;
        const auto jerkTo = [&](Vec2 point, Duration rest) {
            slide(point);
            wait(rest);
            // Counts a ball again at each check it spends outside; the test asks for 0, so the
            // size of the number means nothing more.
            for (const Sprite* ball : all) strays += field.contains(ball->position()) ? 0 : 1;
        };
        // The finger stays down through all the strokes, since each slide moves the walls by its
        // distance from the last point.
        press(designSize / 2);
        for (int stroke = 0; stroke < 1000; ++stroke) {
            jerkTo({random() % 480, random() % 800}, 0.025s);
            // Open the gaps at the border, then close them on any ball that has entered. Walls pass their
            // bounds in one move only, so the finger darts back before each.
            const Vec2 corner{random() % 2 == 0 ? 49 : 431, random() % 2 == 0 ? 49 : 591};
            // Points from the middle of the field to the chosen corner. From (431, 591), a
            // distance of 60 leads to (491, 651); the growing distances close the gap by a
            // different amount each time.
            const Vec2 outwards{corner.x < 240 ? -1 : 1, corner.y < 400 ? -1 : 1};
            jerkTo(corner, 0.15s);
            for (const float closed : {60.F, 70.F, 80.F, 90.F, 100.F, 110.F}) {
                slide(corner);
                jerkTo(corner + outwards * closed, 0.025s);
            }
        }
        cancel();
        EXPECT_EQ(strays, 0) << level;
    }
}

TEST_F(Balls, OneFingerAnywhereSlidesEachKindOfWallItsOwnWay) {
    open(Game::balls, 14);
    const Vec2 onTopBar = fromPercent({50, 95});
    press(onTopBar);
    // A second finger must move nothing while the first is down.
    press({100, 100}, 1);
    slide({300, 300}, 1);
    release({300, 300}, 1);
    // Horizontal walls take the 30 across and vertical ones the 50 down: the first goes from x =
    // -48 to -18, the third from y = 848 to 798.
    slide(onTopBar + Vec2{30, -50});
    const auto moved = ElementsAre(IsNear(Vec2{-18, 324}), IsNear(Vec2{558, 324}), IsNear(Vec2{240, 798}),
                                   IsNear(Vec2{240, -98}));
    EXPECT_THAT(moveWalls(), moved);
    wait(0.1s);
    EXPECT_THAT(moveWalls(), moved) << "the bodies have moved with their pictures";

    cancel();
    // The cancelled drag is not undone: the next one adds its 10 to -18.
    drag({100, 100}, {110, 100});
    EXPECT_THAT(moveWalls().front(), IsNear(Vec2{-8, 324}));
}

TEST_F(Balls, BallsKeepTheirDrawnSpeedThroughBouncesAndEachOther) {
    open(Game::balls, 55);
    // Closes the gaps, whose ends would turn a ball aside and change its speed along the axes.
    shutGaps();
    // Draws the same numbers as the game did, from the same clock and in the same order: both
    // speeds from 4 to 8, then both signs. A change to the order in the game has to be made here
    // as well.
    std::srand(static_cast<unsigned>(std::chrono::system_clock::to_time_t(machine.timeOfDay)));
    std::vector<Vec2> drawn;
    for (int ball = 0; ball < 7; ++ball) {
        const Vec2 speed{std::rand() % 5 + 4, std::rand() % 5 + 4};
        drawn.push_back(speed * Vec2{std::rand() % 2 == 0 ? -1 : 1, std::rand() % 2 == 0 ? -1 : 1});
    }
    // Pictures trail their balls by a step, so the first frames show less than a step's motion.
    wait(0.05s);
    const std::vector<Vec2> first = measureVelocities();
    wait(30s);
    const std::vector<float> later = measureSpeeds();
    // The first measurement compares direction and speed. After 30 s of bounces the direction is
    // unknown, so just the length is compared.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_THAT(first[i], IsNear(drawn[i]));
        EXPECT_NEAR(later[i], drawn[i].length(), 0.05);
    }
}

TEST_F(Balls, ABallInFlightMovesAlikeOnEveryFrame) {
    open(Game::balls, 55);
    // Past the first step, which the pictures show late.
    wait(0.5s);
    std::vector<Rect> walls;
    for (const char* kind : {"game35_wall_", "game35_movewall_"})
        for (const Sprite* wall : pictures(kind)) walls.push_back(wall->box());
    // Twice its radius: a picture that keeps this clear of every wall shows a ball that touches none, even
    // if it trails the ball by a step.
    const auto isClear = [&walls](Vec2 centre) {
        return std::ranges::all_of(walls, [centre](const Rect& wall) {
            // The distance to the nearest point of the wall: on an axis where the centre lies
            // between the wall's edges the gap is 0. With an edge at x = 15 and the centre beside
            // the wall at x = 60, it is 45 and the ball is clear.
            const Vec2 gap{std::max({wall.left() - centre.x, 0.F, centre.x - wall.right()}),
                           std::max({wall.bottom() - centre.y, 0.F, centre.y - wall.top()})};
            return gap.length() > 40;
        });
    };

    std::vector<std::vector<Vec2>> frames{placesOf("game35_ball_")};
    for (int frame = 0; frame < 120; ++frame) {
        wait(25ms);
        frames.push_back(placesOf("game35_ball_"));
    }
    int flights = 0;
    for (std::size_t ball = 0; ball < frames.front().size(); ++ball) {
        std::vector<float> flight;
        // Ends a stretch of free flight and checks its pace if it has at least six moves; shorter
        // ones are passed over.
        const auto land = [&] {
            if (flight.size() >= 6) {
                ++flights;
                expectEvenPace(flight);
            }
            flight.clear();
        };
        for (std::size_t frame = 1; frame < frames.size(); ++frame) {
            const Vec2 from = frames[frame - 1][ball];
            const Vec2 to = frames[frame][ball];
            // Both ends must be clear, as a bounce in between would shorten the move.
            if (isClear(from) && isClear(to))
                flight.push_back((to - from).length());
            else
                land();
        }
        // The recording can stop in mid-flight, so the last stretch is closed here.
        land();
    }
    // Without a minimum the test would pass even if no stretch had been long enough to check.
    EXPECT_GE(flights, 7);
}

TEST_F(Balls, BallsAreNudgedOnlyAtEveryTenthSecond) {
    // The ends of the open gap deflect balls, some of them nearly onto an axis.
    open(Game::balls, 55);
    std::vector<int> nudgedAt;
    std::vector<float> before = measureSpeeds();
    for (int second = 1; second < 100; ++second) {
        const std::vector<float> after = measureSpeeds();
        // A rise of more than 1 stands out from the spread of the measurement. Each call lasts one
        // second, so the one made at 10 sees the speed after the nudge of the tenth second.
        for (std::size_t i = 0; i < after.size(); ++i)
            if (after[i] > before[i] + 1) nudgedAt.push_back(second);
        before = after;
    }
    EXPECT_FALSE(nudgedAt.empty());
    for (const int second : nudgedAt) EXPECT_EQ(second % 10, 0) << second;
}

TEST_F(Balls, TheLevelIsLostWhenTimeRunsOutAndTheFieldThenStandsStill) {
    open(Game::balls, 1);
    // Keeps the balls from finding their zones by chance, which would win the level during the
    // wait.
    shutGaps();
    // The finger is down when the time runs out and slides on afterwards; walls must no longer
    // follow it.
    press({300, 300});
    wait(601s);
    EXPECT_TRUE(shows("resultbg_fail.png"));
    const std::vector<Vec2> before = placesOf("game35_");
    slide({200, 300});
    wait(1s);
    EXPECT_EQ(placesOf("game35_"), before);
}

// The bound is checked before a move and not after it. After -39 the wall is still within its
// bound, so the next -30 is taken whole and it ends at -69; after -41 it is past, and even -1 is
// refused. A move back is accepted from anywhere.
TEST(BallRules, AWallBeyondItsBoundOnlyComesBack) {
    struct Case {
        const char* what;
        std::vector<Vec2> drags;
        Vec2 moved;
    };
    for (const auto& [what, drags, moved] :
         std::vector<Case>{{"the drag that oversteps is taken in full", {{-39, 0}, {-30, 5}}, {-69, 5}},
                           {"left, which stops the later walls too", {{-41, 0}, {-1, 5}}, {-41, 0}},
                           {"right", {{41, 0}, {1, 5}}, {41, 0}},
                           {"down, which leaves the earlier walls free", {{0, -45}, {5, -1}}, {5, -45}},
                           {"up", {{0, 23}, {0, 2}, {5, 1}}, {5, 25}},
                           {"back", {{41, 25}, {-1, -1}}, {40, 24}}}) {
        // The order matters: walls are moved in the order they were added, and one that refuses
        // ends the drag for those after it. With the horizontal ones first, a refusal to the left
        // also holds up the vertical ones, but not the other way round.
        const std::vector<MoveWalls::Wall> start{{MoveWalls::Kind::horizontal, {-10, 40}},
                                                 {MoveWalls::Kind::horizontal, {110, 40}},
                                                 {MoveWalls::Kind::vertical, {50, 106}},
                                                 {MoveWalls::Kind::vertical, {50, -6}}};
        MoveWalls walls({100, 100});
        for (const MoveWalls::Wall& wall : start) walls.add(wall);
        for (const Vec2 offset : drags) walls.drag(offset);
        // The first two walls are horizontal and take x alone, the other two y alone.
        for (std::size_t i = 0; i < start.size(); ++i)
            EXPECT_EQ(walls.walls()[i].position - start[i].position,
                      (i < 2 ? Vec2{moved.x, 0} : Vec2{0, moved.y}))
                << what;
    }
}

TEST(BallRules, ANudgeSpeedsUpOneSluggishAxis) {
    constexpr Vec2 scale{2, 3};
    // The limit and the push grow with the scale. Along x, 3 is too slow but 4 is not, and the
    // push is 5 * 2 = 10; along y, 5 is too slow but 6 is not, and the push is 5 * 3 = 15. The
    // push follows the direction of motion, with 0 going to the positive side. When both axes are
    // slow, as in {1, 1}, x alone is changed.
    for (const auto& [before, after] : std::vector<std::pair<Vec2, Vec2>>{{{0, 9}, {10, 9}},
                                                                          {{-3, 9}, {-13, 9}},
                                                                          {{4, -5}, {4, -20}},
                                                                          {{1, 1}, {11, 1}},
                                                                          {{-4, 6}, {-4, 6}}})
        EXPECT_EQ(balls::nudged(before, scale), after);
}

}  // namespace
}  // namespace fox::test
