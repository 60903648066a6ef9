#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fox {

/// UTF-8, one character to a string.
using Characters = std::vector<std::string>;

/// A row of slots for a hidden answer, and the tiles from which the player fills them. Both count from 0.
class AnswerSheet {
public:
    static constexpr int tileCount = 24;

    /// Deals the answer's characters among distractors, which are drawn from `sources`. Where no source
    /// differs from the answer, the other tiles are empty.
    AnswerSheet(Characters answer, const Characters& sources);

    int slotCount() const { return static_cast<int>(answer_.size()); }
    const std::string& tileText(int tile) const { return tiles_[tile].text; }
    /// Whether the tile's character has left it.
    bool isTileInUse(int tile) const { return tiles_[tile].inUse; }
    bool isSlotFilled(int slot) const { return slotSources_[slot].has_value(); }
    std::string slotText(int slot) const;

    /// Moves the tile's character into the lowest empty slot. False if it is in use or no slot is empty.
    bool addOneFontFormSelectToTarget(int tile);
    /// Gives the slot's character back to its tile. False if the slot is empty.
    bool fontBackToSelectFromTarget(int slot);
    /// Starts afresh with the first two tiles that belong to the answer, each in its own slot.
    void showHelp1();
    /// Starts afresh with the whole answer.
    void showHelp2();

    bool isAnswerFinish() const { return !getCanUseTargetLabelTag(); }
    bool isAnswerRight() const;

private:
    struct Tile {
        std::string text;
        bool inUse = false;
    };

    void initFonts(const Characters& sources);
    bool isFontInAnswer(const std::string& character) const;
    /// The lowest empty slot.
    std::optional<int> getCanUseTargetLabelTag() const;
    void changeSelectToTargetState(int tile, int slot);
    void giveAllBack();

    Characters answer_;
    std::vector<Tile> tiles_;
    /// For each slot, the tile whose character it shows.
    std::vector<std::optional<int>> slotSources_;
};

}  // namespace fox
