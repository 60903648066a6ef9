/*
 * Runs a board on which balls bounce inside a border while the player slides walls, until each
 * ball is in a zone of its own colour. The constructor puts up the border, then the level's zones,
 * walls and balls, and starts the physics. Drags go through moveWalls_, which decides the new
 * places, and are then copied to the bodies. Physics steps drive the test for a win, and the
 * game's seconds drive the push for slow balls.
 */
#include "games/boards/balls/game_sence35.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace fox {
namespace {

using WallKind = balls::MoveWalls::Kind;

constexpr float pixelsPerMetre = 30;
constexpr Duration physicsStep = 0.03s;
// With steps of 0.03 s this makes one test every 0.3 s.
constexpr int stepsPerWinTest = 10;
constexpr int secondsPerNudge = 10;

// In design pixels; walls by their type, from 1.
constexpr std::array<Size, 6> wallSizes{{{480, 15}, {15, 720}, {10, 315}, {230, 10}, {10, 200}, {10, 210}}};
constexpr std::array<Size, 2> moveWallSizes{{{480, 10}, {10, 800}}};
constexpr float ballRadius = 20;
/// What the border leaves free.
constexpr Rect field{{7.5, 7.5}, {465, 633}};

// The left, right and bottom walls are centred on the window's edges, so half of their 15 pixels
// reaches inside, up to the 7.5 where the field begins.
constexpr std::array<balls::Wall, 4> border{{{2, {0, 36}}, {2, {100, 36}}, {1, {50, 0}}, {1, {50, 81}}}};

/// Fixtures that share a negative group pass through one another.
constexpr int ballGroup = -1;

constexpr int ballZ = 1;
constexpr int wallZ = 2;

const TimedFrame frame{.background = "game35_gamebg.png",
                       .topBarScale = {1, 1.07},
                       .heading = "game35_heading.png",
                       .barY = 94,
                       .levelAt = Vec2{25, 87},
                       .counter = TimedFrame::Counter::seconds,
                       .counterAt = {62, 87},
                       .backAt = {90, 87},
                       .z = 3};

// Without friction a ball that grazes a wall keeps its speed along it and gains no spin.
b2FixtureDef frictionless() {
    b2FixtureDef material;
    material.density = 1;
    material.friction = 0;
    return material;
}

}  // namespace

GameSence35::GameSence35(int level)
    : DragSence(Game::balls, level, frame),
      physics_(pixelsPerMetre, {0, 0}),
      moveWalls_(fromDesign(designSize)) {
    for (const balls::Wall& wall : border) addWall(wall);
    initGateInfo(level);
    runPhysics(physics_, physicsStep, [this] { update4Physics(); });
}

void GameSence35::initGateInfo(int level) {
    const balls::Level* info = balls::findLevel(level);
    if (info == nullptr) return;
    makeWallSence(balls::layoutOf(*info));
    for (const balls::Ball& ball : info->balls) addBall(ball);
}

void GameSence35::makeWallSence(const balls::Layout& layout) {
    for (const balls::Zone& zone : layout.zones) addColorBg(zone);
    for (const balls::Wall& wall : layout.walls) addWall(wall);
    for (const balls::Wall& wall : layout.moveWalls) addMoveWall(wall);
}

void GameSence35::addColorBg(const balls::Zone& zone) {
    // The tag carries the colour, which isHome compares with the tag of a ball's picture.
    zones_.push_back(addPicture(fmt::format("game35_color_{}.png", zone.colour),
                                {.at = zone.at, .scale = {zone.share.x, zone.share.y}, .tag = zone.colour}));
    // The mark that the zone shares with its balls is a picture of its own, as a zone is stretched out of
    // shape.
    const Rect visible =
        zones_.back()->box().intersection({fromDesign(field.origin), fromDesign(field.size)});
    // Centred on the part of the zone within the border, since the middle of the whole zone may
    // lie elsewhere.
    addPicture(fmt::format("game35_mark_{}.png", zone.colour),
               {.at = atPoint(visible.centre()), .scale = uniformScale(1)});
}

void GameSence35::addWall(const balls::Wall& wall) {
    // Types count from 1 and the array from 0. A type without an entry makes at() throw instead of
    // reading past the array.
    addWallBody(fmt::format("game35_wall_{}.png", wall.type), wall.at, wallSizes.at(wall.type - 1));
}

void GameSence35::addMoveWall(const balls::Wall& wall) {
    const Size size = moveWallSizes.at(wall.type - 1);
    moveWallBodies_.push_back(addWallBody(fmt::format("game35_movewall_{}.png", wall.type), wall.at, size));
    // The shape decides the kind: 480 by 10 slides sideways, 10 by 800 up and down. Both lists
    // must grow together, because dragMoved matches walls to bodies by index.
    moveWalls_.add({size.x > size.y ? WallKind::horizontal : WallKind::vertical, fromPercent(wall.at)});
}

b2Body* GameSence35::addWallBody(const std::string& picture, Vec2 at, Size size) {
    // A default body definition is static in Box2D, so balls cannot push a wall away; the moving
    // ones change place only through dragMoved.
    return physics_.addBox({}, addPicture(picture, {.at = at, .z = wallZ}), fromDesign(size), frictionless());
}

void GameSence35::addBall(const balls::Ball& ball) {
    Sprite* picture = addPicture(fmt::format("game35_ball_{}.png", ball.colour),
                                 {.at = ball.at, .scale = uniformScale(1), .z = ballZ, .tag = ball.colour});
    const Vec2 velocity = balls::startVelocity(designScale());
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.bullet = true;
    definition.linearVelocity = {velocity.x, velocity.y};

    b2FixtureDef material = frictionless();
    // Box2D uses the larger restitution of two touching fixtures, so balls bounce fully although
    // the walls keep the default of 0.
    material.restitution = 1;
    material.filter.groupIndex = ballGroup;
    balls_.push_back(physics_.addCircle(definition, picture, ballRadius * designScale().x, material));
}

// A drag may begin anywhere, because the walls follow the finger's offset and need not be grabbed.
bool GameSence35::dragBegan(Vec2 point) {
    lastTouch_ = point;
    return true;
}

void GameSence35::dragMoved(Vec2 point) {
    moveWalls_.drag(point - lastTouch_);
    // Moves on even when the walls were held back, so they respond at once when the finger turns
    // round.
    lastTouch_ = point;
    for (std::size_t i = 0; i < moveWallBodies_.size(); ++i)
        moveWallBodies_[i]->SetTransform(physics_.toMetres(moveWalls_.walls()[i].position), 0);
    // The bodies were moved outside a physics step, so their pictures are placed again here.
    physics_.placePictures();
}

void GameSence35::secondPassed() {
    DragSence::secondPassed();
    // Checked after the base call, so a game that it has just ended gets no push. Otherwise balls
    // are looked at whenever the remaining seconds are a multiple of 10, such as 50 or 40.
    if (state() != State::playing || remaining() % secondsPerNudge != 0) return;
    for (b2Body* ball : balls_) {
        const b2Vec2 before = ball->GetLinearVelocity();
        const Vec2 after = balls::nudged({before.x, before.y}, designScale());
        ball->SetLinearVelocity({after.x, after.y});
    }
}

void GameSence35::update4Physics() {
    if (++steps_ % stepsPerWinTest != 0 || state() != State::playing) return;
    // All balls must be home in the same test. Nothing is remembered between tests, so a ball that
    // has left its zone counts as away again.
    if (std::ranges::all_of(balls_, [this](b2Body* ball) { return isHome(ball); })) {
        playEffect("ef_clear.mp3");
        win();
    }
}

bool GameSence35::isHome(b2Body* ball) const {
    // Where the body is, not where its picture is drawn on its way from the last step.
    const Vec2 centre = physics_.toPixels(ball->GetPosition());
    const int colour = PhysicsWorld::pictureOf(ball)->tag();
    // Any zone of the ball's colour will do, and the centre decides: a ball may still overlap the
    // zone's edge.
    return std::ranges::any_of(
        zones_, [=](const Node* zone) { return zone->tag() == colour && zone->holds(centre); });
}

}  // namespace fox
