#pragma once

#include <vector>

#include "games/boards/balls/ball_levels.h"
#include "games/boards/balls/ball_rules.h"
#include "games/common/drag_sence.h"
#include "games/common/physics_world.h"

namespace fox {

/// The colour-sorting puzzle: balls bounce for ever, and the player slides the gaps in the walls until every
/// ball is in a zone of its colour. The tag of a ball's or a zone's picture is its colour.
class GameSence35 : public DragSence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<GameSence35>(level); }
    explicit GameSence35(int level);

private:
    void initGateInfo(int level);
    void makeWallSence(const balls::Layout& layout);
    void addColorBg(const balls::Zone& zone);
    void addWall(const balls::Wall& wall);
    void addMoveWall(const balls::Wall& wall);
    /// `size` is in design pixels.
    b2Body* addWallBody(const std::string& picture, Vec2 at, Size size);
    void addBall(const balls::Ball& ball);

    bool dragBegan(Vec2 point) override;
    void dragMoved(Vec2 point) override;
    void secondPassed() override;
    /// After each step.
    void update4Physics();
    bool isHome(b2Body* ball) const;

    PhysicsWorld physics_;
    std::vector<Node*> zones_;
    std::vector<b2Body*> balls_;
    balls::MoveWalls moveWalls_;
    std::vector<b2Body*> moveWallBodies_;  ///< In the order of `moveWalls_`.
    int steps_ = 0;
    Vec2 lastTouch_;
};

}  // namespace fox
