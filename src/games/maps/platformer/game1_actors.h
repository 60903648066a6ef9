#pragma once

#include <memory>

#include "games/maps/actor.h"

namespace fox {

/// An actor that walks to either side. Speeds are given for the design's window.
class Game1Walker : public Actor {
public:
    using Actor::Actor;

protected:
    struct Gait {
        float speed = 0;
        /// A speed strictly between these two is left as it is.
        float bandLow = 0;
        float bandHigh = 0;
    };

    void walk(Side side, const Gait& gait);
    void leap(float speed);
};

/// The fox.
class Game1Hero : public Game1Walker {
public:
    static constexpr Size pictureSize{50, 67};

    static std::unique_ptr<Game1Hero> createtHero();

    Side facing() const { return facing_; }
    /// True from each landing to the next jump, and so also after walking off a ledge.
    bool canJump() const { return !jumping_; }
    bool isUpNow() const { return velocity().y > 0; }

    /// Shows the hero walking or jumping to the side that it faces.
    void runAnim();
    /// A direction button goes down or up.
    void press(Side side);
    void release(Side side);
    void jump();
    /// One physics step of obeying the button held, and of noticing the end of a jump.
    void control();
    void stopMove() { setVelocity(0, velocity().y); }
    void die();

private:
    Game1Hero() : Game1Walker("game1_hero_left_1.png") {}

    bool calCanJump() const;

    bool jumping_ = false;
    int airSteps_ = 0;
    bool walking_ = false;  ///< Towards `facing_`.
    Side facing_ = Side::right;
};

class Game1Enemy : public Game1Walker {
public:
    struct Kind {
        int number;
        Size picture;  ///< In pixels.
        float scale;
        float bodyFactor;  ///< The body's share of the picture.
        Gait gait;
        bool canJump = false;
        bool canFire = false;
        bool killable = true;

        bool canMove() const { return gait.speed > 0; }
    };
    static const Kind& kindOfTile(int tileId);
    static std::unique_ptr<Game1Enemy> createtEnemy(const Kind& kind);

    const Kind& kind;
    /// Shot inside the physics step; the tick then takes the enemy away.
    bool dead = false;

    /// One physics step of sleeping, waking or acting. True if the enemy fires now.
    bool act(Vec2 hero);
    void turn();
    /// Changes the picture only.
    void runAnim(Side side);
    bool isAtHeroRight(Vec2 hero) const { return position().x >= hero.x; }

private:
    explicit Game1Enemy(const Kind& ofKind);

    bool isNearHero(Vec2 hero) const;

    bool active_ = false;
    int activeSteps_ = 0;
    Side facing_ = Side::left;
};

/// An enemy's bullet. It flies level, through walls.
class Game1EnemyButtle : public Actor {
public:
    static std::unique_ptr<Game1EnemyButtle> createtEnemyButtle();

    /// Spent; the physics tick takes it away.
    bool removed = false;

    void moveTo(Side side);
    bool isFarHero(Vec2 hero) const;

private:
    Game1EnemyButtle() : Actor("game1_enemy_buttle.png") {}
};

/// A platform that sets off to the left and turns every `turnSteps` physics steps.
class Game1MoveRoad : public Actor {
public:
    static std::unique_ptr<Game1MoveRoad> createtMoveRoad(const std::string& name, int turnSteps);

    void moveToLeft();
    void countStep();

private:
    Game1MoveRoad(const std::string& name, int turnSteps);

    void turn() { setVelocity(-velocity().x, 0); }

    int turnSteps_;
    int stepCount_ = 0;
};

}  // namespace fox
