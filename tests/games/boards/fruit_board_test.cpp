/*
 * Checks the rules of the fruit board without any screen: which cells touch, how a chain grows and
 * closes, what a clearing takes and pays, and how the board refills. Where a test clears fruit, it
 * lays out known fruits with boardWith, runs a chain through clear and compares the clearing, the
 * score or the board afterwards. Cells count from 1 in rows of seven, with row 1 at the bottom.
 * The last test deals random boards under a fixed seed.
 */
#include "games/boards/fruit/fruit_board.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <span>

namespace fox::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using enum Feature;

/// A board of plain fruits of type 2, but for those given.
FruitBoard boardWith(const std::map<int, Fruit>& special, int level = 1) {
    FruitBoard::Fruits fruits;
    fruits.fill({2});
    // Cells count from 1 but the array from 0, so cell 56 goes to index 55. For a cell off the
    // board, at() throws.
    for (const auto& [cell, fruit] : special) fruits.at(cell - 1) = fruit;
    return {level, fruits};
}

// Draws the chain as a finger would; dragging to the first cell again is no step. Comparing the
// chain shows that the board took every link, so a mistyped case fails here and not as a puzzling
// score. The chain must clear something, since value() throws on an empty result.
FruitBoard::Clearing clear(FruitBoard& board, const std::vector<int>& chain) {
    board.beginChain(chain.front());
    for (const int cell : chain) board.dragTo(cell);
    EXPECT_EQ(board.chain(), chain);
    return board.releaseChain().value();
}

/// A chain that winds up the board from cell 1.
std::vector<int> snake(int length) {
    std::vector<int> cells(FruitBoard::cellCount);
    std::iota(cells.begin(), cells.end(), 1);
    // Turning every second row round keeps successive cells in touch: 7 is followed by 14 right
    // above it, then 13 down to 8, then 15.
    for (int row = 1; row < FruitBoard::rows; row += 2)
        std::ranges::reverse(std::span(cells).subspan(row * FruitBoard::columns, FruitBoard::columns));
    cells.resize(length);
    return cells;
}

TEST(FruitRules, NeighboursTouchBySideOrCornerAndNeverAcrossAnEdge) {
    const std::map<int, std::vector<int>> neighbours{
        {7, {6, 13, 14}}, {8, {1, 2, 9, 15, 16}}, {25, {17, 18, 19, 24, 26, 31, 32, 33}}, {50, {43, 44, 51}}};
    for (const auto& [cell, expected] : neighbours) {
        std::vector<int> found;
        // Trying all cells also catches neighbours too many: 7 and 8 are next in number but lie at
        // opposite ends of their rows.
        for (int other = 1; other <= FruitBoard::cellCount; ++other) {
            if (FruitBoard::isNear(cell, other)) found.push_back(other);
        }
        EXPECT_EQ(found, expected) << cell;
    }
}

TEST(FruitRules, AChainGrowsBacksUpAndCloses) {
    using enum FruitBoard::Step;
    FruitBoard board = boardWith({{2, {1}}, {9, {2, row}}});
    EXPECT_EQ(board.dragTo(1), none) << "no chain was begun";
    board.beginChain(1);
    const std::vector<std::pair<int, FruitBoard::Step>> drag{
        {1, none},     {2, none},     {3, none},   {9, linked},  {10, linked},
        {9, backedUp}, {1, backedUp}, {8, linked}, {16, linked}, {1, closedLoop}};
    // The steps build on each other. From 1, cell 2 is refused for its type and 3 for its
    // distance. Going back over 9 drops 10, and over 1 drops 9. Once 1, 8 and 16 are linked,
    // returning to 1 closes the loop although 1 and 16 do not touch.
    for (const auto& [cell, step] : drag) EXPECT_EQ(board.dragTo(cell), step) << cell;
    EXPECT_THAT(board.chain(), ElementsAre(1, 8, 16));
}

TEST(FruitRules, LargerClearingsPayMoreForEachFruit) {
    // Fruits cleared, points for each, praise. Up to 100, the points fit 10 more for every four
    // fruits begun: 9 fruits pay 30 each, 270 in all.
    const std::vector<std::array<int, 3>> cases{{2, 10, 0},  {4, 10, 0},   {5, 20, 1},  {8, 20, 1},
                                                {9, 30, 2},  {16, 40, 3},  {17, 50, 4}, {21, 60, 4},
                                                {36, 90, 4}, {37, 100, 4}, {56, 100, 4}};
    for (const auto& [count, points, praise] : cases) {
        FruitBoard board = boardWith({});
        EXPECT_EQ(clear(board, snake(count)).praise, praise) << count;
        EXPECT_EQ(board.score(), count * points) << count;
    }
}

TEST(FruitRules, FeaturesActNewestFirstAndSetEachOtherOff) {
    struct Case {
        const char* name;
        std::map<int, Fruit> fruits;
        std::vector<int> chain;
        std::vector<int> cleared;
        int score;
    };
    // The scores tell whether doubling applied: three fruits at 10 give 30, doubled 60, and a
    // second double adds nothing. In the last case ten fruits at 30 are doubled to 600. There the
    // row from 22 runs to its end before the search for the type goes on to 56.
    const std::vector<Case> cases{
        {"doubled only once", {{1, {2, doublePoints}}, {2, {2, doublePoints}}}, {1, 2, 3}, {3, 2, 1}, 60},
        {"a row takes an older link", {{4, {2, row}}}, {3, 4}, {4, 3, 2, 1, 5, 6, 7}, 140},
        {"a column passes a gap", {{16, {2, column}}}, {16, 23}, {23, 16, 30, 37, 44, 51, 9, 2}, 160},
        {"both, from a corner",
         {{56, {2, rowAndColumn}}},
         {48, 56},
         {56, 55, 54, 53, 52, 51, 50, 49, 42, 35, 28, 21, 14, 7, 48},
         600},
        {"a type reaches a row, which reaches a double",
         {{1, {1}}, {2, {1, allOfType}}, {22, {1, row}}, {25, {3, doublePoints}}, {56, {1}}},
         {1, 2},
         {2, 1, 22, 23, 24, 25, 26, 27, 28, 56},
         600},
    };
    for (const Case& test : cases) {
        FruitBoard board = boardWith(test.fruits);
        EXPECT_THAT(clear(board, test.chain).cells, ElementsAreArray(test.cleared)) << test.name;
        EXPECT_EQ(board.score(), test.score) << test.name;
    }
}

TEST(FruitRules, TheRefillKeepsAColumnsOrderAndEndsTheDoubling) {
    FruitBoard board = boardWith({{36, {1}}, {50, {3, row}}, {29, {2, doublePoints}}, {43, {4}}});
    EXPECT_EQ(clear(board, {22, 29}).pointsPerFruit, 20);
    std::vector<std::pair<int, int>> falls;
    for (const auto& [from, to] : board.addNewFruit()) falls.emplace_back(from.value_or(0), to);
    // A fruit without a starting cell is new and appears here as 0. Clearing 22 and 29 lets 36, 43
    // and 50 drop two rows each, which leaves the top two cells for new fruit.
    EXPECT_EQ(falls, (decltype(falls){{36, 22}, {43, 29}, {50, 36}, {0, 43}, {0, 50}}));
    EXPECT_EQ(board.fruitAt(36), (Fruit{3, row}));
    EXPECT_EQ(clear(board, {1, 2}).points(), 20);
}

TEST(FruitRules, FeaturesGrowMoreCommonWithTheLevel) {
    // The level, the most features of a deal, and the percentage of features in a refill.
    const std::vector<std::array<int, 3>> cases{{1, 2, 2},  {2, 2, 2},  {3, 2, 3},  {4, 2, 3},  {5, 2, 4},
                                                {6, 3, 5},  {10, 3, 5}, {11, 4, 5}, {20, 4, 5}, {21, 5, 6},
                                                {40, 5, 7}, {41, 5, 8}, {60, 5, 9}, {61, 5, 10}};
    constexpr int boards = 500;
    std::srand(1);
    for (const auto& [level, mostDealt, percent] : cases) {
        SCOPED_TRACE(level);
        std::set<int> kinds;
        const auto countFeatures = [&kinds](const FruitBoard& board) {
            int count = 0;
            for (int cell = 1; cell <= FruitBoard::cellCount; ++cell) {
                const Feature feature = board.fruitAt(cell).value().feature;
                if (feature == plain) continue;
                kinds.insert(static_cast<int>(feature));
                ++count;
            }
            return count;
        };
        std::set<int> dealt;
        int refilled = 0;
        for (int i = 0; i < boards; ++i) {
            dealt.insert(countFeatures(FruitBoard(level)));
            // All fruits share type 2, so the feature in cell 1 clears the whole board and every
            // fruit counted after the refill is new.
            FruitBoard board = boardWith({{1, {2, allOfType}}}, level);
            clear(board, {1, 2});
            board.addNewFruit();
            refilled += countFeatures(board);
        }
        EXPECT_EQ(*dealt.begin(), 1);
        EXPECT_EQ(*dealt.rbegin(), mostDealt);
        // A tolerance below half a percent tells neighbouring whole percentages apart, over 500
        // boards of 56 fruits.
        EXPECT_NEAR(100.0 * refilled / (boards * FruitBoard::cellCount), percent, 0.49);
        // Up to level 5 a single kind occurs, the one whose number equals the level; later all
        // five do.
        EXPECT_EQ(kinds, (level <= 5 ? std::set{level} : std::set{1, 2, 3, 4, 5}));
    }
}

}  // namespace
}  // namespace fox::test
