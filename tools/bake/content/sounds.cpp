/*
 * Turns music files and the rows of an effects table into jobs on the plan. A music file becomes
 * one looping mp3. An effect may have notes, which phraseOf wraps into a small ABC score with a
 * voice for each instrument, or a synth chain, or both; readEffects gathers them into an Effect
 * and adds its job.
 */
#include <fmt/format.h>

#include <iterator>
#include <sstream>

#include "bake/content/readers.h"
#include "bake/sound.h"
#include "bake/table.h"
#include "bake/text.h"

namespace bake {
namespace {

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    // A run of white space counts as one gap, so blank text gives no words, and an empty synth
    // column an empty chain.
    return {std::istream_iterator<std::string>(in), {}};
}

std::string instrumentCommand(const Row& row, const std::string& instrument) {
    if (instrument == "drums") return "channel 10";
    const int program = parseInteger(instrument).value_or(-1);
    if (program < 0 || program > 127) row.fail(fmt::format("\"{}\" is not an instrument", instrument));
    return fmt::format("program {}", program);
}

Score phraseOf(const Row& row) {
    const std::vector<std::string> instruments = words(row.text("instruments"));
    const std::vector<std::string> voices = split(row.text("notes"), ';');
    // Voices and instruments are paired by position: `0 drums` needs two voices with one ';'
    // between them.
    if (instruments.size() != voices.size()) row.fail("every voice needs one instrument");

    std::string abc = fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n", row.integer("tempo", 30, 400));
    for (std::size_t i = 0; i < voices.size(); ++i) {
        abc += fmt::format("V:{}\n%%MIDI {}\n%%MIDI control 91 40\n%%MIDI nobeataccents\n{} |]\n", i + 1,
                           instrumentCommand(row, instruments[i]), voices[i]);
    }
    return {abc, row.origin()};
}

}  // namespace

void readMusic(Plan& plan, const fs::path& file) {
    plan.addJob(musicJob(file.stem().string() + ".mp3", Score::load(file), Playback::loop));
}

void readEffects(Plan& plan, const fs::path& file) {
    for (const Row& row :
         Table(file, {"file", "level", "milliseconds", "tempo", "instruments", "notes", "synth"})) {
        const std::string& name = row.text("file");
        if (!name.ends_with(".mp3") && !name.ends_with(".wav")) row.fail("an effect is an .mp3 or a .wav");
        // Dividing by 1000.0 keeps the fraction: 250 milliseconds become 0.25 s.
        Effect effect{.synth = words(row["synth"]),
                      .seconds = row.integer("milliseconds", 20, 5000) / 1000.0,
                      .level = static_cast<double>(row.integer("level", -20, 6))};
        if (!row["notes"].empty()) effect.score = phraseOf(row);
        if (!effect.score && effect.synth.empty()) row.fail("an effect needs notes or a synth chain");
        plan.addJob(effectJob(name, std::move(effect), row.origin()));
    }
}

}  // namespace bake
