#pragma once

#include <optional>

#include "games/cars/car_levels.h"
#include "games/common/physics_world.h"
#include "games/common/timed_sence.h"

namespace fox {

/// The sliding-car puzzle. Parked cars are static bodies, so nothing can push them; only the car under the
/// finger is dynamic, pulled along its axis by a mouse joint.
class GameSence34 : public TimedSence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<GameSence34>(level); }
    explicit GameSence34(int level);

    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }

private:
    struct Grab {
        int finger;
        b2Vec2 point;
        cars::Axis axis;
        b2MouseJoint* joint;
    };

    void initPhysics();
    void initGateInfo(int level);
    void addExit();
    void addHero(Vec2 at) { hero_ = addCar(cars::heroType, at); }
    b2Body* addCar(int type, Vec2 at);
    /// `size` is in design pixels.
    b2Body* addBox(Node* picture, Size size);

    void playTouchBegan(const Touch& touch) override;
    b2Body* carAt(b2Vec2 point);
    bool isDragging(const Touch& touch) const;
    void update4Physics();
    void contactBegan(const b2Contact& contact);

    PhysicsWorld physics_;
    b2Body* anchor_ = nullptr;  ///< A joint needs two bodies; this is the one that stays.
    b2Body* exit_ = nullptr;
    b2Body* hero_ = nullptr;
    std::optional<Grab> grab_;
};

}  // namespace fox
