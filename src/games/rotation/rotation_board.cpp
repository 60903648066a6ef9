/*
 * Reads a level's digits into boards and turns one line of the current board in place.
 */
#include "games/rotation/rotation_board.h"

#include <utility>

namespace fox {
namespace {

RotationBoard::Codes codesOf(std::string_view digits) {
    RotationBoard::Codes codes{};
    std::size_t cell = 0;
    for (const char digit : digits) {
        if (digit != ' ') codes.at(cell++) = digit - '0';
    }
    return codes;
}

}  // namespace

RotationBoard::RotationBoard(const RotationLevel& level)
    : target_(codesOf(level.target)), current_(codesOf(level.start)) {}

void RotationBoard::rotate(int first, int step) {
    // The first cell serves as the buffer: 1 2 3 becomes 2 1 3, then 3 1 2.
    for (int i = 1; i < side; ++i) std::swap(current_.at(first), current_.at(first + i * step));
}

}  // namespace fox
