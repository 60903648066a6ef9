#pragma once

#include <array>

namespace fox {

/// The pieces of a picture, dealt onto the cells of a grid. Both are counted from 0, row by row from the top
/// left, so a piece belongs in the cell of its own number.
class SwapBoard {
public:
    static constexpr int columns = 4;
    static constexpr int rows = 6;
    static constexpr int suiPianNum = columns * rows;

    /// Puts the pieces in a random order.
    void deal();
    int cellOf(int piece) const { return cells_.at(piece); }
    void swap(int piece, int other);
    bool isGameWin() const;

private:
    std::array<int, suiPianNum> cells_{};
};

}  // namespace fox
