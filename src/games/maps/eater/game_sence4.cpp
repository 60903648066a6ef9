/*
 * Plays the eater's level on top of the map and timed frames. The constructor prepares the sea and
 * the border, then `start` reads the map and fills the world through `loadTmxObjs`. During a
 * physics step `contactBegan` only marks fish as eaten and pickups as removed, or kills the hero;
 * after the step `update4Physics` scores and drops what was marked and steers the rest. Points
 * fill the bar, raise the hero's level and finally win. `hero_` stays null when the map cannot be
 * loaded, and then no physics runs.
 */
#include "games/maps/eater/game_sence4.h"

#include <fmt/core.h>

#include <utility>

namespace fox {
namespace {

// These values become the fixtures' `groupIndex` in `Build::material`. They must stay positive,
// since Box2D suppresses contacts between fixtures that share a negative index.
enum Kind { heroKind = 2, enemyKind = 3, pickupKind = 4 };
enum Depth { seaZ = -1, enemyZ = 1, heroZ = 2, effectZ = 3 };

constexpr float pixelsPerMetre = 40;
constexpr int secondsBetweenPickups = 45;

// In design pixels.
constexpr float topBarDepth = 160;  ///< The hero stays below it.
constexpr float liveMargin = 50;
// Must stay below `liveMargin`. A fish or pickup placed 40 outside the map still counts as live
// within 50; further out, a returning fish would be moved again on each step and a new pickup
// dropped at once.
constexpr float entryMargin = 40;
constexpr Size pickupSize{50, 50};
constexpr float deathDrift = 200;

/// Where the top bar shows the fish that levels 2 to 5 can eat, in percent of the window.
constexpr std::array<Vec2, 4> newPreyAt{{{24, 85}, {42, 85}, {61, 85}, {87, 85}}};

std::string topBarPicture(int level) {
    return fmt::format("game4_game_top_{}.png", level);
}

}  // namespace

GameSence4::GameSence4(int level)
    : MapSence(
          eaterMaps, level,
          {.topBar = topBarPicture(1), .topBarAt = {50, 90}, .barY = 94, .backAt = {90, 75}, .z = frameZ},
          pixelsPerMetre, {0, 0}) {
    addPicture("game4_gamebg.png", {.at = {0, 0}, .z = seaZ, .anchor = {0, 0}, .layer = &world()});
    // The frame's constructor filled the bar for a countdown; here it shows the share of the goal
    // reached, so it starts empty.
    bar().setPercentage(0);
    // Enemies and pickups are sensors, which Box2D never pushes back, so they cross this border
    // freely while the hero is held inside.
    physics.addBorder({{}, worldSize() - fromDesign({0, topBarDepth})});
    start();
}

void GameSence4::loadTmxObjs(const std::vector<TileMap::Tile>& tiles,
                             const std::vector<TileMap::Object>& objects) {
    for (const TileMap::Tile& tile : tiles) {
        if (tile.layer == "heros") {
            addHero(tile.corner);
        } else {
            addEnemy(tile.id, tile.corner);
        }
    }
    // The first object alone sets the goal. Without objects it stays 0, and the first fish eaten
    // wins the level.
    if (!objects.empty()) goal_ = objects.front().integer("type");
    setSceneScrollPosition(hero_->position());
}

void GameSence4::addHero(Vec2 corner) {
    const float scale = Growth().scale();
    // The map gives a corner but nodes are placed by their centre. At level 1 the scale is 0.3, so
    // the centre lies 22.5 across and 16.95 up from the corner, in design pixels.
    const Vec2 centre = fromDesign(corner + Game4Hero::pictureSize * scale / 2);
    hero_ = addNode(Game4Hero::createtHero(), inWorld(centre, scale, heroZ));
    hero_->body = addCircle(
        hero_, hero_->radius(),
        {.kind = heroKind, .type = b2_dynamicBody, .density = 0.1F, .friction = 0.1F, .bullet = true});
    hero_->runAnim();
}

void GameSence4::addEnemy(int type, Vec2 corner) {
    const FishType& traits = fishTypes[type - 1];
    const Vec2 centre = fromDesign(corner + traits.picture * traits.scale / 2);
    Game4Enemy* enemy = addNode(Game4Enemy::createtEnemy(type), inWorld(centre, traits.scale, enemyZ));
    const Size size = traits.bodySize();
    const Build build{.kind = enemyKind, .type = b2_dynamicBody, .friction = 1, .sensor = true};
    // For type 2 the body measures 29.12 by 22.4 design pixels, which makes a circle with a radius
    // of 12.88 before stretching to the window.
    enemy->body =
        traits.round ? addCircle(enemy, radiusFor(size), build) : addBox(enemy, fromDesign(size), build);
    enemy->runAnim();
    // Comes after `body` is set, because choosing a course writes the velocity straight to it.
    enemy->moveRandom();
    enemies_.push_back(enemy);
}

void GameSence4::addEat() {
    auto eat =
        Game4Eat::createtEat(range_random(0, 1) == 0 ? Game4Eat::Type::freeze : Game4Eat::Type::invincible);
    const Vec2 from{worldSize().x / 100 * static_cast<float>(range_random(10, 90)),
                    -entryMargin * designScale().y};
    Game4Eat* pickup = addNode(std::move(eat), inWorld(from, uniformScale(0.5), enemyZ));
    pickup->body = addCircle(pickup, radiusFor(pickupSize),
                             {.kind = pickupKind, .type = b2_dynamicBody, .friction = 1, .sensor = true});
    pickup->moveToUp();
    pickups_.push_back(pickup);
}

void GameSence4::touchMoved(const Touch& touch) {
    // The touch is in window coordinates and the world layer is scrolled. With the layer at -100,
    // a touch at 200 means 300 in the world.
    if (hero_ != nullptr && !isOver()) hero_->moveToPoint(touch.point - world().position());
}

void GameSence4::touchEnded(const Touch& /*touch*/) {
    if (hero_ != nullptr && !isOver()) hero_->stopMove();
}

void GameSence4::secondPassed() {
    // Replaces the countdown without calling the base version, so the clock stands still and time
    // never runs out. The first pickup comes after 45 seconds.
    if (++pickupClock_ % secondsBetweenPickups == 0) addEat();
}

void GameSence4::contactBegan(b2Contact& contact) {
    b2Fixture* other = partnerOf(heroKind, contact);
    // The state can change within a step: once one fish has eaten the hero, its other contacts in
    // that step are ignored.
    if (other == nullptr || state() != State::playing) return;
    if (PhysicsWorld::kindOf(other) == enemyKind) meet(actorOf<Game4Enemy>(other));
    if (PhysicsWorld::kindOf(other) == pickupKind) take(actorOf<Game4Eat>(other));
}

void GameSence4::meet(Game4Enemy& enemy) {
    if (hero_->growth.canEat(enemy.type())) {
        enemy.eaten = true;
    } else if (!hero_->isInvincible()) {
        playEffect("ef_eat_hero.mp3");
        runDieAnim("game4_hero_die.png", hero_->position(), hero_->growth.scale(), deathDrift);
        // The hero is hidden but not removed, because `update4Physics` goes on using its position
        // until the dialog shows.
        hero_->die();
        lose();
    }
}

void GameSence4::take(Game4Eat& pickup) {
    playClick();
    if (pickup.type() == Game4Eat::Type::invincible) {
        hero_->heroBlinkAndWudi(10s, 50);
    } else {
        for (Game4Enemy* enemy : enemies_) enemy->freeze();
    }
    pickup.removed = true;
}

void GameSence4::update4Physics() {
    setSceneScrollPosition(hero_->position());
    keepWhile(pickups_, [this](Game4Eat& pickup) {
        if (pickup.removed) return false;
        // A pickup that has drifted out is only marked here and is dropped on the following step.
        pickup.removed = !isLive(pickup);
        return true;
    });
    keepWhile(enemies_, [this](Game4Enemy& enemy) {
        if (enemy.eaten) {
            score(enemy);
        } else if (!isLive(enemy)) {
            // A fish comes back on the side opposite to its heading: one that swam right starts
            // again left of the map and crosses it anew.
            enemy.reenter(physics.toMetres(getNewPositio(enemy.side())));
        } else {
            enemy.swim(*hero_);
        }
        return !enemy.eaten;
    });
}

bool GameSence4::isLive(const Actor& actor) const {
    const Vec2 margin = designScale() * liveMargin;
    return Rect{-margin, worldSize() + margin * 2}.contains(actor.position());
}

Vec2 GameSence4::getNewPositio(Side side) const {
    const float margin = entryMargin * designScale().x;
    return {side == Side::right ? -margin : worldSize().x + margin,
            worldSize().y / 100 * static_cast<float>(range_random(10, 80))};
}

void GameSence4::score(const Game4Enemy& enemy) {
    playEffect("ef_eat_enemy.mp3");
    runDieAnim("game4_enemy_die.png", enemy.position(), enemy.traits().bonesScale, -deathDrift);
    moveUpAndRemovSelf(fmt::format("game4_point_{}.png", enemy.traits().points),
                       inWorld(enemy.position(), 0.5, effectZ));

    Growth& growth = hero_->growth;
    growth.eat(enemy.type());
    // Tested before the division below, so a goal of 0 never becomes a divisor. With a goal of 50,
    // 39 points show 78 percent.
    const bool enough = growth.points() >= goal_;
    bar().setPercentage(enough ? 100
                               : 100.F * static_cast<float>(growth.points()) / static_cast<float>(goal_));
    // One check is enough: a fish brings at most 20 points, and the thresholds lie at least 30
    // apart, so no fish can skip a level.
    if (growth.isUpdate()) {
        playEffect("ef_update.mp3");
        heroUpdate();
    }
    // Even if the hero was eaten in the same step.
    if (enough) {
        playEffect("ef_enough.mp3");
        showOverHero("game4_enough.png", 0.8F);
        hero_->stopMove();
        win();
    }
}

void GameSence4::heroUpdate() {
    Growth& growth = hero_->growth;
    // Must come first, since the top bar, the picture's scale and the body's radius below are all
    // taken from the new level.
    growth.grow();
    updateTop(growth.level());
    hero_->setScale(Scale(growth.scale()).onWindow());
    hero_->heroBlink(1s, 5);
    showOverHero("game4_update.png", 0.9F);
    // Resizes the shape in place. This runs after the step has returned, so Box2D is not working
    // with the shape meanwhile. The body's mass stays as it was, as nothing recalculates it.
    hero_->body->GetFixtureList()->GetShape()->m_radius = physics.toMetres(hero_->radius());
}

void GameSence4::updateTop(int level) {
    topBar().setPicture(topBarPicture(level));
    // `level` runs from 2 to 5 here: `grow` has already raised it from at least 1, and `isUpdate`
    // is false at 5. Level 2 takes the first place.
    runAnimOnce("bigboom_", 3, 0.1s, {.at = newPreyAt[level - 2], .scale = 0.4, .z = frameZ});
}

void GameSence4::showOverHero(const std::string& picture, float scale) {
    moveUpAndRemovSelf(picture, inWorld(hero_->position() + fromDesign({0, 50}), scale, effectZ));
}

void GameSence4::runDieAnim(const std::string& picture, Vec2 point, float scale, float rise) {
    addPicture(picture, inWorld(point, scale, effectZ))
        ->run(sequence(moveBy(1s, fromDesign({0, rise})), fadeOut(0.5s), removeSelf()));
}

}  // namespace fox
