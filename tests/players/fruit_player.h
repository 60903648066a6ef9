#pragma once

#include <vector>

#include "games/boards/fruit/fruit_board.h"
#include "support/driver.h"

namespace fox::test {

/// Plays the fruit game by touches at a person's pace, knowing only what the screen shows.
class FruitPlayer {
public:
    /// A chain, and what releasing it would do.
    struct Move {
        std::vector<int> chain;
        FruitBoard::Clearing clearing;
    };

    explicit FruitPlayer(Driver& app) : app_(app) {}

    /// Opens a level and goes through its banner and its tutorial, until the board is dealt.
    void start(int level);
    FruitBoard::Fruits shownFruits() const;
    int shownScore() const;
    /// From each fruit that has a like neighbour, the long chain that catches the eye.
    std::vector<Move> moves() const;
    /// The move that scores fastest.
    Move bestMove() const;

    /// Looks at the board for a while, and drags through `chain` without lifting the finger.
    void draw(const std::vector<int>& chain);
    /// Draws and releases.
    void play(const std::vector<int>& chain);
    /// Plays best moves until the level is decided. Returns whether it is won.
    bool playLevel();

private:
    Driver& app_;
};

/// Plays the last level, sparing its features, until one chain clears the whole board, and releases that
/// chain. No frame has run since; the bursts, falls and flying points take the next 1.5 s.
/// Returns the number of fruits cleared.
int startLargestFruitClearing(Driver& app);

}  // namespace fox::test
