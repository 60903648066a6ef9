/*
 * Holds the rules of motion apart from the physics: how far a drag may push the moving walls, how
 * a ball starts, and when a slow one gets a push.
 */
#include "games/boards/balls/ball_rules.h"

#include <algorithm>
#include <cmath>

#include "app/scene_helpers.h"

namespace fox::balls {
namespace {

/// The bounds of a moving wall's centre, in fractions of the window.
constexpr Vec2 lowerBounds{-0.5, -0.5};
constexpr Vec2 upperBounds{1.5, 1.3};

// In metres a second, at the design size.
constexpr int slowestStart = 4;
constexpr int fastestStart = 8;
constexpr float sluggish = 2;
constexpr float nudge = 5;

}  // namespace

void MoveWalls::drag(Vec2 offset) {
    // Judged against a copy, or the first wall's move could hold back its partner within the same
    // drag and change the gap between them.
    const std::vector<Wall> before = walls_;
    for (Wall& wall : walls_) {
        const auto holdsBack = [&](const Wall& other) {
            return other.kind == wall.kind && wouldGoFurtherOut(other, offset);
        };
        if (std::ranges::any_of(before, holdsBack)) return;
        wall.position = wall.position + offset * (wall.kind == Kind::horizontal ? Vec2{1, 0} : Vec2{0, 1});
    }
}

bool MoveWalls::wouldGoFurtherOut(const Wall& wall, Vec2 offset) const {
    const auto axis = wall.kind == Kind::horizontal ? &Vec2::x : &Vec2::y;
    // In a window 480 wide, a wall at x = -250 is at -0.52: it may go right but no further left.
    const float place = wall.position.*axis / window_.*axis;
    return (place < lowerBounds.*axis && offset.*axis < 0) || (place > upperBounds.*axis && offset.*axis > 0);
}

Vec2 startVelocity(Vec2 scale) {
    const auto drawSign = [] { return range_random(0, 1) == 0 ? -1 : 1; };
    // Braces keep the draws in this order.
    const Vec2 speed{range_random(slowestStart, fastestStart), range_random(slowestStart, fastestStart)};
    const Vec2 signs{drawSign(), drawSign()};
    return speed * signs * scale;
}

Vec2 nudged(Vec2 velocity, Vec2 scale) {
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        // At scale 1, a speed of 1.5 becomes 6.5 and -1.5 becomes -6.5. If both axes are slow,
        // only x is changed.
        if (std::abs(velocity.*axis) < sluggish * scale.*axis) {
            velocity.*axis += (velocity.*axis >= 0 ? nudge : -nudge) * scale.*axis;
            break;
        }
    }
    return velocity;
}

}  // namespace fox::balls
