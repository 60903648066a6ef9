#pragma once

#include <memory>

#include "games/maps/actor.h"
#include "games/maps/eater/food_chain.h"

namespace fox {

/// The fish that the player steers. Its pictures face right.
class Game4Hero : public Actor {
public:
    static constexpr Size pictureSize{150, 113};

    static std::unique_ptr<Game4Hero> createtHero();

    Growth growth;

    /// The radius of the body at the present level, in scene units.
    float radius() const;
    bool isInvincible() const { return invincible_; }

    void runAnim();
    /// Sets off towards a point of the world, and does not stop there.
    void moveToPoint(Vec2 point);
    void stopMove() { setVelocity(0, 0); }
    void die();
    void heroBlink(Duration length, int blinks);
    /// Blinks, and cannot be eaten until the first such blink ends.
    void heroBlinkAndWudi(Duration length, int blinks);

private:
    Game4Hero() : Actor("game4_hero_1.png") {}

    bool invincible_ = false;
    bool dead_ = false;
};

/// Any other fish. Its pictures face left.
class Game4Enemy : public Actor {
public:
    /// Draws how often the fish turns, then how fast it swims.
    static std::unique_ptr<Game4Enemy> createtEnemy(int type);

    /// Set inside the physics step; the tick then takes the fish away.
    bool eaten = false;

    int type() const { return type_; }
    const FishType& traits() const { return fishTypes[type_ - 1]; }
    /// Where it last headed.
    Side side() const { return side_; }

    void runAnim();
    void moveRandom();
    /// One physics step of waiting out a freeze, or of swimming and now and then choosing a new course.
    void swim(const Game4Hero& hero);
    void freeze();
    /// Goes on at `position`, in metres, as it was swimming.
    void reenter(b2Vec2 position);

private:
    Game4Enemy(int type, int turnPeriod, float speed);

    /// Straight, upwards or downwards to one side.
    void moveRandom(Side side);
    void stopMove() { setVelocity(0, 0); }
    bool isNearHero(Vec2 hero) const;
    bool isAtHeroLeft(Vec2 hero) const { return position().x < hero.x; }

    int type_;
    int turnPeriod_;
    float speed_;
    Side side_ = Side::left;
    int stepCount_ = 0;
    int frozenSteps_ = 0;  ///< Still to wait.
};

/// A pickup that rises from the sea bed.
class Game4Eat : public Actor {
public:
    enum class Type { freeze, invincible };

    /// Draws how fast it rises.
    static std::unique_ptr<Game4Eat> createtEat(Type type);

    /// Taken or gone by; the physics tick takes it away.
    bool removed = false;

    Type type() const { return type_; }
    void moveToUp() { setVelocity(0, speed_); }

private:
    Game4Eat(Type type, float speed);

    Type type_;
    float speed_;
};

}  // namespace fox
