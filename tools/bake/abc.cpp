/*
 * Measures the bars of an ABC score and refuses those whose length does not match their meter.
 * `BarReader` goes through the text once, line by line, and collects bars and chord symbols for
 * each voice, with all lengths in whole notes. `checkVoice` then judges the finished bars, because
 * whether a short bar is allowed can depend on a later one. `checkBars` stops there, while
 * `outlineOf` also demands a single voice in one meter and sums it up. Errors go through
 * `Score::failAt`, which the code relies on not to return.
 */
#include "bake/abc.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "bake/system.h"
#include "bake/text.h"

namespace bake {
namespace {

// Lengths are in whole notes.

bool isSameLength(double a, double b) {
    // Tuplets add up inexactly: three eighths at 2/3 are three times 1/12, which need not equal
    // 1/4 to the last bit.
    return std::abs(a - b) < 1e-6;
}

struct Meter {
    /// 0 for free time.
    int beats = 4;
    int beatsInWhole = 4;

    double barLength() const { return static_cast<double>(beats) / beatsInWhole; }
    // True for 6, 9 or 12 beats, but not for 3.
    bool isCompound() const { return beats > 3 && beats % 3 == 0; }
};

struct Bar {
    double length = 0;
    Meter meter;
    // The line of the bar's last note, for error messages.
    int line = 0;
    /// Closed by a repeat sign, a double bar or a numbered ending.
    bool endsSection = false;
};

struct Voice {
    Meter meter;
    /// What `L:` gave, if anything.
    std::optional<double> unit;
    std::vector<Bar> bars;
    std::vector<ChordSymbol> chords;
    // The total length of the bars closed so far. Together with `openBar` it gives the current
    // position in the voice.
    double closedBars = 0;
    double openBar = 0;
    int openBarLine = 0;
    // Its final length, with broken rhythm and tuplet applied, so that a following `>` or `<` can
    // still correct `openBar`.
    double lastNote = 0;
    /// What a broken rhythm (`A>B`) does to the next note.
    double nextNoteScale = 1;
    double tupletScale = 1;
    int tupletNotesLeft = 0;

    // Without `L:` the meter decides: 2/4 is 0.5 and gives sixteenths, 3/4 is 0.75 and gives
    // eighths.
    double unitLength() const { return unit.value_or(meter.barLength() < 0.75 ? 1.0 / 16 : 1.0 / 8); }
};

/// Measures the bars of every voice. What takes no time is skipped, and left for abc2midi to judge.
class BarReader {
public:
    explicit BarReader(const Score& score) : score_(score) {}

    // Uses the reader up, as the voices are moved out of it.
    std::map<std::string, Voice> read() && {
        for (const std::string& line : split(score_.abc, '\n')) {
            ++line_;
            // A `%` starts a comment. Without one, `find` returns `npos` and the whole line stays.
            rest_ = std::string_view(line).substr(0, line.find('%'));
            if (isAtField()) {
                readField(rest_);
            } else if (isInBody_) {
                while (!rest_.empty()) readSymbol();
            }
        }
        // Closes the bar of a voice that ends without a bar line, and makes the end of the voice
        // the end of a section.
        for (auto& [name, each] : voices_) closeBar(each, true);
        return std::move(voices_);
    }

private:
    // A voice comes into being at its first use, as a copy of the header's settings. From then on
    // `M:` and `L:` in the body change that voice alone.
    Voice& voice() { return voices_.try_emplace(voiceName_, header_).first->second; }

    bool isAt(std::string_view anyOf) const {
        return !rest_.empty() && anyOf.find(rest_[0]) != std::string_view::npos;
    }
    bool isAtField() const {
        // A letter and a colon make a field, except in `c:|`, where a note is followed by a repeat
        // sign.
        return rest_.size() > 1 && std::isalpha(static_cast<unsigned char>(rest_[0])) != 0 &&
               rest_[1] == ':' && !rest_.substr(1).starts_with(":|");
    }

    bool take(char symbol) {
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    std::string_view takeWhile(std::string_view anyOf) {
        const std::string_view taken = rest_.substr(0, rest_.find_first_not_of(anyOf));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view takeUntil(char closer) {
        const std::size_t end = rest_.find(closer);
        if (end == std::string_view::npos)
            score_.failAt(line_, fmt::format("a closing {} is missing", closer));
        const std::string_view taken = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return taken;
    }

    int takeNumber(int fallback) { return parseInteger(takeWhile("0123456789")).value_or(fallback); }

    /// The multiplier after a note: `3`, `3/2`, `/`, `//` or nothing.
    double takeMultiplier() {
        // `3/2` gives 1.5, `/` gives 0.5 and `//` gives 0.25, since a slash without a number
        // divides by 2.
        double multiplier = takeNumber(1);
        while (take('/')) multiplier /= takeNumber(2);
        return multiplier;
    }

    Meter readFraction(const std::string& text) const {
        const std::vector<std::string> halves = split(text, '/');
        const int above = parseInteger(halves.front()).value_or(0);
        const int below = halves.size() == 2 ? parseInteger(halves.back()).value_or(0) : 0;
        if (above < 1 || below < 1) score_.failAt(line_, fmt::format("\"{}\" is not a fraction", text));
        return {above, below};
    }

    Meter readMeter(const std::string& text) const {
        // No beats means a bar length of 0, and `checkVoice` passes over such bars.
        if (text == "none") return {0, 4};
        if (text == "C") return {4, 4};
        if (text == "C|") return {2, 2};
        return readFraction(text);
    }

    void readField(std::string_view field) {
        std::string value;
        // Takes the first word only, so `V:1 clef=bass` names the voice `1`.
        std::istringstream(std::string(field.substr(2))) >> value;
        switch (field[0]) {
            // The key is the last field of the header; notes are read from here on.
            case 'K': isInBody_ = true; break;
            case 'V': voiceName_ = value; break;
            case 'M': (isInBody_ ? voice() : header_).meter = readMeter(value); break;
            case 'L': (isInBody_ ? voice() : header_).unit = readFraction(value).barLength(); break;
        }
    }

    // Consumes at least one character whatever it meets, which is what ends the loop in `read`.
    // Symbols without a case here, such as accidentals, are dropped.
    void readSymbol() {
        if (isAt(noteLetters)) return addNote(takeNote());
        if (isAt("|:")) return readBarLine();
        const char symbol = rest_[0];
        rest_.remove_prefix(1);
        switch (symbol) {
            case '"': addChordSymbol(takeUntil(symbol)); break;
            case '!': takeUntil(symbol); break;
            case '{': takeUntil('}'); break;
            case '[': readBracket(); break;
            case '(': readTuplet(); break;
            case '>':
            case '<': readBrokenRhythm(symbol); break;
            case 'Z':
                takeNumber(1);  // However many bars it lasts, they are whole.
                // `addNote` expects units and multiplies by the unit length, so the bar is divided
                // by it first.
                addNote(voice().meter.barLength() / voice().unitLength());
                break;
            case '&': score_.failAt(line_, "write an overlay as a voice of its own");
        }
    }

    double takeNote() {
        rest_.remove_prefix(1);
        takeWhile(",'");
        return takeMultiplier();
    }

    void readBracket() {
        // A bracket opens a field such as `[V:2]`, a bar line or ending such as `[1`, or a chord.
        // The field is tried first because it, too, can begin with a note letter.
        if (isAtField()) return readField(takeUntil(']'));
        if (isAt("|123456789")) return readBarLine(true);
        // A chord lasts as long as its first note.
        takeWhile("^_=.( ");
        if (!isAt(noteLetters)) score_.failAt(line_, "a chord must start with a note");
        const double firstNote = takeNote();
        takeUntil(']');
        // Inner and outer multipliers combine: `[C2E2]3` lasts 2 * 3 = 6 units.
        addNote(firstNote * takeMultiplier());
    }

    void readBarLine(bool afterBracket = false) {
        const std::string_view strokes = takeWhile("|:]");
        const bool startsEnding = !takeWhile("0123456789").empty();
        // A plain `|` within a section is the one case that does not end it; `||`, `:|` and `|1`
        // do.
        closeBar(voice(), afterBracket || strokes != "|" || startsEnding);
    }

    /// `(p:q:r` puts p notes into the time of q, for the next r notes. Without a number it opens a slur.
    void readTuplet() {
        const int notes = takeNumber(0);
        if (notes == 0) return;
        const bool isDuple = notes == 2 || notes == 4 || notes == 8;
        // Two, four or eight notes take the time of three; three or six take that of two. Other
        // counts depend on the meter: `(5` takes the time of three in 6/8 and of two in 4/4.
        const int usualTime = isDuple || (notes != 3 && notes != 6 && voice().meter.isCompound()) ? 3 : 2;
        const int time = take(':') ? takeNumber(usualTime) : usualTime;
        voice().tupletScale = static_cast<double>(time) / notes;
        // Parts may be left empty: `(3::2` keeps the usual time of two, but applies to two notes.
        voice().tupletNotesLeft = take(':') ? takeNumber(notes) : notes;
    }

    void readBrokenRhythm(char sign) {
        double shorter = 0.5;
        while (take(sign)) shorter /= 2;
        const double before = sign == '>' ? 2 - shorter : shorter;
        // The note before is already in the bar, so only the difference is added. For `A>B` it
        // grows to 1.5 and the next shrinks to 0.5; for `A>>B` it is 1.75 and 0.25. The sum stays
        // 2.
        voice().openBar += voice().lastNote * (before - 1);
        voice().nextNoteScale = 2 - before;
    }

    void addChordSymbol(std::string_view name) {
        // The position is where the next note will start: after one full 4/4 bar and a quarter
        // note it is 1.25.
        voice().chords.push_back({std::string(name), voice().closedBars + voice().openBar, line_});
    }

    void addNote(double units) {
        Voice& current = voice();
        current.lastNote = units * current.unitLength() * current.nextNoteScale;
        current.nextNoteScale = 1;
        if (current.tupletNotesLeft > 0) {
            --current.tupletNotesLeft;
            current.lastNote *= current.tupletScale;
        }
        current.openBar += current.lastNote;
        current.openBarLine = line_;
    }

    static void closeBar(Voice& of, bool endsSection) {
        // Bar lines with no notes between them add no bar, but may still mark the previous one as
        // the end of a section.
        if (of.openBar != 0) of.bars.push_back({of.openBar, of.meter, of.openBarLine});
        if (endsSection && !of.bars.empty()) of.bars.back().endsSection = true;
        of.closedBars += of.openBar;
        of.openBar = 0;
    }

    static constexpr std::string_view noteLetters = "ABCDEFGabcdefgzx";

    const Score& score_;
    int line_ = 0;
    /// What is left of the line.
    std::string_view rest_;
    bool isInBody_ = false;
    /// The settings with which every voice starts.
    Voice header_;
    std::string voiceName_ = "1";
    std::map<std::string, Voice> voices_;
};

void checkVoice(const Score& score, const std::vector<Bar>& bars) {
    std::size_t sectionStart = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        // Negative for a bar that is too long, which therefore cannot be completed by another.
        const double missing = bar.meter.barLength() - bar.length;
        const auto isCompletedBy = [&](std::size_t other) {
            return other < bars.size() && other != i && isSameLength(bars[other].length, missing);
        };
        // The first bar of the voice may be short by any amount. A later section may begin with a
        // short bar only if that completes the bar before it.
        const bool isPickup = i == sectionStart && (i == 0 ? missing > 0 : isCompletedBy(i - 1));
        // In 4/4 after a pickup of 1/4, a section may end with a bar of 3/4. What follows can be
        // the start of the piece, a repeat of this section or the next bar, so any of the three
        // may supply the rest.
        const bool leadsToPickup =
            bar.endsSection && (isCompletedBy(0) || isCompletedBy(sectionStart) || isCompletedBy(i + 1));
        if (bar.meter.beats != 0 && !isSameLength(missing, 0) && !isPickup && !leadsToPickup) {
            // Converted to beats for the reader: 0.75 of a whole note in 4/4 is reported as 3
            // beats instead of 4.
            score.failAt(bar.line, fmt::format("bar {} has {:g} beats instead of {}", i + 1,
                                               bar.length * bar.meter.beatsInWhole, bar.meter.beats));
        }
        if (bar.endsSection) sectionStart = i + 1;
    }
}

}  // namespace

Score Score::load(const fs::path& file) {
    return {readFile(file), {file}, true};
}

void Score::failAt(int line, std::string_view message) const {
    (isWholeFile ? Origin{origin.file, line} : origin).fail(message);
}

void checkBars(const Score& score) {
    // The map is returned by value and outlives the temporary reader for the length of the loop.
    for (const auto& [name, voice] : BarReader(score).read()) checkVoice(score, voice.bars);
}

Outline outlineOf(const Score& score) {
    const std::map<std::string, Voice> voices = BarReader(score).read();
    if (voices.size() != 1 || voices.begin()->second.bars.empty())
        score.failAt(1, "expected one voice of notes");
    const Voice& voice = voices.begin()->second;
    checkVoice(score, voice.bars);
    // The meter in force at the end of the voice; the loop below makes sure that every bar's
    // length agrees with it.
    const Meter& meter = voice.meter;
    for (const Bar& bar : voice.bars) {
        if (meter.beats == 0 || !isSameLength(bar.meter.barLength(), meter.barLength())) {
            score.failAt(bar.line, "expected one meter throughout");
        }
    }
    // `checkVoice` has let this bar differ from the meter only by being too short, so any
    // difference makes it a pickup.
    const double firstBar = voice.bars.front().length;
    return {.beats = meter.beats,
            .beatsInWhole = meter.beatsInWhole,
            .unitLength = voice.unitLength(),
            .pickup = isSameLength(firstBar, meter.barLength()) ? 0 : firstBar,
            .length = voice.closedBars,
            .chords = voice.chords};
}

}  // namespace bake
