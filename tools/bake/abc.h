#pragma once

#include <string>
#include <vector>

#include "bake/origin.h"

namespace bake {

/// One tune in ABC notation, and where it comes from.
struct Score {
    std::string abc;
    Origin origin;
    /// True if the text is the file's own, so that a fault can be traced to its line; false if it was made
    /// from the source at `origin`.
    bool isWholeFile = false;

    static Score load(const fs::path& file);
    [[noreturn]] void failAt(int line, std::string_view message) const;
};

/// Stops the bake at the first bar with the wrong number of beats. A voice may open with a pickup, and a bar
/// at a repeat sign, a double bar or the end may be short by the pickup that follows it or that it returns
/// to. Under `M:none`, bars are free.
void checkBars(const Score& score);

struct ChordSymbol {
    std::string name;
    double time = 0;
    int line = 0;
};

/// What an accompanist needs to know of a melody. Times are in whole notes from its start.
struct Outline {
    int beats = 0;
    int beatsInWhole = 0;
    /// What `L:` gave or implied.
    double unitLength = 0;
    /// The length of an incomplete first bar, or 0.
    double pickup = 0;
    double length = 0;
    std::vector<ChordSymbol> chords;
};

/// Checks the bars of a score that has one voice and keeps one meter, and outlines it as written: repeats are
/// not played out.
Outline outlineOf(const Score& score);

}  // namespace bake
