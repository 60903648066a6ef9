/*
 * Keeps the cell of each piece, indexed by piece, and shuffles, exchanges and checks them.
 */
#include "games/boards/picture_swap/swap_board.h"

#include <algorithm>
#include <numeric>

#include "app/scene_helpers.h"

namespace fox {

void SwapBoard::deal() {
    std::iota(cells_.begin(), cells_.end(), 0);
    // A Fisher-Yates shuffle: each entry is exchanged with itself or a later one.
    for (int piece = 0; piece < suiPianNum; ++piece) swap(piece, range_random(piece, suiPianNum - 1));
}

void SwapBoard::swap(int piece, int other) {
    std::swap(cells_.at(piece), cells_.at(other));
}

bool SwapBoard::isGameWin() const {
    // Each cell occurs once, so sorted means that piece n lies in cell n.
    return std::ranges::is_sorted(cells_);
}

}  // namespace fox
