#pragma once

#include <array>
#include <optional>
#include <vector>

namespace fox {

/// What a fruit does when it is cleared.
enum class Feature { plain, doublePoints, row, column, rowAndColumn, allOfType };

struct Fruit {
    static constexpr int typeCount = 5;

    int type = 1;  ///< From 1. Only fruits of one type link.
    Feature feature = Feature::plain;

    friend bool operator==(Fruit, Fruit) = default;
};

/// The rules of the fruit game: a board, the chain being drawn on it, and the score.
/// Cells are numbered from 1, row by row from the bottom left.
class FruitBoard {
public:
    static constexpr int columns = 7;
    static constexpr int rows = 8;
    static constexpr int cellCount = columns * rows;
    using Fruits = std::array<Fruit, cellCount>;

    /// What a finger did to the chain by reaching a cell.
    enum class Step { none, linked, backedUp, closedLoop };

    struct Clearing {
        std::vector<int> cells;  ///< In the order in which their fruits went.
        int pointsPerFruit = 0;
        int praise = 0;  ///< From 0, for none, to 4.

        int points() const { return static_cast<int>(cells.size()) * pointsPerFruit; }
    };

    /// A fruit that the refill brings to the cell `to`.
    struct Fall {
        std::optional<int> from;  ///< Nothing for a new fruit.
        int to = 0;
    };

    static constexpr int columnOf(int cell) { return (cell - 1) % columns + 1; }
    static constexpr int rowOf(int cell) { return (cell - 1) / columns + 1; }
    /// Whether two cells touch, by a side or a corner.
    static bool isNear(int a, int b);

    /// Deals the level's board at random.
    explicit FruitBoard(int level);
    FruitBoard(int level, const Fruits& fruits);

    /// Nothing only between a clearing and its refill.
    const std::optional<Fruit>& fruitAt(int cell) const { return cells_[cell - 1]; }
    int score() const { return score_; }
    int target() const;
    bool isTargetReached() const { return score_ >= target(); }

    /// The linked cells, oldest first.
    const std::vector<int>& chain() const { return chain_; }
    void beginChain(int cell) { chain_ = {cell}; }
    /// The finger has reached `cell`. After `closedLoop` the chain is due to be released.
    Step dragTo(int cell);
    void dropChain() { chain_.clear(); }
    /// Ends the chain. One of two or more links is cleared, with all that its features reach, and scored.
    std::optional<Clearing> releaseChain();
    /// Fills the gaps of a clearing from above. Each fall ends on a cell that the earlier ones left empty.
    std::vector<Fall> addNewFruit();

private:
    Fruit makeNewFruit() const;
    std::optional<int> findUpFruit(int cell) const;

    void removeOneFruit(int cell);
    void deleteOneRowFruit(int cell);
    void deleteOneColFruit(int cell);
    void deleteAllSameFruit(int type);

    int level_;
    std::array<std::optional<Fruit>, cellCount> cells_;
    std::vector<int> chain_;
    int score_ = 0;
    // The clearing under way.
    std::vector<int> cleared_;
    bool doublePoints_ = false;
};

/// Levels up to this one each teach one feature, the one of their number, and deal no other.
inline constexpr int lastFruitTutorial = static_cast<int>(Feature::allOfType);

}  // namespace fox
