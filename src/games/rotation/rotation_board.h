#pragma once

#include <array>
#include <string_view>

namespace fox {

/// Two boards, each as nine groups of nine block codes, from the top row down. Code 0 is an empty cell.
struct RotationLevel {
    std::string_view target;
    std::string_view start;
};

/// Counted from 1. A number that is no level has two empty boards.
RotationLevel rotationLevel(int level);

/// A square of blocks whose rows and columns turn like rings, and the pattern that it has to reach. Rows,
/// columns and cells are counted from 0, row by row from the top left.
class RotationBoard {
public:
    static constexpr int side = 9;
    static constexpr int cellCount = side * side;
    using Codes = std::array<int, cellCount>;

    static constexpr int rowOf(int cell) { return cell / side; }
    static constexpr int columnOf(int cell) { return cell % side; }

    RotationBoard() = default;
    explicit RotationBoard(const RotationLevel& level);

    const Codes& target() const { return target_; }
    const Codes& current() const { return current_; }

    void oneColUp(int column) { rotate(column + cellCount - side, -side); }
    void oneColDown(int column) { rotate(column, side); }
    void oneRowLeft(int row) { rotate(row * side + side - 1, -1); }
    void oneRowRight(int row) { rotate(row * side, 1); }
    bool isGameWin() const { return current_ == target_; }

private:
    /// Moves each block of the line that begins at `first` on by `step`; the last comes round to `first`.
    void rotate(int first, int step);

    Codes target_{};
    Codes current_{};
};

}  // namespace fox
