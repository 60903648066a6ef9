/*
 * Deals the fruit board and carries out a move on it, from chain to score to refill. `dragTo` only
 * edits `chain_`; `releaseChain` empties the linked cells, and the features set off on the way may
 * empty more through the recursive `removeOneFruit`. The cells emptied gather in `cleared_`, which
 * with `doublePoints_` sets the score and is then reset for the next clearing. `addNewFruit` has
 * to follow each clearing before the next drag, because `dragTo` reads fruits without checking for
 * gaps.
 */
#include "games/boards/fruit/fruit_board.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "app/scene_helpers.h"

namespace fox {
namespace {

constexpr int baseTarget = 1350;
constexpr int targetPerLevel = 300;

// Every four fruits of a clearing raise it by a grade, which pays each fruit ten points more.
constexpr int fruitsPerGrade = 4;
constexpr int pointsPerGrade = 10;
constexpr int highestGrade = 10;
constexpr int highestPraise = 4;

/// How common features are, up to a level.
struct Odds {
    int lastLevel;
    int mostDealt;     ///< On the first board, which has at least one.
    int percentOfNew;  ///< Among the fruits of a refill.
};

// Sorted by `lastLevel`, as the binary search in `oddsOf` needs.
constexpr std::array<Odds, 10> oddsTable{{
    {2, 2, 2},
    {4, 2, 3},
    {5, 2, 4},
    {10, 3, 5},
    {20, 4, 5},
    {30, 5, 6},
    {40, 5, 7},
    {50, 5, 8},
    {60, 5, 9},
    {70, 5, 10},
}};

// Picks the first row whose `lastLevel` is not below the level: level 7 gets the row of 10. Levels
// past 70 are lowered to 70, so the search cannot run off the end.
const Odds& oddsOf(int level) {
    return *std::ranges::lower_bound(oddsTable, std::min(level, oddsTable.back().lastLevel), {},
                                     &Odds::lastLevel);
}

int drawType() {
    return range_random(1, Fruit::typeCount);
}

// Up to `lastFruitTutorial` the level number is itself the feature, so level 2 deals only `row`.
// Later levels draw from all but `plain`.
Feature drawFeature(int level) {
    return static_cast<Feature>(
        level <= lastFruitTutorial ? level : range_random(1, static_cast<int>(Feature::allOfType)));
}

/// Draws the cells whose first fruit carries a feature.
std::set<int> initHasFeatureItemNoList(int level) {
    // The set drops a cell drawn twice, so the loop goes on until `count` different cells are
    // found.
    const int count = range_random(1, oddsOf(level).mostDealt);
    std::set<int> cells;
    while (std::ssize(cells) < count) cells.insert(range_random(1, FruitBoard::cellCount));
    return cells;
}

Feature getInitFeatureId(int cell, const std::set<int>& featured, int level) {
    return featured.contains(cell) ? drawFeature(level) : Feature::plain;
}

}  // namespace

bool FruitBoard::isNear(int a, int b) {
    return a != b && std::abs(columnOf(a) - columnOf(b)) <= 1 && std::abs(rowOf(a) - rowOf(b)) <= 1;
}

FruitBoard::FruitBoard(int level) : level_(level) {
    const std::set<int> featured = initHasFeatureItemNoList(level);
    for (int cell = 1; cell <= cellCount; ++cell) {
        const int type = drawType();
        cells_[cell - 1] = Fruit{type, getInitFeatureId(cell, featured, level)};
    }
}

FruitBoard::FruitBoard(int level, const Fruits& fruits) : level_(level) {
    std::ranges::copy(fruits, cells_.begin());
}

int FruitBoard::target() const {
    return baseTarget + targetPerLevel * level_;
}

// Compares the cell with the chain before looking at the board. With the chain 1, 2, 3, a return
// to 2 unlinks 3, while a return to 1 closes a loop and leaves the chain as it is.
FruitBoard::Step FruitBoard::dragTo(int cell) {
    if (chain_.empty() || cell == chain_.back()) return Step::none;
    if (const auto link = std::ranges::find(chain_, cell); link != chain_.end()) {
        // The last link was ruled out above, so a cell found here means at least two links, and
        // `end() - 2` exists.
        if (link != chain_.end() - 2) return Step::closedLoop;
        chain_.pop_back();
        return Step::backedUp;
    }
    if (!isNear(chain_.back(), cell) || fruitAt(cell)->type != fruitAt(chain_.back())->type)
        return Step::none;
    chain_.push_back(cell);
    return Step::linked;
}

// The chain is emptied even when it is too short to clear anything. Otherwise its fruits go newest
// first.
std::optional<FruitBoard::Clearing> FruitBoard::releaseChain() {
    const std::vector<int> links = std::exchange(chain_, {});
    if (links.size() < 2) return std::nullopt;
    std::for_each(links.rbegin(), links.rend(), [this](int cell) { removeOneFruit(cell); });

    // The count includes fruits reached by features. Four fruits give (4 - 1) / 4 + 1 = grade 1,
    // or 10 points each; five give grade 2, 20 points each and praise 1.
    const int grade = std::min((static_cast<int>(cleared_.size()) - 1) / fruitsPerGrade + 1, highestGrade);
    // However many `doublePoints` fruits went, the factor is 2, and the flag is down again for the
    // next clearing.
    const int factor = std::exchange(doublePoints_, false) ? 2 : 1;
    Clearing clearing{.cells = std::exchange(cleared_, {}),
                      .pointsPerFruit = grade * pointsPerGrade * factor,
                      .praise = std::min(grade - 1, highestPraise)};
    score_ += clearing.points();
    return clearing;
}

// Recursive through the features. A cell that is already empty is passed over, so it enters
// `cleared_` once and scores once.
void FruitBoard::removeOneFruit(int cell) {
    // Emptied before its feature acts, so that features which reach each other come to an end.
    const std::optional<Fruit> fruit = std::exchange(cells_[cell - 1], std::nullopt);
    if (!fruit) return;
    cleared_.push_back(cell);
    switch (fruit->feature) {
        case Feature::plain: break;
        case Feature::doublePoints: doublePoints_ = true; break;
        case Feature::row: deleteOneRowFruit(cell); break;
        case Feature::column: deleteOneColFruit(cell); break;
        case Feature::rowAndColumn:
            deleteOneRowFruit(cell);
            deleteOneColFruit(cell);
            break;
        case Feature::allOfType: deleteAllSameFruit(fruit->type); break;
    }
}

void FruitBoard::deleteOneRowFruit(int cell) {
    // Both loops stop at the edges of the row: from cell 10, in column 3, they clear 9 and 8, then
    // 11 to 14.
    for (int left = cell; columnOf(left) > 1;) removeOneFruit(--left);
    for (int right = cell; columnOf(right) < columns;) removeOneFruit(++right);
}

void FruitBoard::deleteOneColFruit(int cell) {
    // Rows count upwards from the bottom, so adding `columns` goes one cell up.
    for (int above = cell + columns; above <= cellCount; above += columns) removeOneFruit(above);
    for (int below = cell - columns; below >= 1; below -= columns) removeOneFruit(below);
}

void FruitBoard::deleteAllSameFruit(int type) {
    for (int cell = 1; cell <= cellCount; ++cell) {
        // The check for a fruit is repeated for each cell, since a removal earlier in this loop
        // may have emptied cells further on.
        if (fruitAt(cell) && fruitAt(cell)->type == type) removeOneFruit(cell);
    }
}

// Goes from the bottom row up. A fruit taken from above leaves a gap at a higher number, which the
// loop still reaches: if 3 is empty, 10 falls to 3, then 17 to 10, and the top cell gets a new
// fruit.
std::vector<FruitBoard::Fall> FruitBoard::addNewFruit() {
    std::vector<Fall> falls;
    for (int cell = 1; cell <= cellCount; ++cell) {
        if (fruitAt(cell)) continue;
        const std::optional<int> from = findUpFruit(cell);
        cells_[cell - 1] = from ? std::exchange(cells_[*from - 1], std::nullopt) : makeNewFruit();
        falls.push_back({from, cell});
    }
    return falls;
}

std::optional<int> FruitBoard::findUpFruit(int cell) const {
    for (int above = cell + columns; above <= cellCount; above += columns) {
        if (fruitAt(above)) return above;
    }
    return std::nullopt;
}

Fruit FruitBoard::makeNewFruit() const {
    const int type = drawType();
    // With a percentage of 5, the draws 0 to 4 give a feature.
    const bool featured = range_random(0, 99) < oddsOf(level_).percentOfNew;
    return {type, featured ? drawFeature(level_) : Feature::plain};
}

}  // namespace fox
