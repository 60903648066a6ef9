#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace fox {

inline constexpr int idiomLength = 4;
using Idiom = std::array<std::string, idiomLength>;

/// The number of idioms in a level.
int getGateChengYuNum(int level);
/// The number of idioms in all the levels before this one.
int idiomsBefore(int level);

/// The shuffled characters of some idioms, from which the player picks four at a time. Cells and slots count
/// from 0.
class IdiomBoard {
public:
    explicit IdiomBoard(std::vector<Idiom> idioms);

    int fontCount() const { return static_cast<int>(cells_.size()); }
    const std::string& text(int cell) const { return cells_[cell].text; }

    /// Picks the cell into the lowest free slot, or frees the slot that holds it.
    void toggle(int cell);
    std::optional<int> slotOf(int cell) const;
    /// In the order of the slots.
    std::vector<int> pickedCells() const;
    bool isCurrentSelectFontIdMapFull() const { return !getNullIndexFromcurrentSelectFontIdMap(); }
    /// Whether the picks spell an idiom, whichever cells they are.
    bool isRoundRight() const;
    /// Frees the slots and leaves their cells on the board.
    void dropPicks() { currentSelectPositionIdMap_ = {}; }
    /// Frees the slots and takes their cells off the board.
    void clearPicks();

    /// The first idiom whose characters are still on the board.
    std::optional<Idiom> availableIdiom() const;
    bool isGameWin() const;

private:
    struct Cell {
        std::string text;
        bool cleared = false;
    };

    /// The first cell still on the board that shows `character`.
    std::optional<int> getFontPositionId(const std::string& character) const;
    /// The lowest free slot.
    std::optional<int> getNullIndexFromcurrentSelectFontIdMap() const;

    std::vector<Idiom> idioms_;
    std::vector<Cell> cells_;
    /// For each slot, the cell that is picked into it.
    std::array<std::optional<int>, idiomLength> currentSelectPositionIdMap_;
};

}  // namespace fox
