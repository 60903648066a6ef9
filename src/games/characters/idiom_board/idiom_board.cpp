/*
 * Keeps the state of the board apart from any drawing: a flat list of shuffled cells, and the
 * slots that name cells by their index. Picking changes only the slots. Solved cells are marked as
 * cleared and never erased, so an index names the same cell for the whole level. Judging and the
 * search for a hint compare characters, not cells, because idioms may share a character.
 */
#include "games/characters/idiom_board/idiom_board.h"

#include <algorithm>

#include "app/scene_helpers.h"

namespace fox {

int getGateChengYuNum(int level) {
    if (level == 1) return 3;
    return level <= 5 ? 6 : 9;
}

// Level 7 gives 3 + 4 * 6 + 9 = 36; level 1 gives 0, as the loop does not run.
int idiomsBefore(int level) {
    int count = 0;
    for (int earlier = 1; earlier < level; ++earlier) count += getGateChengYuNum(earlier);
    return count;
}

IdiomBoard::IdiomBoard(std::vector<Idiom> idioms) : idioms_(std::move(idioms)) {
    for (const Idiom& idiom : idioms_) {
        for (const std::string& character : idiom) cells_.push_back({character});
    }
    shuffleByDraws(cells_);
}

void IdiomBoard::toggle(int cell) {
    // A freed slot leaves a gap that the next pick fills: free slot 1 of four, and the next cell
    // goes into slot 1. With all slots taken, a further cell changes nothing.
    if (const std::optional<int> slot = slotOf(cell)) {
        currentSelectPositionIdMap_[*slot].reset();
    } else if (const std::optional<int> free = getNullIndexFromcurrentSelectFontIdMap()) {
        currentSelectPositionIdMap_[*free] = cell;
    }
}

std::optional<int> IdiomBoard::slotOf(int cell) const {
    for (int slot = 0; slot < idiomLength; ++slot) {
        if (currentSelectPositionIdMap_[slot] == cell) return slot;
    }
    return std::nullopt;
}

std::vector<int> IdiomBoard::pickedCells() const {
    std::vector<int> picked;
    for (const std::optional<int>& slot : currentSelectPositionIdMap_) {
        if (slot) picked.push_back(*slot);
    }
    return picked;
}

std::optional<int> IdiomBoard::getNullIndexFromcurrentSelectFontIdMap() const {
    for (int slot = 0; slot < idiomLength; ++slot) {
        if (!currentSelectPositionIdMap_[slot]) return slot;
    }
    return std::nullopt;
}

bool IdiomBoard::isRoundRight() const {
    // Also guards the loop below, which dereferences every slot.
    if (!isCurrentSelectFontIdMapFull()) return false;
    Idiom spelt;
    for (int slot = 0; slot < idiomLength; ++slot) spelt[slot] = text(*currentSelectPositionIdMap_[slot]);
    return std::ranges::find(idioms_, spelt) != idioms_.end();
}

void IdiomBoard::clearPicks() {
    // The cells must be marked before the slots are dropped, since only the slots tell which cells
    // were picked.
    for (int cell : pickedCells()) cells_[cell].cleared = true;
    dropPicks();
}

std::optional<int> IdiomBoard::getFontPositionId(const std::string& character) const {
    for (int cell = 0; cell < fontCount(); ++cell) {
        if (!cells_[cell].cleared && text(cell) == character) return cell;
    }
    return std::nullopt;
}

std::optional<Idiom> IdiomBoard::availableIdiom() const {
    const auto isShown = [this](const std::string& character) {
        return getFontPositionId(character).has_value();
    };
    for (const Idiom& idiom : idioms_) {
        if (std::ranges::all_of(idiom, isShown)) return idiom;
    }
    return std::nullopt;
}

bool IdiomBoard::isGameWin() const {
    return std::ranges::all_of(cells_, &Cell::cleared);
}

}  // namespace fox
