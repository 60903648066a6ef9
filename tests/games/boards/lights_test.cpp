/*
 * Plays the lights puzzle by tapping places on the screen, given in percent, and reads the result
 * from the pictures of the lights. A tap toggles a light and those beside, above and below it,
 * with a short fade. The tests wait for the fade to end before comparing the string from
 * shownLights, unless the fade itself is the point. The string runs from the top row down and
 * skips hidden cells.
 */
#include "players/lights_player.h"
#include "support/timed_test.h"

namespace fox::test {
namespace {

class Lights : public TimedTest {
protected:
    /// A character for each visible light, row by row: `*` on, `.` off and `~` fading.
    std::string shownLights() const {
        std::string marks;
        for (const Sprite* light : pictures("game31_light_")) {
            const std::string& name = light->picture();
            marks += name == "game31_light_1.png" ? '*' : name == "game31_light_4.png" ? '.' : '~';
        }
        return marks;
    }

    const std::string& moves() const { return textAt({75.75, 87}); }
};

TEST_F(Lights, EveryLevelCanBeWon) {
    for (int level = 1; level <= 60; ++level) {
        SCOPED_TRACE(level);
        open(Game::lights, level);
        solveLights(*this);
        expectPassed(Game::lights, level);
    }
}

TEST_F(Lights, ATapTogglesTheLightAndItsNeighbours) {
    struct Case {
        const char* what;
        int level;
        Vec2 at;
        const char* lights;
    };
    setSceneSize(phoneScene);
    // In level 1 the tap on light 2 turns "*.*...*.*" into ".*..*.*.*". The cases at the ends of
    // rows guard against wrapping: the fourth light of the 3 x 4 board must not toggle the fifth,
    // which comes next in the string.
    for (const Case& each : {Case{"the middle of 3 x 3", 9, {50, 39}, ".*.***.*."},
                             Case{"lit ones go out", 1, {50, 48}, ".*..*.*.*"},
                             Case{"the end of a row of 3 x 4", 26, {76, 48}, "..**...*...."},
                             Case{"the start of a row of 4 x 4", 40, {25, 43}, "*...**..*......."},
                             Case{"the last cell", 40, {76, 25}, "...........*..**"},
                             Case{"between hidden cells", 58, {50, 19}, "..........*.*"}}) {
        SCOPED_TRACE(each.what);
        open(Game::lights, each.level);
        takeEffects();
        tap(fromPercent(each.at));
        wait(0.4s);
        EXPECT_EQ(shownLights(), each.lights);
        EXPECT_EQ(moves(), "1");
        EXPECT_THAT(takeEffects(), ElementsAre("game31_click.mp3"));
    }
}

TEST_F(Lights, ATapOnAHiddenCellIsNoMove) {
    open(Game::lights, 58);
    tap(fromPercent({33, 55}));
    wait(0.4s);
    // Only 13 lights are visible in this level, so the string is shorter than a full grid.
    EXPECT_EQ(shownLights(), std::string(13, '.'));
    EXPECT_EQ(moves(), "0");
    EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(Lights, ALightToggledAgainWhileItFadesEndsOnTheRightPicture) {
    open(Game::lights, 9);
    tap(fromPercent({33, 48}));
    wait(0.15s);
    EXPECT_EQ(shownLights(), "~~.~.....");
    // The first tap sets lights 1, 2 and 4 fading on. The second reaches 1, 2, 3 and 5, so 1 and 2
    // must turn back while 4 carries on.
    tap(fromPercent({50, 48}));
    wait(0.4s);
    EXPECT_EQ(shownLights(), "..***....");
}

TEST_F(Lights, ASolvedBoardRefusesTaps) {
    open(Game::lights, 1);
    tap(fromPercent({50, 39}));
    // The first tap already wins. If the second counted, the middle lights would go out and the
    // moves would read 2.
    tap(fromPercent({50, 39}));
    wait(0.5s);
    EXPECT_EQ(shownLights(), "*********");
    EXPECT_EQ(moves(), "1");
}

TEST_F(Lights, TheRetryButtonRestoresTheStart) {
    open(Game::lights, 2);
    tap(fromPercent({50, 39}));
    tap("btn_retry.png");
    EXPECT_EQ(waitForScreen(), Transition::splitColumns);
    EXPECT_EQ(shownLights(), "*...*...*");
    EXPECT_EQ(moves(), "0");
}

}  // namespace
}  // namespace fox::test
