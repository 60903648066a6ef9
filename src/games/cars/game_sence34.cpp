/*
 * Builds a level of parked cars in a physics world and turns each drag into a mouse joint. The
 * constructor prepares the contact callback, the border and the anchor, then adds the exit and the
 * cars, and starts the stepping last. A drag makes the touched car dynamic, steers the joint's
 * target, and on release parks the car again. The level is won when the bodies of the hero and the
 * exit begin to touch.
 */
#include "games/cars/game_sence34.h"

#include <fmt/core.h>

namespace fox {
namespace {

using cars::Axis;

constexpr float pixelsPerMetre = 50;
constexpr Duration physicsStep = 0.03s;

/// In percent of the window.
constexpr Rect border{{15, 12}, {82, 49}};
/// In design pixels. A cell is a little wider than a car, so that neighbours slide past each other.
constexpr float carWidth = 50;
constexpr Size exitSize{30, 50};

// 2 to the power of 64, so high that the cap hardly limits the pull; the frequency and the damping
// ratio shape it instead.
constexpr float pullForce = 0x1p64F;
constexpr float pullFrequency = 5;
constexpr float pullDampingRatio = 0.7F;

const TimedFrame frame{.background = "game34_gamebg.png",
                       .topBarScale = 1.05,
                       .levelAt = Vec2{28, 87},
                       .counter = TimedFrame::Counter::seconds,
                       .counterAt = {72, 87},
                       .backAt = {90, 77}};

}  // namespace

GameSence34::GameSence34(int level) : DragSence(Game::cars, level, frame), physics_(pixelsPerMetre, {0, 0}) {
    initPhysics();
    initGateInfo(level);
    runPhysics(physics_, physicsStep);
}

void GameSence34::initPhysics() {
    physics_.onContactBegin([this](const b2Contact& contact) { contactBegan(contact); });
    physics_.addBorder({fromPercent(border.origin), fromPercent(border.size)});
    const b2BodyDef anchor;
    anchor_ = physics_.world().CreateBody(&anchor);
}

// For an unknown level only the exit is added and `hero_` stays null, so no contact can count as a
// win.
void GameSence34::initGateInfo(int level) {
    addExit();
    const cars::Level* info = cars::findLevel(level);
    if (info == nullptr) return;
    addHero(cars::latticePoint(info->heroPoint));
    for (const cars::Car& car : info->cars) addCar(car.type, cars::latticePoint(car.point));
}

void GameSence34::addExit() {
    exit_ = addBox(runAnimRepeatForever("game34_exit", 4, 0.25s, {.at = {55.6, 63.5}}), exitSize);
}

b2Body* GameSence34::addCar(int type, Vec2 at) {
    const auto [axis, cells] = cars::shapeOf(type);
    // The tag carries the axis, which `dragBegan` reads back from the picture. A vertical car of 3
    // cells gets a box of 50 x 150 design pixels.
    Sprite* picture =
        addPicture(fmt::format("game34_car{}.png", type), {.at = at, .tag = static_cast<int>(axis)});
    return addBox(picture, (axis == Axis::vertical ? Size{1, cells} : Size{cells, 1}) * carWidth);
}

b2Body* GameSence34::addBox(Node* picture, Size size) {
    b2BodyDef definition;
    // Keeps a car straight when it is pulled off its centre or strikes another.
    definition.fixedRotation = true;
    b2FixtureDef material;
    material.friction = 1;
    material.density = 0.5F;
    return physics_.addBox(definition, picture, fromDesign(size), material);
}

bool GameSence34::dragBegan(Vec2 at) {
    const b2Vec2 point = physics_.toMetres(at);
    b2Body* car = carAt(point);
    if (car == nullptr) return false;

    playEffect("game34_move.mp3");
    // First, because the joint's stiffness follows from the mass, and a static body has none.
    car->SetType(b2_dynamicBody);
    b2MouseJointDef pull;
    // A mouse joint moves its body B towards the target. `dragEnded` also relies on B being the
    // car.
    pull.bodyA = anchor_;
    pull.bodyB = car;
    pull.collideConnected = true;
    pull.target = point;
    pull.maxForce = pullForce;
    b2LinearStiffness(pull.stiffness, pull.damping, pullFrequency, pullDampingRatio, anchor_, car);
    grab_ = {.point = point,
             .axis = static_cast<Axis>(PhysicsWorld::pictureOf(car)->tag()),
             .joint = static_cast<b2MouseJoint*>(physics_.world().CreateJoint(&pull))};
    return true;
}

b2Body* GameSence34::carAt(b2Vec2 point) {
    for (b2Body* body = physics_.world().GetBodyList(); body != nullptr; body = body->GetNext()) {
        // The picture is tested before the fixture: the anchor has no fixture, so `GetFixtureList`
        // returns null for it.
        const bool isCar = body != exit_ && PhysicsWorld::pictureOf(body) != nullptr;
        if (isCar && body->GetFixtureList()->TestPoint(point)) return body;
    }
    return nullptr;
}

void GameSence34::dragMoved(Vec2 to) {
    const b2Vec2 finger = physics_.toMetres(to);
    // The coordinate across the axis stays where the drag began. A vertical car grabbed at (3, 4)
    // with the finger now at (5, 6) is pulled to (3, 6).
    grab_.joint->SetTarget(grab_.axis == Axis::vertical ? b2Vec2{grab_.point.x, finger.y}
                                                        : b2Vec2{finger.x, grab_.point.y});
}

void GameSence34::dragEnded() {
    // The car is reached through the joint, so this must come before the joint is destroyed.
    grab_.joint->GetBodyB()->SetType(b2_staticBody);
    physics_.world().DestroyJoint(grab_.joint);
    grab_ = {};
}

void GameSence34::contactBegan(const b2Contact& contact) {
    const auto involves = [&contact](const b2Body* body) {
        // Either body may come first in a contact, so both fixtures are tested.
        return contact.GetFixtureA()->GetBody() == body || contact.GetFixtureB()->GetBody() == body;
    };
    if (!involves(hero_) || !involves(exit_)) return;
    playEffect("ef_clear.mp3");
    win();
}

}  // namespace fox
