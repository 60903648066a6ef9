/*
 * Reads a level's text into a flat list of lights and applies taps to it. Rows and columns are
 * worked out from the cell number, row by row.
 */
#include "games/boards/lights/light_board.h"

#include <algorithm>

namespace fox {
namespace {

LightBoard::Light lightOf(char mark) {
    switch (mark) {
        case '*': return LightBoard::Light::on;
        case '.': return LightBoard::Light::off;
        default: return LightBoard::Light::hidden;
    }
}

}  // namespace

// The first row sets the width, so all rows must be equally long for cell numbers to match.
LightBoard::LightBoard(const LightLevel& level)
    : rows_(static_cast<int>(level.size())),
      columns_(level.empty() ? 0 : static_cast<int>(level.front().size())) {
    for (const std::string_view row : level) {
        for (const char mark : row) lights_.push_back(lightOf(mark));
    }
}

// Needs a board with cells, as it divides by the width. In a 3 by 3 grid, tapping cell 3 changes
// 3, 0, 6 and 4; the column checks keep cell 2, at the end of its row, from reaching 3.
std::vector<int> LightBoard::tap(int cell) {
    const int row = cell / columns_;
    const int column = cell % columns_;
    std::vector<int> changed{cell};
    if (row > 0) changed.push_back(cell - columns_);
    if (row < rows_ - 1) changed.push_back(cell + columns_);
    if (column > 0) changed.push_back(cell - 1);
    if (column < columns_ - 1) changed.push_back(cell + 1);
    std::erase_if(changed, [this](int other) { return at(other) == Light::hidden; });

    for (const int other : changed) lights_[other] = at(other) == Light::on ? Light::off : Light::on;
    return changed;
}

bool LightBoard::isGameFinish() const {
    // Hidden cells do not count, and a board without cells is finished.
    return std::ranges::count(lights_, Light::off) == 0;
}

}  // namespace fox
