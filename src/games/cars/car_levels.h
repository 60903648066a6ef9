#pragma once

#include <vector>

#include "engine/scene/geometry.h"

/// The board has 7 x 7 cells. A car's centre stands on a lattice of 13 x 13 points, the centres of the cells
/// and the points between them, numbered from 1 row by row from the top left.
namespace fox::cars {

enum class Axis { horizontal, vertical };

struct CarShape {
    Axis axis;
    int cells;
};

struct Car {
    int type;  ///< From 2 to 13: the number of its picture, which also decides its shape.
    int point;
};

struct Level {
    int heroPoint;
    std::vector<Car> cars;
};

/// The type of the player's car.
inline constexpr int heroType = 1;

/// Null for a number that is no level.
const Level* findLevel(int level);
/// In percent of the window.
Vec2 latticePoint(int point);
CarShape shapeOf(int type);

}  // namespace fox::cars
