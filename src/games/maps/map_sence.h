#pragma once

#include "games/common/physics_world.h"
#include "games/common/timed_sence.h"
#include "games/maps/actor.h"
#include "games/maps/map_format.h"

namespace fox {

/// The base of the two action games: a physics world, read from the level's map, that scrolls under the
/// frame as the camera follows the hero.
class MapSence : public TimedSence {
public:
    /// Everything that scrolls. Its position is the scroll offset.
    Node& world() const { return *world_; }

    /// A touch that the system takes away, as when the window loses focus, leaves the hero as lifting the
    /// finger would. It is no tap: these games act on a touch as it begins.
    void touchCancelled(const Touch& touch) final { touchEnded(touch); }

protected:
    /// The frame lies over the world.
    static constexpr int frameZ = 3;

    MapSence(const MapFormat& format, int level, const TimedFrame& frame, float pixelsPerMetre,
             b2Vec2 gravity);

    /// Builds the level and starts the physics tick. A level whose map is unusable is lost at once.
    void start();
    /// `tiles` and `objects` have passed the format's check.
    virtual void loadTmxObjs(const std::vector<TileMap::Tile>& tiles,
                             const std::vector<TileMap::Object>& objects) = 0;
    /// The game's share of the physics tick, after the step.
    virtual void update4Physics() = 0;
    /// Runs inside the step, where no body may be made or destroyed.
    virtual void contactBegan(b2Contact& contact) = 0;

    /// In scene units.
    Size worldSize() const { return fromDesign(format_.worldSize()); }
    /// A place at `point` of the world.
    Place inWorld(Vec2 point, Scale scale, int z) const {
        return {.at = atPoint(point), .scale = scale, .z = z, .layer = world_};
    }
    /// Scrolls so that `point` is as near the window's middle as the world's edges allow.
    void setSceneScrollPosition(Vec2 point);

    /// What a body is made of.
    struct Build {
        int kind = 0;
        b2BodyType type = b2_staticBody;
        float density = 0.5F;
        float friction = 0;
        bool sensor = false;
        bool bullet = false;

        b2BodyDef definition() const;
        /// Lacks the shape.
        b2FixtureDef material() const;
    };
    /// Gives `picture` a body that never turns. Sizes are in scene units.
    b2Body* addCircle(Node* picture, float radius, const Build& build);
    b2Body* addBox(Node* picture, Size size, const Build& build);

    /// What the thing of this kind has met, or null if neither side of the contact is one.
    static b2Fixture* partnerOf(int kind, b2Contact& contact);
    template <class Kind>
    static Kind& actorOf(b2Fixture* fixture) {
        return static_cast<Kind&>(*PhysicsWorld::pictureOf(fixture->GetBody()));
    }

    /// Runs `update` on each actor in turn, and takes away those for which it returns false.
    template <class Kind, class Update>
    void keepWhile(std::vector<Kind*>& actors, Update update) {
        for (auto actor = actors.begin(); actor != actors.end();) {
            if (update(**actor)) {
                ++actor;
            } else {
                physics.removeBody((*actor)->body);
                actor = actors.erase(actor);
            }
        }
    }

    PhysicsWorld physics;

private:
    const MapFormat& format_;
    Node* world_;
};

}  // namespace fox
