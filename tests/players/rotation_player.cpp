#include "players/rotation_player.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace fox::test {
namespace {

constexpr int side = 9;
constexpr int furthest = side / 2;

int cellAt(int row, int column) {
    return (row + side) % side * side + (column + side) % side;
}

/// A turn of the row or the column of a cell: so many steps right or down, or the other way if negative.
struct Turn {
    int row = 0;
    int column = 0;
    bool isRow = false;
    int steps = 0;

    Turn undone() const { return {row, column, isRow, -steps}; }

    /// The cell whose block the turn brings to its own.
    int source() const { return isRow ? cellAt(row, column - steps) : cellAt(row - steps, column); }

    std::string appliedTo(const std::string& board) const {
        std::string turned = board;
        for (int i = 0; i < side; ++i) {
            const Turn at{isRow ? row : i, isRow ? i : column, isRow, steps};
            turned[cellAt(at.row, at.column)] = board[at.source()];
        }
        return turned;
    }

    const char* button() const {
        if (isRow) return steps > 0 ? "game33_direction_right.png" : "game33_direction_left.png";
        return steps > 0 ? "game33_direction_down.png" : "game33_direction_up.png";
    }
};

std::vector<Turn> allTurns() {
    std::vector<Turn> turns;
    for (int cell = 0; cell < side * side; ++cell) {
        for (int steps = -furthest; steps <= furthest; ++steps) {
            if (steps == 0) continue;
            for (const bool isRow : {true, false}) turns.push_back({cell / side, cell % side, isRow, steps});
        }
    }
    return turns;
}

/// Two crossing turns and then their undoing move only three blocks: the one at the crossing and the two
/// that the turns bring there. Returns the four turns that mend most cells for their taps, or none.
std::vector<Turn> bestCycle(const std::string& board, const std::string& target) {
    static const std::vector<Turn> turns = allTurns();
    const auto gain = [&](int from, int to) {
        return (board[from] == target[to] ? 1 : 0) - (board[to] == target[to] ? 1 : 0);
    };

    std::vector<Turn> best;
    double bestWorth = 0;
    for (const Turn& first : turns) {
        for (int steps = -furthest; steps <= furthest; ++steps) {
            if (steps == 0) continue;
            const Turn second{first.row, first.column, !first.isRow, steps};
            const int crossing = cellAt(first.row, first.column);
            const int mended = gain(first.source(), crossing) + gain(crossing, second.source()) +
                               gain(second.source(), first.source());
            const double worth = static_cast<double>(mended) / (std::abs(first.steps) + std::abs(steps));
            if (worth <= bestWorth) continue;
            bestWorth = worth;
            best = {first, second, first.undone(), second.undone()};
        }
    }
    return best;
}

/// Turns that leave fewer cells wrong: a cycle, if need be between a preparing turn and its undoing.
std::vector<Turn> improvement(const std::string& board, const std::string& target) {
    if (std::vector<Turn> cycle = bestCycle(board, target); !cycle.empty()) return cycle;
    for (const Turn& setup : allTurns()) {
        if (setup.row != setup.column) continue;  // The diagonal meets every row and column.
        std::vector<Turn> turns = bestCycle(setup.appliedTo(board), setup.appliedTo(target));
        if (turns.empty()) continue;
        turns.insert(turns.begin(), setup);
        turns.push_back(setup.undone());
        return turns;
    }
    throw std::runtime_error("found no way on from " + board);
}

}  // namespace

ShownBoards shownBoards(const Driver& app) {
    const std::string prefix = "game33_block_";
    std::string digits;
    for (const Sprite* block : app.pictures(prefix)) digits += block->picture().at(prefix.size());
    return {digits.substr(0, side * side), digits.substr(side * side)};
}

Vec2 rotationCell(int row, int column) {
    return fromPercent({16.8 + 8.3 * column, 50.5 - 5.1 * row});
}

void solveRotation(Driver& app) {
    auto [target, board] = shownBoards(app);
    const auto tapSlowly = [&app](const auto& what) {
        app.wait(0.5s);
        app.tap(what);
    };
    int selected = -1;
    while (board != target) {
        for (const Turn& turn : improvement(board, target)) {
            const int cell = cellAt(turn.row, turn.column);
            if (std::exchange(selected, cell) != cell) tapSlowly(rotationCell(turn.row, turn.column));
            for (int step = 0; step < std::abs(turn.steps); ++step) tapSlowly(turn.button());
            board = turn.appliedTo(board);
        }
    }
}

}  // namespace fox::test
