/*
 * Runs the platform game on small yards built tile by tile, steers with the drawn buttons, and
 * checks positions, pictures and sounds. A yard is a floor of sixteen columns with the hero on it
 * and whatever tiles a test adds. Opening one lets half a second pass and drops the sounds so far,
 * and that half second counts in the timed checks. Many expected distances follow from a cell of
 * 30 pixels and a walking speed of 84 pixels a second.
 */
#include "games/maps/map_test.h"
#include "games/maps/platformer/game_sence1.h"

namespace fox::test {
namespace {

using testing::Not;

// These are tile ids of the "enemys" layer and count on from 5, so the cannon is 10. A plain enum
// converts to the `int` that `Put` takes.
enum EnemyTile { snail = 5, beetle, boar, toad, burr, cannon };

class Platformer : public MapTest {
protected:
    /// These tiles, and the hero standing in `column` of a floor whose top is `floor` rows up.
    void openYard(std::vector<Put> tiles, int column = 7, int floor = 4, const std::string& objects = {}) {
        for (int i = 0; i < 16; ++i) tiles.push_back({"blackwalls", i, floor - 1});
        tiles.push_back({"heros", column, floor});
        openMap(platformerMaps, tiles, objects);
        hero = shown<Game1Hero>().at(0);
        wait(0.5s);
        takeEffects();
    }

    Vec2 button(const std::string& name) const { return picture("game1_game_btn_" + name).position(); }
    void walk(const std::string& side, Duration time) {
        press(button(side));
        wait(time);
        release(button(side));
        wait(step);
    }
    /// The greatest height that `node` gains within `time`.
    float riseOf(const Node& node, Duration time) {
        // The height is sampled once a step, so a peak between two samples comes out slightly low,
        // and the callers compare with a tolerance.
        const float start = node.position().y;
        float highest = start;
        for (Duration passed; passed < time; passed += step) {
            wait(step);
            highest = std::max(highest, node.position().y);
        }
        return highest - start;
    }

    static constexpr Duration step = 25ms;
    Game1Hero* hero = nullptr;
};

TEST_F(Platformer, TheHeroWalksUntilAFingerIsLiftedOnItsButton) {
    openYard({});
    const float start = hero->position().x;
    walk("left", 1s);
    // A hero that kept walking after the release would be another 84 pixels away by the check.
    wait(1s);
    EXPECT_NEAR(hero->position().x, start - 84, 0.5);
    EXPECT_TRUE(shows("game1_hero_left_"));

    // The second finger holds the direction while the first one jumps. It is then lifted in the
    // middle of the screen, off the button, so the hero must walk on for three more seconds.
    press(button("right"), 1);
    tap(button("up"));
    EXPECT_TRUE(shows("game1_hero_jump_right.png"));
    release(fromPercent({50, 50}), 1);
    wait(3s);
    EXPECT_NEAR(hero->position().x, start - 84 + 3 * 84, 3)
        << "a finger that slid off leaves the hero walking";
}

TEST_F(Platformer, ACancelledTouchOnADirectionButtonStopsTheHero) {
    openYard({});
    const float start = hero->position().x;
    press(button("right"));
    wait(0.5s);
    cancel();
    wait(step);
    const float stopped = hero->position().x;
    // Half a second is worth about 42 pixels, so this shows that the hero was walking before the
    // cancel.
    EXPECT_GT(stopped, start + 30);
    wait(1s);
    EXPECT_NEAR(hero->position().x, stopped, 0.5);
}

TEST_F(Platformer, AJumpCannotBeRepeatedInTheAirAndTheCameraFollowsIt) {
    // From row 30 the peak is at 900 + 21 + 161.4 = 1082.4, and a scroll of -683 draws the hero
    // about 400 up the screen. From row 4 the camera stays at 0. From row 70 the peak is near
    // 2282, yet the scroll stops at -1600, the upper end of the map.
    for (const auto& [floor, scrollAtPeak] : {std::pair{4, 0}, {30, -683}, {70, -1600}}) {
        openYard({}, 7, floor);
        tap(button("up"));
        EXPECT_NEAR(riseOf(*hero, 1.05s), 161.4, 0.5);
        EXPECT_NEAR(scroll().y, scrollAtPeak, 1);
        EXPECT_EQ(scroll().x, 0);
        // The hero is still in the air, so this tap must be ignored and the two taps together give
        // one sound.
        tap(button("up"));
        EXPECT_THAT(takeEffects(), ElementsAre("ef_jump.mp3"));
        wait(1.2s);
        EXPECT_TRUE(shows("game1_hero_right_"));
        tap(button("up"));
        EXPECT_THAT(takeEffects(), ElementsAre("ef_jump.mp3"));
    }
}

TEST_F(Platformer, OnlyAButtFromBelowBreaksAWall) {
    openYard({{"walls", 7, 7}, {"walls", 8, 7}}, 7);
    // About 10 pixels put the head below both walls, so that a single jump breaks two.
    walk("right", 0.125s);  // To under the seam.
    tap(button("up"));
    wait(1s);
    EXPECT_EQ(std::ranges::count(takeEffects(), "ef_walldie.mp3"), 2);
    EXPECT_FALSE(shows("game1_wall_"));

    // The first jump now butts rock, and the walls to the right stand on the floor, where they can
    // be touched from the side and from above.
    std::vector<Put> tiles{{"blackwalls", 7, 7}};
    for (int column = 9; column < 16; ++column) tiles.push_back({"walls", column, 4});
    openYard(tiles);
    tap(button("up"));
    walk("right", 1.5s);
    tap(button("up"));
    walk("right", 0.8s);
    wait(2s);
    // Walls in row 4 end at 5 * 30 = 150, and the hero's position is 21 above what it stands on.
    EXPECT_NEAR(hero->position().y, 150 + 21, 1) << "the hero has rubbed the walls' side and landed on them";
    EXPECT_THAT(takeEffects(), Not(Contains("ef_walldie.mp3")));
}

TEST_F(Platformer, AWallButtedTwiceInOneStepBreaksOnce) {
    // The rule goes by the kind of body, so a second hero's head meets the wall in the same step.
    openYard({{"walls", 7, 7}, {"heros", 5, 4}});
    const std::vector<Game1Hero*> heroes = shown<Game1Hero>();
    tap(button("up"));
    // Both heroes start 0.73 away from 7.5, the middle of column 7, with the same height and
    // speed, so their heads arrive together.
    for (const auto& [fox, x] : {std::pair{heroes[0], 6.77F}, {heroes[1], 8.23F}}) {
        fox->body->SetTransform({x, 6.25F}, 0);
        fox->body->SetLinearVelocity({0, 5});
    }
    wait(0.2s);
    EXPECT_THAT(takeEffects(), ElementsAre("ef_jump.mp3", "ef_walldie.mp3"));
}

TEST_F(Platformer, EveryEnemyKillsByTouchAndAllButTheBurrFallToAShot) {
    // Unary plus turns the enumerators into `int`, because a braced list in a range-for needs one
    // common type.
    for (const int tile : {1, 11, +beetle, +boar, +toad, +burr, +cannon}) {
        SCOPED_TRACE(tile);
        openYard({{"enemys", 11, 4, tile}});
        tap(button("fire"));
        tap(button("fire"));
        EXPECT_THAT(takeEffects(), ElementsAre("ef_fire.mp3")) << "one shot at a time";
        ASSERT_TRUE(waitForEffect("ef_buttledie.mp3", 1s));
        EXPECT_EQ(shows("game1_enemy"), tile == burr);

        // The shot may have removed the enemy, so the touch needs a new yard. The enemy is four
        // columns or 120 pixels away, and 1.6 seconds of walking cover about 134.
        openYard({{"enemys", 11, 4, tile}});
        walk("right", 1.6s);
        EXPECT_THAT(takeEffects(), Contains("ef_die.mp3"));
        EXPECT_FALSE(hero->isVisible());
        ASSERT_TRUE(waitForResult());
        EXPECT_TRUE(shows("resultbg_fail.png"));
    }
}

TEST_F(Platformer, WalkersTurnAtTheBorderAndTheExitButNotAtAWall) {
    struct Case {
        std::vector<Put> obstacle;
        bool turns;
    };
    const std::vector<Case> cases{{{}, true}, {{{"exits", 2, 4}}, true}, {{{"blackwalls", 2, 4}}, false}};
    // The tiles are copied because the beetle is added to them, while `cases` is constant.
    for (auto [tiles, turns] : cases) {
        tiles.push_back({"enemys", 4, 4, beetle});
        openYard(tiles, 15);
        // At 60 pixels a second this is long enough to get from column 4 to the left border. In
        // the second that follows, a beetle that turned gains 60 pixels and one held up by rock
        // gains none.
        wait(2.5s);
        const float before = picture("game1_enemy2_").position().x;
        wait(1s);
        EXPECT_NEAR(picture(turns ? "game1_enemy2_right" : "game1_enemy2_left").position().x - before,
                    turns ? 60 : 0, 1);
    }
}

TEST_F(Platformer, AToadHopsEveryThreeSecondsAndAFarEnemySleeps) {
    openYard({{"enemys", 3, 4, toad}, {"enemys", 9, 32, snail}, {"blackwalls", 9, 31}}, 15);
    const Sprite& sleeper = picture("game1_enemy1_");
    const float place = sleeper.position().x;
    // With the half second in `openYard` this ends at three seconds, just before the toad hops.
    EXPECT_LT(riseOf(picture("game1_enemy4_"), 2.5s), 1);
    EXPECT_NEAR(riseOf(picture("game1_enemy4_"), 1s), 93, 1);
    EXPECT_EQ(sleeper.position().x, place);
    // The jump brings the hero nearer to the snail far above, which is enough to wake it.
    tap(button("up"));
    wait(1s);
    EXPECT_LT(sleeper.position().x, place - 10);
}

TEST_F(Platformer, ACannonsShotPassesRockAndEndsOnTheHeroOrItsShot) {
    openYard({{"enemys", 0, 4, cannon}, {"blackwalls", 3, 4}}, 13);
    // Turns the hero towards the cannon, so that its own shot can meet the one coming.
    tap(button("left"));
    wait(5.5s);
    EXPECT_FALSE(shows("game1_enemy_buttle"));
    wait(1.5s);
    EXPECT_TRUE(shows("game1_enemy6_right"));
    // The rock in column 3 ends at x = 4 * 30, so a shot to the right of that has passed it.
    EXPECT_GT(picture("game1_enemy_buttle").position().x, 4 * 30);
    tap(button("fire"));
    wait(1s);
    EXPECT_FALSE(shows("game1_enemy_buttle"));
    EXPECT_EQ(state(), State::playing);

    EXPECT_TRUE(waitForEffect("ef_die.mp3", 7s));
    EXPECT_FALSE(shows("game1_enemy_buttle"));
}

TEST_F(Platformer, APlatformGoesLeftAndBackAndIsRelativelySlowerOnAPhone) {
    for (const auto& [scene, travel] : {std::pair{designSize, 60}, {phoneScene, 120}}) {
        setSceneSize(scene);
        openYard({}, 1, 4, "<object name='move_road_2' type='80' x='300' y='2100' width='90' height='30'/>");
        // Objects are measured from the top of the map. The middle of this one is at 300 + 90 / 2
        // = 345 across and 2100 + 15 = 2115 down, which is 285 above the bottom.
        const Vec2 start = fromDesign({345, 285});
        // Counting the half second in `openYard`, the platform is checked two and four seconds
        // after the level opens.
        wait(1.5s);
        EXPECT_THAT(picture("game1_move_road_2.png").position(), IsNear(start - Vec2{travel, 0}));
        wait(2s);
        EXPECT_THAT(picture("game1_move_road_2.png").position(), IsNear(start));
    }
}

TEST_F(Platformer, TheExitWinsAndTheDialogWorksWithTheCameraScrolled) {
    openYard({{"exits", 9, 40}}, 7, 40);
    press(button("right"));
    ASSERT_TRUE(waitForEffect("ef_win.mp3", 1s));
    takeEffects();
    tap(button("up"));
    EXPECT_THAT(takeEffects(), IsEmpty());
    ASSERT_TRUE(waitForResult());
    // This is a place on the screen. With the floor 40 rows up the world is scrolled, and a dialog
    // that moved with it would not be under the finger.
    tap(fromPercent({68, 38}));
    EXPECT_EQ(waitForScreen(), Transition::splitColumns);
    EXPECT_EQ(screen<GameSence1>().id(), 2);
}

}  // namespace
}  // namespace fox::test
