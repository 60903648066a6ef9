#pragma once

#include <vector>

#include "support/driver.h"

namespace fox::test {

/// The pieces of the picture swap that lie in a wrong cell.
std::vector<Sprite*> misplacedPieces(const Driver& app);

/// Begins the swap that takes the first misplaced piece home.
void swapOnePieceHome(Driver& app);

/// Wins a level whose pieces are dealt. The dialog is yet to come.
void solvePictureSwap(Driver& app);

}  // namespace fox::test
