/*
 * Drives the fish-eating game by touch and by moving the physics bodies of its fish, then checks
 * what is drawn, heard and stored. A pond opens with its fish disabled, so nothing meets the hero
 * until a test enables a fish near it or on top of it. Meals and deaths are settled while time
 * runs, so bringing a fish has no visible result before the next wait. Opening another pond loads
 * the level again, and pointers to the earlier hero or fish must not be used after that.
 */
#include "games/maps/eater/game_sence4.h"
#include "games/maps/map_test.h"

namespace fox::test {
namespace {

class Eater : public MapTest {
protected:
    /// The hero in the middle of the map, and fish of these types, held still until they are brought in.
    void openPond(const std::vector<int>& types, int goal = 999) {
        std::vector<Put> tiles{{"heros", 10, 14}};
        // Five fish fill a column, starting at the left. The longest list here has 50, which ends
        // in column 9 and stays clear of the hero in column 10.
        for (int i = 0; i < std::ssize(types); ++i) tiles.push_back({"enemys", i / 5, i % 5, types[i]});
        openMap(eaterMaps, tiles, fmt::format("<object type='{}'/>", goal));
        hero = shown<Game4Hero>().at(0);
        for (Game4Enemy* fish : shown<Game4Enemy>()) fish->body->SetEnabled(false);
    }

    /// Lets a waiting fish loose at this offset from the hero, in pixels.
    Game4Enemy& bring(int type, Vec2 offset = {}) {
        for (Game4Enemy* fish : shown<Game4Enemy>()) {
            // A fish that is already enabled is skipped, so a pond must list as many of a type as
            // the test brings.
            if (fish->type() != type || fish->body->IsEnabled()) continue;
            // The physics world counts 40 pixels as one unit: an offset of -120 becomes -3.
            fish->body->SetTransform(hero->body->GetPosition() + b2Vec2(offset.x / 40, offset.y / 40), 0);
            fish->body->SetEnabled(true);
            return *fish;
        }
        throw std::runtime_error("no such fish is left");
    }

    // The fish lands on the hero itself, and the step after it settles one meal before the next
    // begins.
    void feed(int type, int count = 1) {
        for (int i = 0; i < count; ++i) {
            bring(type);
            wait(step);
        }
    }

    /// Waits for pickups until one of this picture rises, and takes it.
    void takePickup(const std::string& name) {
        // Pickups come 45 seconds apart, so the limit leaves room for eight of them if other kinds
        // rise first.
        ASSERT_TRUE(waitUntil([&] { return shows(name); }, 400s));
        dynamic_cast<Game4Eat&>(picture(name)).body->SetTransform(hero->body->GetPosition(), 0);
        ASSERT_TRUE(waitUntil([&] { return !shows(name); }, 2 * step));
    }

    void swim(Vec2 way, Duration time) {
        // The finger goes down relative to where the hero is drawn, so `way` is a direction on the
        // screen, however far the camera has scrolled.
        press(hero->sceneBox().centre() + way);
        wait(time);
        release({});
    }

    static constexpr Duration step = 25ms;
    Game4Hero* hero = nullptr;
};

TEST_F(Eater, TheHeroSwimsWhileAFingerIsDownAndTheCameraStopsAtTheEdges) {
    openPond({});
    const Vec2 start = hero->position();
    EXPECT_THAT(start, IsNear(Vec2{422.5, 576.95}));
    // One second covers (-60, 80), which is 100 pixels in the finger's direction. The second of
    // waiting after the release must add nothing.
    swim({-30, 40}, 1s);
    wait(1s);
    EXPECT_THAT(hero->position(), IsNear(start + Vec2{-60, 80}));
    EXPECT_TRUE(hero->isFlipped());
    EXPECT_THAT(hero->sceneBox().centre(), IsNear(fromPercent({50, 50})));

    // Ten seconds are more than the hero needs to reach the upper right corner, so both the camera
    // and the hero are at their limits when checked.
    swim({20, 20}, 10s);
    EXPECT_EQ(scroll(), Vec2(-320, -480));
    EXPECT_NEAR(hero->position().y, 1120 - 12.8, 1);
    swim({-150, -150}, 20s);
    EXPECT_EQ(scroll(), Vec2(0, 0));
    tap("btn_fallback.png");
    EXPECT_EQ(waitForScreen(), Transition::fadeDown);
    EXPECT_EQ(selectionPage(Game::eater), 1);
}

TEST_F(Eater, ACancelledTouchStopsTheHeroAsLiftingTheFingerWould) {
    openPond({});
    const Vec2 start = hero->position();
    press(hero->sceneBox().centre() + Vec2{40, 0});
    wait(0.5s);
    cancel();
    const Vec2 stopped = hero->position();
    // At 100 pixels a second, half a second is worth about 50, so this shows that the hero was
    // moving before the touch was cancelled.
    EXPECT_GT(stopped.x, start.x + 40);
    wait(1s);
    EXPECT_THAT(hero->position(), IsNear(stopped));
}

TEST_F(Eater, TheHeroGrowsOnTheFishThatTakesItPastEachThreshold) {
    // Ten fish of its own size take the hero to 10, 40, 90 and 190 points.
    struct Meal {
        float scale;
        float burstX;
    };
    const std::vector<Meal> meals{{0.45F, 24}, {0.6F, 42}, {0.8F, 61}, {1, 87}};
    std::vector<int> types;
    for (int type = 1; type <= 5; ++type) types.insert(types.end(), 10, type);
    openPond(types, 780);

    int level = 1;
    for (const auto& meal : meals) {
        // Nine fish leave the hero one meal short, so the old size must still be showing.
        feed(level, 9);
        EXPECT_TRUE(shows(fmt::format("game4_game_top_{}.png", level)));
        // Drops the sounds of the nine meals, so that the list below holds those of the tenth
        // alone.
        takeEffects();
        // The old size picks the fish; the checks below already use the new one.
        feed(level++);
        EXPECT_THAT(takeEffects(), ElementsAre("ef_eat_enemy.mp3", "ef_update.mp3"));
        EXPECT_TRUE(shows(fmt::format("game4_game_top_{}.png", level)));
        EXPECT_THAT(picture("bigboom_").sceneBox().centre(), IsNear(fromPercent({meal.burstX, 85})));
        EXPECT_FLOAT_EQ(hero->scale().x, meal.scale);
        EXPECT_NEAR(hero->body->GetFixtureList()->GetShape()->m_radius, 1.0684 * meal.scale, 0.001);
    }
    feed(5, 10);
    EXPECT_EQ(hero->growth.level(), 5);
    // Half of the goal of 780 is 390 points: the 190 from before and 200 from these last ten fish.
    EXPECT_FLOAT_EQ(shown<ProgressBar>().at(0)->percentage(), 50);
    wait(1s);
    EXPECT_TRUE(hero->isVisible()) << "overlapping blinks must not leave the hero hidden";
}

TEST_F(Eater, ALargerFishEatsTheHeroWhoStaysHiddenThoughItWasBlinking) {
    // Ten small fish take the hero to its second size, so type 3 is still larger than the hero.
    openPond({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3});
    feed(1, 10);
    // The blinking that follows growth is still going on here. If it outlived the hero, its next
    // change could show the hero again.
    wait(0.15s);
    feed(3);
    EXPECT_THAT(takeEffects(), Contains("ef_eat_hero.mp3"));
    EXPECT_TRUE(shows("game4_hero_die.png"));
    EXPECT_FALSE(waitUntil([this] { return hero->isVisible(); }, 2s));
    EXPECT_THAT(picture("resultbg_fail.png").sceneBox().centre(), IsNear(fromPercent({50, 45})));
    EXPECT_EQ(stored("finishGateId_game4"), 0);
}

TEST_F(Eater, AFishEatenInTheStepOfTheHerosDeathStillWinsTheLevel) {
    openPond({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 6}, 10);
    feed(1, 9);
    takeEffects();
    // Box2D reports the newest contact first.
    bring(6);
    bring(1);
    // No time has passed between the two fish, so both meet the hero in this one step. The death
    // is heard first, yet the meal still counts: 9 + 1 reaches the goal of 10.
    wait(step);
    EXPECT_THAT(takeEffects(),
                ElementsAre("ef_eat_hero.mp3", "ef_eat_enemy.mp3", "ef_update.mp3", "ef_enough.mp3"));
    EXPECT_FALSE(waitUntil([this] { return hero->isVisible(); }, 2s));
    EXPECT_EQ(stored("finishGateId_game4"), 1);
}

TEST_F(Eater, NearTheHeroPreyFleesAndHuntersGiveChase) {
    // A new hero can eat type 1 but not type 2. It is to the right of the fish, so fleeing means
    // left and chasing means right.
    for (const auto& [type, side] : {std::pair{1, Side::left}, {2, Side::right}}) {
        openPond({type});
        Game4Enemy& fish = bring(type, {-120, 0});
        const b2Vec2 place = fish.body->GetPosition();
        // Putting the fish back before each step keeps its distance for 4 seconds, 160 times 25
        // ms, while its side and velocity still tell where it wants to go.
        for (int i = 0; i < 160; ++i) {
            fish.body->SetTransform(place, 0);
            wait(step);
        }
        EXPECT_EQ(fish.side(), side);
        EXPECT_GT(fish.body->GetLinearVelocity().x * signOf(side), 0);
        EXPECT_EQ(fish.isFlipped(), side == Side::right);
    }
}

TEST_F(Eater, AFishThatLeavesTheMapComesBackFromBehind) {
    openPond({1});
    const Game4Enemy& fish = bring(1, {0, 2000});
    wait(2 * step);
    // A fish heading right must come in at the left, one heading left at the right, or it would
    // swim straight out again.
    EXPECT_NEAR(fish.position().x, fish.side() == Side::right ? -40 : 840, 2);
    EXPECT_THAT(fish.position().y, testing::AllOf(testing::Gt(126), testing::Lt(1026)));
}

TEST_F(Eater, APickupRisesEvery45SecondsAndGoesAtTheSurface) {
    openPond({});
    swim({-20, 0}, 44.9s);
    EXPECT_FALSE(shows("game4_eat_"));
    wait(0.1s);
    EXPECT_NEAR(picture("game4_eat_").position().y, -40, 2);
    // The limit ends at 89 seconds, before the next pickup is due at 90, which would otherwise be
    // taken for this one.
    EXPECT_TRUE(waitUntil([this] { return !shows("game4_eat_"); }, 44s));
    EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(Eater, TheSnowflakeStopsEveryFishForTenSeconds) {
    openPond({1});
    takePickup("game4_eat_time.png");
    const Game4Enemy& fish = bring(1, {200, 0});
    wait(step);
    const Vec2 place = fish.position();
    const auto moved = [&] { return fish.position() != place; };
    // Together with the step above, this ends just short of ten seconds after the pickup was
    // taken.
    EXPECT_FALSE(waitUntil(moved, 9.9s));
    EXPECT_TRUE(waitUntil(moved, 4.2s));
}

TEST_F(Eater, TheShieldLetsTheHeroPassThroughASharkForTenSeconds) {
    openPond({6, 6});
    takePickup("game4_eat_wudi.png");
    wait(9.9s);
    feed(6);
    EXPECT_EQ(state(), State::playing);
    wait(0.1s);
    EXPECT_TRUE(hero->isVisible());
    // By now more than ten seconds have passed. This needs a second shark, because `bring` passes
    // over the one already loose.
    feed(6);
    EXPECT_EQ(state(), State::lost);
}

}  // namespace
}  // namespace fox::test
