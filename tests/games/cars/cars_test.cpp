/*
 * Plays the sliding car puzzle, where cars move only along their own lane and the player's car
 * must reach the exit. solveCars finds the slides for the board as it stands and playSlide drags
 * them one by one. Other tests drive press, slide, cancel and release themselves, with waits in
 * between because a car follows the finger over some frames rather than at once. Positions are
 * compared with small tolerances, and y grows upwards.
 */
#include <random>

#include "players/car_player.h"
#include "support/timed_test.h"

namespace fox::test {
namespace {

constexpr Vec2 exitAt{55.6, 63.5};

class Cars : public TimedTest {
protected:
    Sprite& hero() const { return picture("game34_car1.png"); }
    /// The one other car of level 1, which lies across the player's way.
    Sprite& blocker() const { return picture("game34_car10.png"); }

    void winLevel(int level) {
        open(Game::cars, level);
        // The solution is worked out once, before the first slide, so each slide relies on the
        // ones before it having ended where planned.
        for (const CarSlide& slide : solveCars(*this)) playSlide(*this, slide);
        expectPassed(Game::cars, level);
    }
};

class CarLevel : public Cars, public testing::WithParamInterface<int> {};

TEST_P(CarLevel, IsWonByDragging) {
    winLevel(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Every, CarLevel, testing::Range(1, 49), testing::PrintToStringParamName());

TEST_F(Cars, TheLastLevelIsWonOnAPhone) {
    setSceneSize(phoneScene);
    winLevel(48);
}

TEST_F(Cars, TheFirstLevelTakesTwoSlidesAndTheLastTwentyFive) {
    open(Game::cars, 1);
    EXPECT_THAT(hero().position(), IsNear(fromPercent({55.6, 19.6})));
    EXPECT_THAT(blocker().position(), IsNear(fromPercent({61.2, 50.2})));
    // One slide moves the blocker aside, the other takes the player's car to the exit.
    EXPECT_EQ(solveCars(*this).size(), 2);
    open(Game::cars, 48);
    EXPECT_EQ(solveCars(*this).size(), 25);
}

TEST_F(Cars, ACarKeepsToItsAxisAndStopsAtCarsAndTheBorder) {
    open(Game::cars, 1);
    const Vec2 heroStart = hero().position();
    const Vec2 blockerStart = blocker().position();

    // The finger goes up and far to the left. The car may follow only upwards, and it stops with
    // its top at the blocker's lower edge without pushing it.
    playSlide(*this, {&hero(), fromPercent({5, 70})});
    EXPECT_NEAR(hero().position().x, heroStart.x, 0.5);
    EXPECT_NEAR(hero().box().top(), blocker().box().bottom(), 1.5);
    EXPECT_THAT(blocker().position(), IsNear(blockerStart));

    playSlide(*this, {&blocker(), fromPercent({0, 90})});
    EXPECT_NEAR(blocker().box().left(), fromPercent({15, 0}).x, 1.5);
    EXPECT_NEAR(blocker().position().y, blockerStart.y, 0.5);
    EXPECT_EQ(state(), State::playing);
}

TEST_F(Cars, OnlyACarIsGrabbed) {
    open(Game::cars, 1);
    // Both drags start where no car is and end on the player's car, which must not be picked up on
    // the way. The tap afterwards shows that grabbing a car does make a sound.
    for (const Vec2 nothing : {exitAt, Vec2{30, 30}}) drag(fromPercent(nothing), hero().position());
    EXPECT_THAT(takeEffects(), IsEmpty());
    tap(hero());
    EXPECT_THAT(takeEffects(), ElementsAre("game34_move.mp3"));
}

TEST_F(Cars, ACancelledTouchParksTheCarBetweenCells) {
    open(Game::cars, 1);
    const Vec2 parked = blocker().position() - Vec2{13, 0};
    press(blocker().position());
    slide(parked);
    wait(0.5s);
    // Cancelling leaves the car where it is, 13 units off its starting cell. The player's car must
    // still be stopped by it there, so blocking cannot depend on whole cells.
    cancel();

    playSlide(*this, {&hero(), fromPercent(exitAt)});
    EXPECT_NEAR(hero().box().top(), blocker().box().bottom(), 1.5);
    EXPECT_THAT(blocker().position(), IsNear(parked));
}

TEST_F(Cars, ASecondFingerIsIgnoredWhileACarIsHeld) {
    open(Game::cars, 1);
    const Vec2 heroStart = hero().position();
    const Vec2 blockerStart = blocker().position();
    press(heroStart);
    // The second finger holds a different car, so a mix-up would show in either position. The
    // first must keep its hold throughout and still move its car by 60 afterwards.
    press(blockerStart, 1);
    slide(blockerStart + Vec2{80, 0}, 1);
    wait(0.5s);
    release(blockerStart + Vec2{80, 0}, 1);
    EXPECT_THAT(blocker().position(), IsNear(blockerStart));
    EXPECT_THAT(hero().position(), IsNear(heroStart));

    slide(heroStart + Vec2{0, 60});
    wait(0.5s);
    EXPECT_THAT(hero().position(), IsNear(heroStart + Vec2{0, 60}));
    EXPECT_THAT(takeEffects(), ElementsAre("game34_move.mp3"));
}

TEST_F(Cars, ACarDraggedAtAnEvenPaceMovesAlikeOnEveryFrame) {
    open(Game::cars, 1);
    const Vec2 start = blocker().position();
    press(start);
    std::vector<float> distances;
    Vec2 last = start;
    for (int frame = 1; frame <= 40; ++frame) {
        slide(start - Vec2{3, 0} * static_cast<float>(frame));
        wait(25ms);
        // Once the car has caught up with the finger.
        if (frame > 12) distances.push_back((blocker().position() - last).length());
        // Updated on the early frames too, so that the first distance kept, at frame 13, covers
        // one frame and not thirteen.
        last = blocker().position();
    }
    expectEvenPace(distances);
}

TEST_F(Cars, TheExitStillCountsInTheSecondAfterTheClockRanOut) {
    open(Game::cars, 1);
    // The first slide clears the way, so that after the clock has run out a single drag is enough
    // to reach the exit.
    playSlide(*this, solveCars(*this).front());
    ASSERT_TRUE(waitUntil([this] { return state() == State::lost; }, 600s));
    takeEffects();
    press(hero().position());
    slide(fromPercent(exitAt));
    wait(1s);
    EXPECT_THAT(takeEffects(), ElementsAre("game34_move.mp3", "ef_clear.mp3", "result_success.mp3"));

    const Vec2 atExit = hero().position();
    // The finger has been down since before the win, so only the end of the level can keep the car
    // from following it back.
    slide(fromPercent({55.6, 20}));
    wait(1s);
    EXPECT_EQ(hero().position(), atExit) << "the board stands still under the dialog";
}

TEST_F(Cars, WildDragsLeaveEveryCarInItsLaneAndClearOfTheOthers) {
    // A fixed seed repeats the same drags on every run, because the standard lays down the numbers
    // of this generator.
    std::mt19937 random(34);
    for (const int level : {6, 23, 41, 47}) {
        open(Game::cars, level);
        const std::vector<Sprite*> cars = pictures("game34_car");
        const std::vector<Vec2> starts = placesOf("game34_car");
        // Begins slightly outside the border, which lies at 15 percent on the left, so a car
        // touching the edge still counts as inside.
        const Rect board{fromPercent({14.5, 11.5}), fromPercent({83, 50})};

        for (int move = 0; move < 600 && state() == State::playing; ++move) {
            const std::size_t index = random() % cars.size();
            const Sprite& car = *cars[index];
            press(car.position());
            for (int jerk = 0; jerk < 3; ++jerk) {
                slide({random() % 480, random() % 800});
                wait(25ms * (1 + random() % 8));
            }
            // Cancelling leaves cars between cells, so later drags start from uneven positions as
            // well. The loop ends early once the level is no longer being played.
            cancel();

            const Vec2 moved = car.position() - starts[index];
            // The longer side of a car gives its direction; across it, the car may stray less than
            // one unit from its start, however many drags came before.
            ASSERT_LT(std::abs(car.size().x > car.size().y ? moved.y : moved.x), 1) << level << ", " << move;
            ASSERT_TRUE(board.contains(car.box()));
            for (const Sprite* other : cars) {
                const Size shared = car.box().intersection(other->box()).size;
                // Cars that touch may share a strip less than one unit thin: 0.5 by 60 passes, 2
                // by 60 does not.
                ASSERT_TRUE(other == &car || std::min(shared.x, shared.y) < 1) << level << ", " << move;
            }
        }
    }
}

}  // namespace
}  // namespace fox::test
