#pragma once

#include <vector>

#include "engine/scene/geometry.h"

namespace fox::balls {

/// The walls that the player moves: one drag slides all horizontal ones sideways and all vertical ones up
/// or down.
class MoveWalls {
public:
    enum class Kind { horizontal, vertical };

    struct Wall {
        Kind kind;
        Vec2 position;
    };

    explicit MoveWalls(Size window) : window_(window) {}

    void add(Wall wall) { walls_.push_back(wall); }
    /// Bounds are judged before the move, so one drag may carry a wall past its bound. A drag that would
    /// carry it further moves neither the walls of that kind nor any wall added after them.
    void drag(Vec2 offset);
    const std::vector<Wall>& walls() const { return walls_; }

private:
    bool wouldGoFurtherOut(const Wall& wall, Vec2 offset) const;

    Size window_;
    std::vector<Wall> walls_;
};

/// Draws a new ball's velocity, in metres a second. `scale` is the window's, against the design.
Vec2 startVelocity(Vec2 scale);
/// Speeds a ball up along an axis on which it hardly moves, or it might never reach a gap.
Vec2 nudged(Vec2 velocity, Vec2 scale);

}  // namespace fox::balls
