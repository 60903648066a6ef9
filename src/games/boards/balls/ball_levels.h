#pragma once

#include <vector>

#include "engine/scene/geometry.h"

/// Places are centres, in percent of the window. Colours run from 1 to 4.
namespace fox::balls {

struct Zone {
    int colour;
    Vec2 at;
    Size share;  ///< Of the window's width and height.
};

struct Wall {
    int type;  ///< The number of its picture, which also decides its size.
    Vec2 at;
};

struct Ball {
    int colour;
    Vec2 at;
};

/// What stands inside the field's border.
struct Layout {
    std::vector<Zone> zones;
    std::vector<Wall> walls;
    /// In pairs, with a gap between the two.
    std::vector<Wall> moveWalls;
};

struct Level {
    int layout;  ///< Counted from 1.
    std::vector<Ball> balls;
};

/// Null for a number that is no level.
const Level* findLevel(int level);
const Layout& layoutOf(const Level& level);

}  // namespace fox::balls
