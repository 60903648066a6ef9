#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/sprite.h"

namespace fox {

/// Evenly spaced places, counted from 0 row by row.
struct Grid {
    int columns;
    Vec2 first;
    Vec2 step;  ///< To the next column, and to the next row.

    constexpr Vec2 at(int cell) const {
        const int row = cell / columns;
        return first + step * Vec2{cell % columns, row};
    }
};

/// The number of the first picture that holds `point`. It need not be visible, as one that blinks takes a
/// tap while it is dark too.
inline std::optional<int> firstHolding(const std::vector<Sprite*>& pictures, Vec2 point) {
    const auto found =
        std::ranges::find_if(pictures, [point](const Sprite* each) { return each->holds(point); });
    if (found == pictures.end()) return std::nullopt;
    return static_cast<int>(found - pictures.begin());
}

}  // namespace fox
