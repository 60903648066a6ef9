/*
 * Loads a game's map, starts its physics and scrolls its world. A game calls `start` at the end of
 * its constructor and supplies `loadTmxObjs`, `contactBegan` and `update4Physics`. `Build` turns a
 * few settings into Box2D definitions for the bodies the game adds.
 */
#include "games/maps/map_sence.h"

#include <algorithm>

namespace fox {
namespace {

constexpr Duration physicsStep = 0.025s;

std::optional<TileMap> loadMap(const MapFormat& format, int level) {
    const std::string name = format.fileOf(level);
    const std::optional<std::string> xml = readFile(files().asset(name));
    if (!xml) {
        files().reportMissing(name);
        return {};
    }
    try {
        TileMap map(*xml);
        format.check(map);
        return map;
    } catch (const TileMap::Error&) {
        // A map that cannot be parsed or breaks its format ends like a missing one, in an empty
        // result, but without a report.
        return {};
    }
}

}  // namespace

MapSence::MapSence(const MapFormat& format, int level, const TimedFrame& frame, float pixelsPerMetre,
                   b2Vec2 gravity)
    : TimedSence(format.game, level, frame),
      physics(pixelsPerMetre, gravity),
      format_(format),
      world_(addLayer()) {}

// Not called by this class's own constructor, where a virtual call would not yet reach the game's
// `loadTmxObjs`. Without a map the level is lost and the dialog follows on the next tick.
void MapSence::start() {
    const std::optional<TileMap> map = loadMap(format_, id());
    if (!map) {
        lose();
        return;
    }
    loadTmxObjs(map->tiles(format_.layers), map->objects(format_.group));
    physics.onContactBegin([this](b2Contact& contact) { contactBegan(contact); });
    runPhysics(physics, physicsStep, [this] { update4Physics(); });
}

void MapSence::setSceneScrollPosition(Vec2 point) {
    const Vec2 wanted = point - size() / 2;
    const Vec2 most = worldSize() - size();
    // Centres the point but stops at the world's edges. In a window 480 wide over a world of 800,
    // a point at 700 wants 460 and gets 320. Applying the 0 last keeps a world smaller than the
    // window at its lower left corner.
    world_->setPosition(
        -Vec2{std::max(std::min(wanted.x, most.x), 0.F), std::max(std::min(wanted.y, most.y), 0.F)});
}

b2BodyDef MapSence::Build::definition() const {
    b2BodyDef body;
    body.type = type;
    body.bullet = bullet;
    body.fixedRotation = true;
    return body;
}

b2FixtureDef MapSence::Build::material() const {
    b2FixtureDef fixture;
    fixture.density = density;
    fixture.friction = friction;
    fixture.isSensor = sensor;
    fixture.filter.groupIndex = static_cast<int16>(kind);
    return fixture;
}

b2Body* MapSence::addCircle(Node* picture, float radius, const Build& build) {
    return physics.addCircle(build.definition(), picture, radius, build.material());
}

b2Body* MapSence::addBox(Node* picture, Size size, const Build& build) {
    return physics.addBox(build.definition(), picture, size, build.material());
}

b2Fixture* MapSence::partnerOf(int kind, b2Contact& contact) {
    // If both fixtures are of this kind, the second is returned; if neither is, the result is
    // null.
    if (PhysicsWorld::kindOf(contact.GetFixtureA()) == kind) return contact.GetFixtureB();
    return PhysicsWorld::kindOf(contact.GetFixtureB()) == kind ? contact.GetFixtureA() : nullptr;
}

}  // namespace fox
