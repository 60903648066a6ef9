#pragma once

#include <string>

#include "support/driver.h"

namespace fox::test {

/// The two boards of the rotation puzzle as they are shown: 81 digits each, row by row from the top left.
struct ShownBoards {
    std::string target;
    std::string current;
};

/// No cell may be blinking.
ShownBoards shownBoards(const Driver& app);

/// The centre of a cell of the play board; rows and columns count from 0.
Vec2 rotationCell(int row, int column);

/// Wins the level that is on, at two taps a second. The dialog is yet to come.
void solveRotation(Driver& app);

}  // namespace fox::test
