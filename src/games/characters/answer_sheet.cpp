/*
 * Deals the tiles and records which tile fills which slot. A placed character is noted twice, as
 * the tile's `inUse` and as the slot's source, and the two are changed together when a character
 * is placed or given back. The tiles themselves never move, so a tile's index stays valid after
 * the deal.
 */
#include "games/characters/answer_sheet.h"

#include <algorithm>

#include "app/scene_helpers.h"

namespace fox {

// `slotSources_` takes its size from the member, which is initialised first; the parameter has
// been moved from by then.
AnswerSheet::AnswerSheet(Characters answer, const Characters& sources)
    : answer_(std::move(answer)), slotSources_(answer_.size()) {
    initFonts(sources);
}

void AnswerSheet::initFonts(const Characters& sources) {
    for (const std::string& character : answer_) tiles_.push_back({character});

    // Without this test the drawing would never end.
    const bool hasDistractor =
        std::ranges::any_of(sources, [this](const std::string& source) { return !isFontInAnswer(source); });
    while (hasDistractor && std::ssize(tiles_) < tileCount) {
        const std::string& drawn = sources[range_random(0, static_cast<int>(sources.size()) - 1)];
        // Characters of the answer are skipped, so each of them has exactly as many tiles as the
        // answer needs. Distractors may repeat. An answer of 4 leaves 20 tiles to draw.
        if (!isFontInAnswer(drawn)) tiles_.push_back({drawn});
    }
    // Adds empty tiles where no distractor could be drawn.
    tiles_.resize(tileCount);
    // Until here the answer's own characters stand first and in order.
    shuffleByDraws(tiles_);
}

bool AnswerSheet::isFontInAnswer(const std::string& character) const {
    return std::ranges::find(answer_, character) != answer_.end();
}

std::string AnswerSheet::slotText(int slot) const {
    return isSlotFilled(slot) ? tileText(*slotSources_[slot]) : std::string();
}

std::optional<int> AnswerSheet::getCanUseTargetLabelTag() const {
    for (int slot = 0; slot < slotCount(); ++slot) {
        if (!isSlotFilled(slot)) return slot;
    }
    return std::nullopt;
}

void AnswerSheet::changeSelectToTargetState(int tile, int slot) {
    tiles_[tile].inUse = true;
    slotSources_[slot] = tile;
}

bool AnswerSheet::addOneFontFormSelectToTarget(int tile) {
    const std::optional<int> slot = getCanUseTargetLabelTag();
    if (isTileInUse(tile) || !slot) return false;
    changeSelectToTargetState(tile, *slot);
    return true;
}

bool AnswerSheet::fontBackToSelectFromTarget(int slot) {
    if (!isSlotFilled(slot)) return false;
    tiles_[*slotSources_[slot]].inUse = false;
    slotSources_[slot].reset();
    return true;
}

void AnswerSheet::giveAllBack() {
    for (int slot = 0; slot < slotCount(); ++slot) fontBackToSelectFromTarget(slot);
}

// Goes by the order of the shuffled tiles, not of the slots. For the answer A B C and tiles C, X,
// A, slots 2 and 0 are filled and slot 1 stays empty. The `break` keeps one tile from taking two
// slots, and filled slots are skipped so that a repeated character goes to its next place.
void AnswerSheet::showHelp1() {
    giveAllBack();
    int toPlace = 2;
    for (int tile = 0; tile < tileCount && toPlace > 0; ++tile) {
        for (int slot = 0; slot < slotCount(); ++slot) {
            if (answer_[slot] != tileText(tile) || isSlotFilled(slot)) continue;
            changeSelectToTargetState(tile, slot);
            --toPlace;
            break;
        }
    }
}

void AnswerSheet::showHelp2() {
    giveAllBack();
    for (int tile = 0; tile < tileCount; ++tile) {
        for (int slot = 0; slot < slotCount(); ++slot) {
            if (answer_[slot] == tileText(tile)) changeSelectToTargetState(tile, slot);
        }
    }
}

// Compares text and not tiles, so equal characters are interchangeable. An empty slot yields an
// empty string.
bool AnswerSheet::isAnswerRight() const {
    for (int slot = 0; slot < slotCount(); ++slot) {
        if (slotText(slot) != answer_[slot]) return false;
    }
    return true;
}

}  // namespace fox
