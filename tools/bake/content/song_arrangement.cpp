/*
 * Reads a tune in ABC notation into a LeadSheet and writes two scores from it, a question and a
 * fuller answer. LeadSheet::read checks the fields and strips the chord symbols from the notes.
 * The arrange functions hand the sheet to an Arranger, which puts the chords on a time line of
 * ticks and appends one voice after another to a single string: melodies repeat the tune's text,
 * accompaniments are spelled from a pattern and the chord in force. The arranger refers to the
 * sheet, which must outlive it, and finish() comes last because it moves the text out.
 */
#include "bake/content/song_arrangement.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include "bake/text.h"

namespace bake {
namespace {

constexpr double longestAnswerSeconds = 42;
/// An accompaniment that moved faster would blur.
constexpr double shortestStepSeconds = 0.2;

/// Accompaniments are written in thirty-second notes.
constexpr int ticksInWhole = 32;

// Rounds, so that a sum of fractions that falls a hair short still lands on its tick: 0.2499999 of
// a whole note is 8 ticks, not 7.
int ticksIn(double wholeNotes) {
    return static_cast<int>(std::lround(wholeNotes * ticksInWhole));
}

/// General MIDI programs.
enum Instrument {
    piano = 0,
    harpsichord = 6,
    celesta = 8,
    musicBox = 10,
    marimba = 12,
    dulcimer = 15,
    pluckedBass = 32,
    harp = 46,
    strings = 48,
    brass = 61,
    clarinet = 71,
    flute = 73,
    zither = 107,
};

// MIDI volumes.
constexpr int melodyVolume = 127;
constexpr int partnerVolume = 78;
constexpr int supportVolume = 62;
constexpr int bassVolume = 76;

/// Some instruments are quiet in the sound font, so what goes
/// with them is turned down.
int volumeBehind(int leadInstrument, int volume) {
    constexpr std::array quietLeads{piano, harpsichord, celesta, musicBox, marimba, dulcimer, strings, brass};
    return std::ranges::count(quietLeads, leadInstrument) > 0 ? volume * 3 / 4 : volume;
}

/// A line of accompaniment. Its patterns have a sign for each step, and start again with every bar and chord:
/// `c` is the chord, `1`, `5`, `8` and `t` are its root, fifth, octave and tenth, and `.` is a rest. A
/// pattern of one sign is held instead of repeated.
struct Line {
    Instrument instrument;
    int volume;
    /// The MIDI note at or above which the root lies.
    int lowestRoot;
    std::string_view inTwos;
    std::string_view inThrees;
};

// Has a second job: addSteps knows a bass line by this value of lowestRoot and ends it on a lone
// root instead of a chord.
constexpr int bassRegister = 36;
constexpr int tenorRegister = 45;
constexpr int chordRegister = 52;

constexpr Line softChords{piano, supportVolume, tenorRegister, "c", "c"};
constexpr Line heldBass{pluckedBass, bassVolume, bassRegister, "1", "1"};
// In half-beat steps the four signs cover two beats, so a 4/4 bar gets root, fifth, root, fifth on
// its beats. The six signs fill a 6/8 bar, but a 3/4 bar ends after three and has just the root.
constexpr Line steppingBass{pluckedBass, bassVolume, bassRegister, "1.5.", "1..5.."};

struct Style {
    Line figure;
    Line bass;
    /// Doubles the melody.
    Instrument partner;
};

const std::map<std::string, Style> styles = {
    {"march", {{piano, 76, tenorRegister, ".c", ".cc"}, steppingBass, clarinet}},
    {"dance", {{piano, 76, tenorRegister, ".c", ".cc"}, steppingBass, flute}},
    {"flowing", {{harp, 80, tenorRegister, "158t", "158t85"}, heldBass, strings}},
    {"plucked", {{zither, 72, tenorRegister, "1585", "158585"}, heldBass, flute}},
    {"hymn", {{strings, 62, tenorRegister, "c", "c"}, heldBass, piano}},
};

struct Chord {
    /// Semitones above C.
    int root = 0;
    /// Semitones above the root, in rising order.
    std::vector<int> tones;
};

Chord readChord(const ChordSymbol& symbol, const fs::path& file) {
    static const std::map<std::string_view, std::vector<int>> kinds = {
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"5", {0, 7}}};
    constexpr std::string_view scale = "C D EF G A B";

    const std::string_view name = symbol.name;
    if (name.find_first_of("ABCDEFG") == 0) {
        const int accidental = name.substr(1).starts_with('#') ? 1 : name.substr(1).starts_with('b') ? -1 : 0;
        // For `F#m7` the accidental is 1, the kind is what follows two characters, `m7`, and the
        // root is 5 + 1 = 6. Cb gives -1 and B# gives 12, which noteFrom folds into range.
        const auto kind = kinds.find(name.substr(accidental == 0 ? 1 : 2));
        if (kind != kinds.end()) return {static_cast<int>(scale.find(name[0])) + accidental, kind->second};
    }
    Origin{file, symbol.line}.fail(fmt::format("unknown chord \"{}\"", name));
}

/// The lowest MIDI note from `lowest` up that lies `semitones` above some C.
int noteFrom(int lowest, int semitones) {
    // A C++ remainder takes the sign of its dividend, so 12 is added before the second one. From
    // 45 up, C is 45 + (-9 + 12) % 12 = 48.
    return lowest + ((semitones - lowest) % 12 + 12) % 12;
}

/// Always with an accidental, so that neither the key nor an earlier note alters it.
std::string spell(int note) {
    constexpr std::array names{"=C", "^C", "=D", "^D", "=E", "=F", "^F", "=G", "^G", "=A", "^A", "=B"};
    // ABC writes middle C, MIDI 60, without an octave mark: 60 / 12 - 5 = 0. Note 45 gives -2 and
    // is spelled `=A,,`.
    const int octave = note / 12 - 5;
    return names[note % 12] + std::string(std::abs(octave), octave < 0 ? ',' : '\'');
}

std::string spellStep(char sign, const Chord& chord, int lowestRoot) {
    const int root = noteFrom(lowestRoot, chord.root);
    switch (sign) {
        case '1': return spell(root);
        case '5': return spell(root + 7);
        case '8': return spell(root + 12);
        case 't': return spell(root + 12 + chord.tones[1]);
        case 'c': {
            std::string notes;
            // Each tone is moved on its own into the octave from 52 up, whatever the line's
            // register: G7 comes out as 55, 59, 62 and 53.
            for (int tone : chord.tones) notes += spell(noteFrom(chordRegister, chord.root + tone));
            return '[' + notes + ']';
        }
        default: return "z";
    }
}

/// Writes the voices of a score that plays a lead sheet a number of times.
class Arranger {
public:
    // period_ is worked out from length_ and bar_, so it must stay declared after them. In 4/4 a
    // length of 100 ticks gives (100 + 31) / 32 * 32 = 128.
    Arranger(const LeadSheet& sheet, int passes)
        : sheet_(sheet),
          passes_(passes),
          bar_(ticksInWhole * sheet.outline.beats / sheet.outline.beatsInWhole),
          pickup_(ticksIn(sheet.outline.pickup)),
          length_(ticksIn(sheet.outline.length)),
          period_((length_ + bar_ - 1) / bar_ * bar_),
          abc_(fmt::format("X:1\nM:{}/{}\nQ:{}\nK:{}\n", sheet.outline.beats, sheet.outline.beatsInWhole,
                           sheet.tempo, sheet.key)) {
        for (int pass = 0; pass < passes; ++pass) {
            for (const ChordSymbol& symbol : sheet.outline.chords) {
                // Shifting each pass by period_ lets addLine walk the whole piece as one time
                // line. If two symbols round to the same tick, the later in the list wins.
                chords_[pass * period_ + ticksIn(symbol.time)] = readChord(symbol, sheet.origin.file);
            }
        }
    }

    double seconds() const { return secondsIn(end()); }

    /// The melody, silent before the pass `firstPass`.
    void addMelody(int instrument, int volume, int firstPass = 0) {
        startVoice(instrument);
        for (int pass = 0; pass < passes_; ++pass) {
            // Fills up the last bar with a rest in ticks, so that the next pass starts where its
            // chords were put.
            if (pass > 0 && period_ > length_)
                abc_ += fmt::format("L:1/{}\nz{}\n", ticksInWhole, period_ - length_);
            // A silent pass is still written, at volume 0, to keep this voice in time with the
            // others. A unit length of 0.125 becomes L:1/8.
            abc_ += fmt::format("L:1/{}\n%%MIDI control 7 {}\n{}", std::lround(1 / sheet_.outline.unitLength),
                                pass < firstPass ? 0 : volume, sheet_.melody);
        }
    }

    void addLine(const Line& line) {
        startVoice(line.instrument);
        abc_ += fmt::format("L:1/{}\n%%MIDI control 7 {}\n", ticksInWhole,
                            volumeBehind(sheet_.instrument, line.volume));
        for (int time = 0; time < end();) {
            // With bars of 32 ticks and a pickup of 8, time 0 gives 0 + 32 - 24 = 8, and time 8
            // gives 8 + 32 - 0 = 40.
            const int barEnd = std::min(end(), time + bar_ - (time + bar_ - pickup_) % bar_);
            // The chord in force is the one before `next`. Before the first chord the voice rests;
            // in a second pass, the last chord of the first carries on until a new one starts.
            const auto next = chords_.upper_bound(time);
            const int until = next == chords_.end() ? barEnd : std::min(barEnd, next->first);
            if (next == chords_.begin()) {
                abc_ += fmt::format("z{} ", until - time);
            } else {
                addSteps(line, std::prev(next)->second, until - time, until == end());
            }
            if (until == barEnd) abc_ += until == end() ? "|]\n" : "|\n";
            time = until;
        }
    }

    Score finish() && { return {std::move(abc_), sheet_.origin}; }

private:
    int end() const { return (passes_ - 1) * period_ + length_; }
    double secondsIn(int ticks) const { return sheet_.secondsPerWhole * ticks / ticksInWhole; }

    void startVoice(int instrument) {
        abc_ += fmt::format("V:{}\n%%MIDI program {}\n", ++voices_, instrument);
    }

    /// Half a beat, or a whole one in a waltz or where half would be too quick.
    int stepOf(std::string_view pattern) const {
        const int beat = ticksInWhole / sheet_.outline.beatsInWhole;
        const bool isWaltz = isInThrees() && pattern.find('.') != std::string_view::npos;
        // In 4/4 at Q:1/4=120 half a beat, 4 ticks, lasts 0.25 s and is used. At 160 it would last
        // 0.1875 s, so the step becomes the whole beat of 8 ticks.
        const bool isSplit = sheet_.outline.beatsInWhole < 8 && secondsIn(beat / 2) >= shortestStepSeconds;
        return isSplit && !isWaltz ? beat / 2 : beat;
    }

    bool isInThrees() const { return sheet_.outline.beats % 3 == 0; }

    void addSteps(const Line& line, const Chord& chord, int ticks, bool isLast) {
        std::string_view pattern = isInThrees() ? line.inThrees : line.inTwos;
        // The piece comes to rest on its last chord.
        if (isLast) pattern = line.lowestRoot == bassRegister ? "1" : "c";
        const int step = pattern.size() == 1 ? ticks : stepOf(pattern);
        for (int i = 0; i * step < ticks; ++i) {
            abc_ += fmt::format("{}{} ", spellStep(pattern[i % pattern.size()], chord, line.lowestRoot),
                                std::min(step, ticks - i * step));
        }
    }

    const LeadSheet& sheet_;
    int passes_;
    // In ticks. A pass starts a whole number of bars, the period, after the one before.
    int bar_;
    int pickup_;
    int length_;
    int period_;
    std::map<int, Chord> chords_;
    int voices_ = 0;
    std::string abc_;
};

std::string withoutChordSymbols(std::string_view line) {
    const std::vector<std::string> pieces = split(line, '"');
    std::string notes;
    // Pieces with odd numbers lay between quotes. This needs split to count the empty text before
    // a leading quote as piece 0; otherwise the chords would be kept and the notes dropped.
    for (std::size_t i = 0; i < pieces.size(); i += 2) notes += pieces[i];
    return notes;
}

}  // namespace

LeadSheet LeadSheet::read(const Score& score) {
    constexpr std::string_view programField = "%%MIDI program ";
    LeadSheet sheet;
    sheet.origin = score.origin;
    sheet.outline = outlineOf(score);

    std::map<std::string, std::string> fields;
    int lineNumber = 0;
    for (const std::string& line : split(score.abc, '\n')) {
        ++lineNumber;
        if (line.starts_with(programField)) {
            // Handled before the comment check, as it starts with '%' too. It may also come after
            // K:, and the last one counts.
            fields[std::string(programField)] = line.substr(programField.size());
        } else if (line.empty() || line.starts_with('%')) {
            continue;
        } else if (!fields.contains("K:")) {
            // Storing K: ends the header: the lines after it are taken for notes. A field given
            // twice keeps its last value.
            fields[line.substr(0, 2)] = line.size() > 2 ? line.substr(2) : "";
        } else if (line.substr(0, line.find('%')).find(':') != std::string_view::npos) {
            score.failAt(lineNumber, "a tune has no repeat signs, and no fields after K:");
        } else {
            sheet.melody += withoutChordSymbols(line) + '\n';
        }
    }
    const auto field = [&](std::string_view name) {
        // The lookup adds an empty entry for an absent name, so absent and empty fields fail
        // alike.
        const std::string& value = fields[std::string(name)];
        if (value.empty()) score.failAt(1, fmt::format("the line \"{}\" is missing", name));
        return value;
    };

    sheet.title = field("T:");
    sheet.author = field("C:");
    sheet.key = field("K:");
    sheet.style = field("R:");
    if (!styles.contains(sheet.style)) score.failAt(1, fmt::format("unknown style \"{}\"", sheet.style));
    sheet.instrument = parseInteger(field(programField)).value_or(-1);
    if (sheet.instrument < 0 || sheet.instrument > 127) score.failAt(1, "the program must be from 0 to 127");

    sheet.tempo = field("Q:");
    int above = 0;
    int below = 0;
    int perMinute = 0;
    // Numbers that do not match stay 0 and fail the check below. Three digits at most keep above *
    // perMinute inside an int. For 1/4=120, a whole note lasts 60 * 4 / 120 = 2 s.
    std::sscanf(sheet.tempo.c_str(), "%3d/%3d=%3d", &above, &below, &perMinute);
    if (std::min({above, below, perMinute}) < 1) score.failAt(1, "write the tempo as Q:1/4=120");
    sheet.secondsPerWhole = 60.0 * below / (above * perMinute);

    if (sheet.outline.chords.empty()) score.failAt(1, "the tune has no chord symbols");
    return sheet;
}

Score arrangeQuestion(const LeadSheet& sheet) {
    Arranger arranger(sheet, 1);
    arranger.addMelody(sheet.instrument, melodyVolume);
    arranger.addLine(softChords);
    return std::move(arranger).finish();
}

Score arrangeAnswer(const LeadSheet& sheet) {
    const Style& style = styles.at(sheet.style);
    // Measures two passes, with any rest between them, on a throwaway arranger. A tune of 20 s in
    // whole bars makes 40 s and is played twice; one of 22 s makes 44 s and is played once.
    const int passes = Arranger(sheet, 2).seconds() <= longestAnswerSeconds ? 2 : 1;
    Arranger arranger(sheet, passes);
    arranger.addMelody(sheet.instrument, melodyVolume);
    // The partner is heard from the last pass on, which with a single pass is the start. The harp
    // steps in where the partner would be the lead's own instrument.
    arranger.addMelody(style.partner == sheet.instrument ? harp : style.partner,
                       volumeBehind(sheet.instrument, partnerVolume), passes - 1);
    arranger.addLine(style.figure);
    arranger.addLine(style.bass);
    return std::move(arranger).finish();
}

}  // namespace bake
