#pragma once

#include "games/cars/car_levels.h"
#include "games/common/drag_sence.h"
#include "games/common/physics_world.h"

namespace fox {

/// The sliding-car puzzle. Parked cars are static bodies, so nothing can push them; only the car under the
/// finger is dynamic, pulled along its axis by a mouse joint.
class GameSence34 : public DragSence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<GameSence34>(level); }
    explicit GameSence34(int level);

private:
    struct Grab {
        b2Vec2 point{0, 0};
        cars::Axis axis = cars::Axis::horizontal;
        b2MouseJoint* joint = nullptr;
    };

    void initPhysics();
    void initGateInfo(int level);
    void addExit();
    void addHero(Vec2 at) { hero_ = addCar(cars::heroType, at); }
    b2Body* addCar(int type, Vec2 at);
    /// `size` is in design pixels.
    b2Body* addBox(Node* picture, Size size);

    bool dragBegan(Vec2 at) override;
    void dragMoved(Vec2 to) override;
    void dragEnded() override;
    b2Body* carAt(b2Vec2 point);
    void contactBegan(const b2Contact& contact);

    PhysicsWorld physics_;
    b2Body* anchor_ = nullptr;  ///< A joint needs two bodies; this is the one that stays.
    b2Body* exit_ = nullptr;
    b2Body* hero_ = nullptr;
    Grab grab_;  ///< Of the drag under way.
};

}  // namespace fox
