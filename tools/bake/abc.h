#pragma once

#include <string>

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

}  // namespace bake
