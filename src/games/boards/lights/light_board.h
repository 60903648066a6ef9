#pragma once

#include <string_view>
#include <vector>

namespace fox {

/// A level's start, a text for each row from the top: `*` is a light that is on, `.` one that is off and a
/// space a hidden cell.
using LightLevel = std::vector<std::string_view>;

/// Counted from 1. A number that is no level has no cells.
LightLevel lightLevel(int level);

/// A grid of lights in which a tap toggles a cell and its four neighbours. Cells are counted from 0, row by
/// row from the top left.
class LightBoard {
public:
    enum class Light { hidden, on, off };

    LightBoard() = default;
    explicit LightBoard(const LightLevel& level);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int cellCount() const { return rows_ * columns_; }
    Light at(int cell) const { return lights_.at(cell); }

    /// Returns the cells that changed.
    std::vector<int> tap(int cell);
    bool isGameFinish() const;

private:
    int rows_ = 0;
    int columns_ = 0;
    std::vector<Light> lights_;
};

}  // namespace fox
