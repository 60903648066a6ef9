#include "games/characters/idiom_board/idiom_board.h"

#include <algorithm>

#include "app/scene_helpers.h"

namespace fox {

int getGateChengYuNum(int level) {
    if (level == 1) return 3;
    return level <= 5 ? 6 : 9;
}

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
    if (const std::optional<int> slot = slotOf(cell)) {
        slots_[*slot].reset();
    } else if (!isFull()) {
        *std::ranges::find(slots_, std::optional<int>()) = cell;
    }
}

std::optional<int> IdiomBoard::slotOf(int cell) const {
    for (int slot = 0; slot < idiomLength; ++slot) {
        if (slots_[slot] == cell) return slot;
    }
    return std::nullopt;
}

std::vector<int> IdiomBoard::pickedCells() const {
    std::vector<int> picked;
    for (const std::optional<int>& slot : slots_) {
        if (slot) picked.push_back(*slot);
    }
    return picked;
}

bool IdiomBoard::isFull() const {
    return std::ranges::all_of(slots_, &std::optional<int>::has_value);
}

bool IdiomBoard::isRoundRight() const {
    if (!isFull()) return false;
    Idiom spelt;
    for (int slot = 0; slot < idiomLength; ++slot) spelt[slot] = text(*slots_[slot]);
    return std::ranges::find(idioms_, spelt) != idioms_.end();
}

void IdiomBoard::clearPicks() {
    for (int cell : pickedCells()) cells_[cell].cleared = true;
    dropPicks();
}

bool IdiomBoard::shows(const std::string& character) const {
    return std::ranges::any_of(cells_, [&](const Cell& cell) { return !cell.cleared && cell.text == character; });
}

std::optional<Idiom> IdiomBoard::availableIdiom() const {
    for (const Idiom& idiom : idioms_) {
        if (std::ranges::all_of(idiom, [this](const std::string& character) { return shows(character); }))
            return idiom;
    }
    return std::nullopt;
}

bool IdiomBoard::isGameWin() const {
    return std::ranges::all_of(cells_, &Cell::cleared);
}

}  // namespace fox
