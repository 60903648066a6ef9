/*
 * Runs a platformer level: it builds the world from the map's tiles and objects, turns touches on
 * four buttons into the hero's actions, and settles what the bodies meet. Contacts arrive inside
 * the physics step, where no body may be made or destroyed, so they leave only marks, such as dead
 * enemies, spent bullets and butted walls. After the step, update4Physics() acts on those marks,
 * moves the actors and scrolls the world after the hero.
 */
#include "games/maps/platformer/game_sence1.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace fox {
namespace {

/// The enemies' kind is negative, so that Box2D lets them pass through each other.
enum Kind {
    // A fixture's kind decides which class actorOf() casts its picture to, without a check. So
    // enemyKind belongs only on a Game1Enemy, and enemyBulletKind only on a Game1EnemyButtle.
    borderKind = 0,
    wallKind = 1,
    heroKind = 3,
    enemyBulletKind = 5,
    exitKind = 6,
    heroBulletKind = 7,
    moveRoadKind = 8,
    blackWallKind = 9,
    enemyKind = -2,
};
enum Depth { roadZ = 0, actorZ = 2, heroZ = 3 };

// In the design's window a cell of 30 pixels is thus one metre wide.
constexpr float pixelsPerMetre = 30;
// Scaled by the window's height just as the jump speed is, so the hero's rise takes about 10.5 /
// 10 = 1.05 seconds in a window of any size.
constexpr float gravity = 10;
constexpr float buttonScale = 0.9F;
constexpr float heroScale = 0.8F;
constexpr float heroBodyFactor = 0.9F;
constexpr Vec2 heroBulletVelocity{4, 2.5};  ///< In metres a second.

// In design pixels.
constexpr Size cell{30, 30};
constexpr Size exitSize{10, 100};
constexpr Vec2 heroMuzzle{40, 10};
constexpr Vec2 enemyMuzzle{30, 5};
constexpr float heroBulletRadius = 15;
constexpr float enemyBulletRadius = 8;

/// The levels take three sceneries in turn, each with a hint of its own.
int sceneryOf(int level) {
    // Levels 1, 2 and 3 give 1, 2 and 3, and level 4 starts again at 1.
    return (level - 1) % 3 + 1;
}

// The map gives lower left corners, while pictures are placed by their middle: a cell at {60, 90}
// has its centre at {75, 105}, before scaling to scene units.
Vec2 centreOf(Vec2 corner, Size size) {
    return fromDesign(corner + size / 2);
}

/// `offset` is for an actor that faces right.
Vec2 towards(Side side, Vec2 offset) {
    // Only the sideways part is mirrored: {40, 10} becomes {-40, 10} for an actor that faces left.
    return fromDesign({signOf(side) * offset.x, offset.y});
}

}  // namespace

GameSence1::GameSence1(int level)
    : MapSence(platformerMaps, level,
               {.background = fmt::format("game1_gamebg_{}.png", sceneryOf(level)),
                .heading = fmt::format("game1_heading_{}.png", sceneryOf(level)),
                .levelAt = Vec2{30, 87},
                .counter = TimedFrame::Counter::seconds,
                .counterAt = {70, 87},
                .backAt = {90, 77},
                .z = frameZ},
               pixelsPerMetre, {0, -gravity * designScale().y}),
      leftButton_(addControl("left", 14)),
      rightButton_(addControl("right", 37)),
      jumpButton_(addControl("up", 63)),
      fireButton_(addControl("fire", 86)) {
    physics.addBorder({{}, worldSize()});
    // Called here and not in the base's constructor, because a virtual call made there would not
    // reach this class's loadTmxObjs().
    start();
}

Node* GameSence1::addControl(const std::string& name, float percentAcross) {
    // Given no world layer, so the buttons stay in place while the world scrolls.
    return addPicture(fmt::format("game1_game_btn_{}.png", name),
                      {.at = {percentAcross, 7}, .scale = buttonScale, .z = frameZ});
}

void GameSence1::loadTmxObjs(const std::vector<TileMap::Tile>& tiles,
                             const std::vector<TileMap::Object>& objects) {
    // The layer's name decides what a tile becomes, and a tile in a layer not named here is passed
    // over.
    for (const auto& [layer, tileId, corner] : tiles) {
        if (layer == "walls") addRoad(fmt::format("game1_wall_{}.png", tileId), corner, wallKind);
        if (layer == "blackwalls") addRoad("game1_blackwall.png", corner, blackWallKind);
        if (layer == "exits") addExit(corner);
        if (layer == "heros") addHero(corner);
        if (layer == "enemys") addEnemy(tileId, corner);
    }
    // An object's type holds the number of physics steps between the platform's turns.
    for (const TileMap::Object& object : objects)
        addMoveRoad(object.corner, object.text("name"), object.integer("type"));
    // Needs the hero, so the map must have a tile in its heros layer.
    setSceneScrollPosition(hero_->position());
}

void GameSence1::addRoad(const std::string& picture, Vec2 corner, int kind) {
    addBox(addPicture(picture, inWorld(centreOf(corner, cell), 0.5, roadZ)), fromDesign(cell),
           {.kind = kind});
}

void GameSence1::addExit(Vec2 corner) {
    addBox(addPicture("game1_exit.png", inWorld(centreOf(corner, exitSize), 1, roadZ)), fromDesign(exitSize),
           {.kind = exitKind});
}

void GameSence1::addHero(Vec2 corner) {
    const Size shown = Game1Hero::pictureSize * heroScale;
    hero_ = addNode(Game1Hero::createtHero(), inWorld(centreOf(corner, shown), heroScale, heroZ));
    // The body is smaller than the picture: 50 by 67 shown at 0.8 is 40 by 53.6, of which 0.9, or
    // 36 by 48.24, goes into the radius. The bullet flag asks Box2D for continuous collision, so
    // that a fast fall does not skip past a thin obstacle between two steps.
    hero_->body = addCircle(hero_, radiusFor(shown * heroBodyFactor),
                            {.kind = heroKind, .type = b2_dynamicBody, .bullet = true});
    hero_->runAnim();
}

void GameSence1::addEnemy(int tileId, Vec2 corner) {
    const Game1Enemy::Kind& kind = Game1Enemy::kindOfTile(tileId);
    const Size shown = kind.picture * kind.scale;
    Game1Enemy* enemy =
        addNode(Game1Enemy::createtEnemy(kind), inWorld(centreOf(corner, shown), kind.scale, actorZ));
    // Kinds that cannot move get a static body, which gravity leaves where the map put it. The
    // dynamic hero and its bullet still meet it.
    enemy->body = addCircle(enemy, radiusFor(shown * kind.bodyFactor),
                            {.kind = enemyKind,
                             .type = kind.canMove() ? b2_dynamicBody : b2_staticBody,
                             .friction = 1,
                             .bullet = true});
    enemies_.push_back(enemy);
}

void GameSence1::addMoveRoad(Vec2 corner, const std::string& name, int steps) {
    const Size extent = cell * Vec2{moveRoadCells(name), 1};
    Game1MoveRoad* road = addNode(Game1MoveRoad::createtMoveRoad(name, steps),
                                  inWorld(centreOf(corner, extent), 0.6667, roadZ));
    // A kinematic body keeps the speed it is given: neither gravity nor a hero standing on it
    // changes its course.
    road->body = addBox(road, fromDesign(extent), {.kind = moveRoadKind, .type = b2_kinematicBody});
    road->moveToLeft();
    moveRoads_.push_back(road);
}

void GameSence1::playTouchBegan(const Touch& touch) {
    if (state() != State::playing) return;
    // Has the side effects of a press, the sound and the bounce, so a further condition must be
    // tested before it.
    const auto pressed = [&](Node* button, const std::string& effect) {
        if (!button->holds(touch.point)) return false;
        playEffect(effect);
        scaleOnce(button, buttonScale);
        return true;
    };
    if (pressed(leftButton_, "ef_gamebtn.mp3")) {
        hero_->press(Side::left);
    } else if (pressed(rightButton_, "ef_gamebtn.mp3")) {
        // In mid-air the jump button is not even tried, and so makes no sound. Likewise the fire
        // button does nothing while the hero's last bullet still flies.
        hero_->press(Side::right);
    } else if (hero_->canJump() && pressed(jumpButton_, "ef_jump.mp3")) {
        hero_->jump();
    } else if (heroBullet_ == nullptr && pressed(fireButton_, "ef_fire.mp3")) {
        heroFire();
    }
}

void GameSence1::touchEnded(const Touch& touch) {
    if (state() != State::playing) return;
    // Only a release on the button counts: a finger that slides off it leaves the hero walking.
    if (leftButton_->holds(touch.point)) hero_->release(Side::left);
    if (rightButton_->holds(touch.point)) hero_->release(Side::right);
}

void GameSence1::heroFire() {
    const Side side = hero_->facing();
    Sprite* bullet = runAnimRepeatForever("game1_hero_buttle_", 3, 0.1s,
                                          inWorld(hero_->position() + towards(side, heroMuzzle), 1, actorZ));
    // A sensor reports what it meets without bouncing off it. Being dynamic, the bullet also meets
    // static bodies and flies in an arc, reaching its top after 2.5 / 10 = 0.25 seconds.
    heroBullet_ = addCircle(
        bullet, heroBulletRadius * designScale().x,
        {.kind = heroBulletKind, .type = b2_dynamicBody, .friction = 1, .sensor = true, .bullet = true});
    const Vec2 velocity = towards(side, heroBulletVelocity);
    heroBullet_->SetLinearVelocity({velocity.x, velocity.y});
}

// Makes a body, so it may run only after the physics step. An enemy exactly above or below the
// hero counts as being on its right and fires left.
void GameSence1::enemyFire(Game1Enemy& enemy) {
    const Side side = enemy.isAtHeroRight(hero_->position()) ? Side::left : Side::right;
    Game1EnemyButtle* bullet = addNode(Game1EnemyButtle::createtEnemyButtle(),
                                       inWorld(enemy.position() + towards(side, enemyMuzzle), 0.5, actorZ));
    bullet->body = addCircle(
        bullet, enemyBulletRadius * designScale().x,
        {.kind = enemyBulletKind, .type = b2_kinematicBody, .friction = 1, .sensor = true, .bullet = true});
    bullet->moveTo(side);
    // Turns the picture towards the hero, while the side the enemy walks to stays the same.
    enemy.runAnim(side);
    enemyBullets_.push_back(bullet);
}

// An enemy's bullet is kinematic, so it meets only what is dynamic, and needs no rule of its own.
void GameSence1::contactBegan(b2Contact& contact) {
    // The hero is looked for first, so a bullet that touches the hero who fired it is not spent.
    if (b2Fixture* touched = partnerOf(heroKind, contact)) {
        heroMeets(touched, contact);
    } else if (b2Fixture* hit = partnerOf(heroBulletKind, contact)) {
        heroBulletMeets(hit);
    } else {
        // Enemies turn round at the world's border and at the exit; meeting anything else leaves
        // them walking on.
        for (const Kind end : {borderKind, exitKind}) {
            b2Fixture* walker = partnerOf(end, contact);
            if (walker != nullptr && PhysicsWorld::kindOf(walker) == enemyKind)
                actorOf<Game1Enemy>(walker).turn();
        }
    }
}

void GameSence1::heroMeets(b2Fixture* other, b2Contact& contact) {
    const int kind = PhysicsWorld::kindOf(other);
    // Comes before the check of the state, so that a bullet is used up on the hero even when play
    // has ended.
    if (kind == enemyBulletKind) actorOf<Game1EnemyButtle>(other).removed = true;
    // One step can bring several contacts, and those after the one that ended play must not win or
    // lose again.
    if (state() != State::playing) return;

    if (kind == enemyKind || kind == enemyBulletKind) {
        runAnimOnce("fog_", 4, 0.1s, inWorld(hero_->position(), 0.8, actorZ));
        playEffect("ef_die.mp3");
        hero_->die();
        lose();
    } else if (kind == exitKind) {
        playEffect("ef_win.mp3");
        win();
        // Once play has ended control() no longer runs, so nothing else would stop the hero's
        // walk.
        hero_->stopMove();
    } else if (kind == wallKind && isButtedFromBelow(*other->GetBody(), contact)) {
        // A contact can begin twice within one step, but the wall can be destroyed only once.
        if (std::ranges::count(buttedWalls_, other->GetBody()) == 0) buttedWalls_.push_back(other->GetBody());
    }
}

// Holds only for a hero that is rising in a jump and touches the wall's underside. In the design's
// window half a cell is 0.5 metres, so a wall centred at height 5 needs a contact below 4.5; a
// touch on its side lies higher and breaks nothing.
bool GameSence1::isButtedFromBelow(const b2Body& wall, b2Contact& contact) const {
    if (hero_->canJump() || !hero_->isUpNow()) return false;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    return manifold.points[0].y < wall.GetPosition().y - physics.toMetres(fromDesign(cell).y / 2);
}

void GameSence1::heroBulletMeets(b2Fixture* other) {
    // Whatever the bullet meets uses it up, including an enemy that cannot be killed.
    heroBulletDone_ = true;
    const int kind = PhysicsWorld::kindOf(other);
    if (kind == enemyKind && actorOf<Game1Enemy>(other).kind.killable) actorOf<Game1Enemy>(other).dead = true;
    if (kind == enemyBulletKind) actorOf<Game1EnemyButtle>(other).removed = true;
}

// Only the hero's control depends on the state; the other work is done on each call. An enemy's
// mark is looked at before act(), so one that was shot cannot fire again.
void GameSence1::update4Physics() {
    if (state() == State::playing) hero_->control();
    const Vec2 hero = hero_->position();
    setSceneScrollPosition(hero);
    updateHeroBullet();
    breakWalls();
    keepWhile(enemies_, [&](Game1Enemy& enemy) {
        if (enemy.dead) {
            runAnimOnce("bigboom_", 3, 0.2s, inWorld(enemy.position(), 0.3, actorZ));
        } else if (enemy.act(hero)) {
            enemyFire(enemy);
        }
        return !enemy.dead;
    });
    keepWhile(enemyBullets_, [&](Game1EnemyButtle& bullet) {
        if (bullet.removed) return false;
        // A bullet more than a stage's width away is marked now and taken away on the next tick,
        // the same way as one that hit something.
        bullet.removed = bullet.isFarHero(hero);
        return true;
    });
    for (Game1MoveRoad* road : moveRoads_) road->countStep();
}

void GameSence1::updateHeroBullet() {
    if (heroBullet_ == nullptr) return;
    const Vec2 at = PhysicsWorld::pictureOf(heroBullet_)->position();
    // Besides a hit, only leaving the world by its left or right side ends the bullet.
    if (!heroBulletDone_ && at.x >= 0 && at.x <= worldSize().x) return;
    playEffect("ef_buttledie.mp3");
    runAnimOnce("fog_", 4, 0.1s, inWorld(at, 1, actorZ));
    // Clearing the pointer lets the hero fire again. The mark must be cleared too, or the next
    // bullet would vanish on its first tick.
    physics.removeBody(std::exchange(heroBullet_, nullptr));
    heroBulletDone_ = false;
}

void GameSence1::breakWalls() {
    // Takes the list and leaves it empty, so no wall is removed again on the next tick. The
    // picture's position is read before the body goes.
    for (b2Body* wall : std::exchange(buttedWalls_, {})) {
        playEffect("ef_walldie.mp3");
        runAnimOnce("game1_o", 4, 0.1s, inWorld(PhysicsWorld::pictureOf(wall)->position(), 1, actorZ));
        physics.removeBody(wall);
    }
}

}  // namespace fox
