/*
 * Drives the platformer's hero, enemies, bullets and moving platforms by setting their speeds. The
 * factories attach no body; the scene does that afterwards. A direction button changes only the
 * hero's state and picture, and control(), run once per physics step, turns that state into speed
 * and notices the landing. An enemy's act() also runs once a step and reports when a shot is due,
 * leaving the scene to make the bullet.
 */
#include "games/maps/platformer/game1_actors.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <utility>

#include "app/layout.h"
#include "engine/engine.h"

namespace fox {
namespace {

constexpr Duration perFrame = 0.15s;

// In metres a second.
constexpr float heroJumpSpeed = 10.5F;
constexpr float landingSpeed = 0.5F;
constexpr float enemyJumpSpeed = 8;
constexpr float enemyBulletSpeed = 4.5F;
constexpr float moveRoadSpeed = 1.3F;

// In physics steps.
/// Longer than the rise, so that the stillness at the top of a jump is not taken for a landing.
constexpr int shortestJump = 45;
constexpr int jumpPeriod = 120;
constexpr int firePeriod = 240;

const char* nameOf(Side side) {
    return side == Side::left ? "left" : "right";
}

}  // namespace

// Only a speed outside the gait's band is replaced: with a band of 2.7 to 2.8, a hero at 2.75 is
// left alone and one at 2.5 is set to 2.8. Moving the other way makes `forwards` negative, so a
// turn takes effect at once. The vertical speed is kept, so jumps and falls go on.
void Game1Walker::walk(Side side, const Gait& gait) {
    const float unit = designScale().x;
    const float forwards = velocity().x * signOf(side);
    if (forwards <= gait.bandLow * unit || forwards >= gait.bandHigh * unit)
        setVelocity(signOf(side) * gait.speed * unit, velocity().y);
}

void Game1Walker::leap(float speed) {
    setVelocity(velocity().x, speed * designScale().y);
}

std::unique_ptr<Game1Hero> Game1Hero::createtHero() {
    return std::unique_ptr<Game1Hero>(new Game1Hero);
}

void Game1Hero::press(Side side) {
    walking_ = true;
    facing_ = side;
    runAnim();
}

void Game1Hero::release(Side side) {
    // With left held and then right pressed, the hero faces right, and letting go of left must not
    // stop it.
    if (side == facing_) walking_ = false;
}

void Game1Hero::jump() {
    jumping_ = true;
    airSteps_ = 0;
    leap(heroJumpSpeed);
    runAnim();
}

void Game1Hero::control() {
    constexpr Gait heroGait{.speed = 2.8F, .bandLow = 2.7F, .bandHigh = 2.8F};
    if (walking_) {
        walk(facing_, heroGait);
    } else if (!jumping_) {
        // A hero in the air keeps its sideways speed when no button is held; only on the ground
        // does it stop.
        stopMove();
    }
    if (!jumping_) return;
    ++airSteps_;
    if (calCanJump()) {
        jumping_ = false;
        runAnim();
    }
}

// Hides the hero instead of removing it, since this runs inside the physics step and the scene
// still reads its position afterwards.
void Game1Hero::die() {
    setVelocity(0, 0);
    setVisible(false);
}

void Game1Hero::runAnim() {
    if (jumping_) {
        stopActions();
        setPicture(fmt::format("game1_hero_jump_{}.png", nameOf(facing_)));
    } else {
        loopFrames(fmt::format("game1_hero_{}_", nameOf(facing_)), 4, perFrame);
    }
}

bool Game1Hero::calCanJump() const {
    // The 46th step after a jump is the first that can count as a landing.
    return airSteps_ > shortestJump && std::abs(velocity().y) <= landingSpeed * designScale().y;
}

// The table is static because each enemy keeps a reference to its entry.
const Game1Enemy::Kind& Game1Enemy::kindOfTile(int tileId) {
    static constexpr std::array<Kind, 6> kinds{{
        {1, {79, 72}, 0.7F, 0.6F, {1.0F, 0.9F, 1.1F}},
        {2, {74, 53}, 0.8F, 0.7F, {2.0F, 1.9F, 2.1F}},
        {3, {94, 80}, 0.5F, 0.8F, {3.0F, 2.9F, 3.1F}},
        {4, {80, 43}, 0.8F, 0.7F, {1.5F, 1.4F, 1.6F}, /*canJump=*/true},
        {5, {96, 96}, 0.5F, 0.8F, {}, /*canJump=*/false, /*canFire=*/false, /*killable=*/false},
        {6, {107, 84}, 0.5F, 0.5F, {}, /*canJump=*/false, /*canFire=*/true},
    }};
    constexpr int firstKindsTile = 5;
    const int index = tileId - firstKindsTile;
    // Tiles 5 to 10 give kinds 1 to 6, so tile 8 gives kind 4, the jumper; any other tile falls
    // back to kind 1.
    return kinds[index >= 0 && index < std::ssize(kinds) ? index : 0];
}

std::unique_ptr<Game1Enemy> Game1Enemy::createtEnemy(const Kind& kind) {
    return std::unique_ptr<Game1Enemy>(new Game1Enemy(kind));
}

Game1Enemy::Game1Enemy(const Kind& ofKind)
    : Game1Walker(fmt::format("game1_enemy{}_left_1.png", ofKind.number)), kind(ofKind) {}

bool Game1Enemy::act(Vec2 hero) {
    // Stores the new state and yields the old one, so that falling asleep and waking are each
    // handled on the one step where they happen.
    const bool wasActive = std::exchange(active_, isNearHero(hero));
    if (!active_) {
        if (wasActive) {
            setVelocity(0, 0);
            stopActions();
        }
        return false;
    }
    if (kind.canMove()) walk(facing_, kind.gait);
    if (!wasActive) {
        runAnim(facing_);
        return false;
    }
    // Sleep does not reset the count: a firing enemy shoots on its 240th and 480th active steps,
    // however often it slept between them.
    ++activeSteps_;
    if (kind.canJump && activeSteps_ % jumpPeriod == 0) leap(enemyJumpSpeed);
    return kind.canFire && activeSteps_ % firePeriod == 0;
}

void Game1Enemy::turn() {
    facing_ = opposite(facing_);
    runAnim(facing_);
    walk(facing_, kind.gait);
}

void Game1Enemy::runAnim(Side side) {
    loopFrames(fmt::format("game1_enemy{}_{}_", kind.number, nameOf(side)), 3, perFrame);
}

bool Game1Enemy::isNearHero(Vec2 hero) const {
    // Only the height counts, so an enemy wakes however far to the side the hero is.
    return std::abs(position().y - hero.y) <= stage().size().y;
}

std::unique_ptr<Game1EnemyButtle> Game1EnemyButtle::createtEnemyButtle() {
    return std::unique_ptr<Game1EnemyButtle>(new Game1EnemyButtle);
}

void Game1EnemyButtle::moveTo(Side side) {
    setVelocity(signOf(side) * enemyBulletSpeed * designScale().x, 0);
}

bool Game1EnemyButtle::isFarHero(Vec2 hero) const {
    return std::abs(position().x - hero.x) > stage().size().x;
}

std::unique_ptr<Game1MoveRoad> Game1MoveRoad::createtMoveRoad(const std::string& name, int turnSteps) {
    return std::unique_ptr<Game1MoveRoad>(new Game1MoveRoad(name, turnSteps));
}

Game1MoveRoad::Game1MoveRoad(const std::string& name, int turnSteps)
    : Actor(fmt::format("game1_{}.png", name)), turnSteps_(turnSteps) {}

void Game1MoveRoad::moveToLeft() {
    setVelocity(-std::trunc(moveRoadSpeed * designScale().x), 0);
}

void Game1MoveRoad::countStep() {
    // With `turnSteps_` at 100, the platform goes left for 100 steps and right for the next 100.
    if (++stepCount_ != turnSteps_) return;
    stepCount_ = 0;
    turn();
}

}  // namespace fox
