/*
 * Moves the fish and pickups of the eater by setting the velocities of their Box2D bodies. The
 * hero heads for a touched point at a fixed speed. An enemy counts physics steps in `swim` and
 * takes a new course when its turn period is over, chasing or fleeing if the hero is near. Every
 * function that sets a velocity needs `body` to have been assigned first.
 */
#include "games/maps/eater/game4_actors.h"

#include <fmt/core.h>

#include <cmath>

#include "app/scene_helpers.h"

namespace fox {
namespace {

constexpr Duration perFrame = 0.2s;
constexpr int heroFrames = 4;
constexpr float heroSpeed = 2.5F;
constexpr float heroBodyFactor = 0.65F;
/// A shade less than a right angle, which decides the heading for a touch on the hero's very centre.
constexpr float quarterTurn = 1.57075F;

/// In design pixels.
constexpr float enemySight = 150;
// A diagonal course is 0.75 both across and up, about 1.06 in length, so it is slightly faster
// than a straight one.
constexpr float diagonalShare = 0.75F;
// `swim` runs once per physics step of 0.025 s, so 400 steps last 10 seconds.
constexpr int freezeSteps = 400;

float drawSpeed(int fewestTenths, int mostTenths) {
    return static_cast<float>(range_random(fewestTenths, mostTenths)) * 0.1F * designScale().x;
}

}  // namespace

std::unique_ptr<Game4Hero> Game4Hero::createtHero() {
    return std::unique_ptr<Game4Hero>(new Game4Hero);
}

void Game4Hero::runAnim() {
    loopFrames("game4_hero_", heroFrames, perFrame);
}

float Game4Hero::radius() const {
    return radiusFor(pictureSize * growth.scale() * heroBodyFactor);
}

void Game4Hero::moveToPoint(Vec2 point) {
    const Vec2 way = point - position();
    setFlipped(way.x < 0);
    // With its arguments in this order `atan2` measures from straight down, and the quarter turn
    // shifts that to start from the right. A point straight above gives pi, hence a heading of
    // about 1.5708, which is upwards.
    const float heading = std::atan2(way.x, -way.y) - quarterTurn;
    const float speed = heroSpeed * designScale().y;
    setVelocity(speed * std::cos(heading), speed * std::sin(heading));
}

void Game4Hero::die() {
    dead_ = true;
    stopMove();
    stopActions();  // A blink would show the hero again.
    setVisible(false);
}

void Game4Hero::heroBlink(Duration length, int blinks) {
    // A fish eaten in the step of the hero's death can still raise its level.
    if (!dead_) run(blinkAndShow(this, length, blinks));
}

void Game4Hero::heroBlinkAndWudi(Duration length, int blinks) {
    invincible_ = true;
    // An action clears the flag, so stopping the hero's actions before the blink ends, as
    // `runAnim` does, would leave the hero invincible.
    run(sequence(blinkAndShow(this, length, blinks), call([this] { invincible_ = false; })));
}

std::unique_ptr<Game4Enemy> Game4Enemy::createtEnemy(int type) {
    // Drawn in a statement of its own because C++ leaves the evaluation order of arguments open.
    // 80 to 160 steps are 2 to 4 seconds.
    const int turnPeriod = range_random(80, 160);
    return std::unique_ptr<Game4Enemy>(new Game4Enemy(type, turnPeriod, drawSpeed(8, 16)));
}

Game4Enemy::Game4Enemy(int type, int turnPeriod, float speed)
    : Actor(fmt::format("game4_enemy{}_1.png", type)), type_(type), turnPeriod_(turnPeriod), speed_(speed) {}

void Game4Enemy::runAnim() {
    loopFrames(fmt::format("game4_enemy{}_", type_), traits().frames, perFrame);
}

void Game4Enemy::moveRandom() {
    moveRandom(range_random(0, 1) == 1 ? Side::right : Side::left);
}

void Game4Enemy::moveRandom(Side side) {
    constexpr std::array<Vec2, 3> courses{
        {{1, 0}, {diagonalShare, diagonalShare}, {diagonalShare, -diagonalShare}}};
    const Vec2 course = courses[range_random(0, 2)] * speed_;
    side_ = side;
    setFlipped(side == Side::right);
    setVelocity(signOf(side) * course.x, course.y);
}

void Game4Enemy::swim(const Game4Hero& hero) {
    if (frozenSteps_ > 0) {
        --frozenSteps_;
        stopMove();
        return;
    }
    // A freeze leaves this count alone and the velocity at 0. A fish frozen at 30 of 100 steps
    // therefore rests for 70 more after thawing, until it takes its next course.
    if (++stepCount_ < turnPeriod_) return;
    stepCount_ = 0;
    if (isNearHero(hero.position())) {
        const Side towardsHero = isAtHeroLeft(hero.position()) ? Side::right : Side::left;
        moveRandom(hero.growth.canEat(type_) ? opposite(towardsHero) : towardsHero);
    } else {
        moveRandom(side_);
    }
}

void Game4Enemy::freeze() {
    frozenSteps_ = freezeSteps;
}

void Game4Enemy::reenter(b2Vec2 position) {
    body->SetTransform(position, 0);
    // Box2D keeps the velocity through `SetTransform`, and the fresh count gives the fish a full
    // period on that course to swim into the map.
    stepCount_ = 0;
}

bool Game4Enemy::isNearHero(Vec2 hero) const {
    return (position() - hero).length() <= enemySight * designScale().x;
}

std::unique_ptr<Game4Eat> Game4Eat::createtEat(Type type) {
    return std::unique_ptr<Game4Eat>(new Game4Eat(type, drawSpeed(8, 15)));
}

Game4Eat::Game4Eat(Type type, float speed)
    : Actor(type == Type::freeze ? "game4_eat_time.png" : "game4_eat_wudi.png"), type_(type), speed_(speed) {}

}  // namespace fox
