#pragma once

#include <string>

#include "bake/abc.h"

namespace bake {

/// A melody with chord symbols, from which the two tracks of a song-quiz level are arranged.
struct LeadSheet {
    Origin origin;
    std::string title;
    std::string author;
    std::string style;
    std::string tempo;
    std::string key;
    int instrument = 0;
    /// The lines of notes, without their chord symbols.
    std::string melody;
    Outline outline;
    double secondsPerWhole = 0;

    /// Stops the bake at a missing field, a bad bar or a repeat sign.
    static LeadSheet read(const Score& score);

    double seconds() const { return outline.length * secondsPerWhole; }
};

/// The melody once, over soft chords.
Score arrangeQuestion(const LeadSheet& sheet);

/// The melody, twice if it is short enough, with its style's accompaniment, a bass and a second instrument.
Score arrangeAnswer(const LeadSheet& sheet);

}  // namespace bake
