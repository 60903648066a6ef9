/*
 * Renders scores and effects to audio files by way of abc2midi, fluidsynth, sox and lame, passing
 * data between them in scratch files. `musicJob` and `effectJob` pair a text that describes the
 * input with a function that renders it. That function gets raw samples from `perform` or
 * `synthesise`, trims and levels them, and lets `encode` write the result. Raw files have no
 * header, so every command must name the same rate and sample format that `readSamples` expects.
 */
#include "bake/sound.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "bake/midi.h"
#include "bake/samples.h"
#include "bake/system.h"
#include "bake/text.h"

namespace bake {
namespace {

// Loudness is in decibels of full scale. The ceilings let an effect sound over music at half volume without
// their sum clipping.
constexpr double musicLoudness = -19;
constexpr float musicCeiling = 0.8F;
constexpr double effectLoudness = -16;
// Music at half volume peaks at 0.5 * 0.8 = 0.4, which leaves 0.6 for the effect.
constexpr float effectCeiling = 0.6F;

constexpr double tailSeconds = 1.5;

constexpr std::array synthSettings{
    "synth.reverb.room-size=0.55",
    "synth.reverb.damp=0.4",
    "synth.chorus.active=0",
    "synth.lock-memory=0",
};

const std::string rate = std::to_string(sampleRate);

// The programs are looked up once, at the first job. A missing one throws there, even if that job
// would not run it.
const std::vector<fs::path>& soundTools() {
    const fs::path code = BAKE_FOLDER;
    static const std::vector<fs::path> tools{
        code / "midi.cpp",         code / "samples.cpp",  code / "samples.h",
        code / "sound.cpp",        LANTERNFOX_SOUND_FONT, findProgram("abc2midi"),
        findProgram("fluidsynth"), findProgram("lame"),   findProgram("sox")};
    return tools;
}

Samples readSamples(const fs::path& rawFloats) {
    const std::string bytes = readFile(rawFloats);
    Samples samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

/// abc2midi reports errors in its output and carries on.
void stopAtError(const Score& score, const std::string& output) {
    for (const std::string& report : split(output, '\n')) {
        if (!report.starts_with("Error")) continue;
        int line = 1;
        int messageStart = 0;
        std::sscanf(report.c_str(), "Error in line-char %d-%*d : %n", &line, &messageStart);
        score.failAt(line, report.substr(messageStart));
    }
}

struct Performance {
    /// Runs on past the end of the music, until the last note has died away.
    Samples sound;
    double shortestVoiceSeconds;
    double seconds;
};

Performance perform(const Score& score) {
    const ScratchDir scratch;
    const fs::path abc = scratch / "score.abc";
    const fs::path midi = scratch / "score.mid";
    const fs::path raw = scratch / "stereo.raw";
    writeFile(abc, score.abc + '\n');
    stopAtError(score, runProgram({"abc2midi", abc, "-o", midi}));
    const std::vector<double> voices =
        fs::exists(midi) ? trackSeconds(readFile(midi)) : std::vector<double>{};
    // Also covers a MIDI file that was not written. The minimum and maximum below need at least
    // one voice.
    if (voices.empty()) score.failAt(1, "the tune has no notes");

    // An empty command file keeps the user's own settings out of the product.
    std::vector<std::string> command{"fluidsynth", "-niq", "-f", "/dev/null", "-r", rate};
    for (const char* setting : synthSettings) command.insert(command.end(), {"-o", setting});
    // Options must come before the sound font and the MIDI file. `-F` renders to a file instead of
    // playing, as interleaved stereo floats without a header.
    command.insert(command.end(), {"-T", "raw", "-O", "float", "-F", raw, LANTERNFOX_SOUND_FONT, midi});
    runProgram(command);
    const Samples stereo = readSamples(raw);
    Samples mono(stereo.size() / 2);
    // The channels are added, not averaged, so a sample may pass full scale here. Floats can hold
    // that until `amplify` sets the level.
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = stereo[2 * i] + stereo[2 * i + 1];
    return {std::move(mono), std::ranges::min(voices), std::ranges::max(voices)};
}

Samples synthesise(const std::vector<std::string>& chain) {
    const ScratchDir scratch;
    const fs::path raw = scratch / "synth.raw";
    // -R seeds the noise with a constant.
    std::vector<std::string> command{"sox", "-R", "-r", rate, "-c", "1", "-n", "-t", "f32", raw};
    // sox takes effects after the output file, so the chain has to come last. `-n` stands for an
    // input without a file, which leaves the sound to the chain.
    command.insert(command.end(), chain.begin(), chain.end());
    runProgram(command);
    return readSamples(raw);
}

void encode(const Samples& sound, const fs::path& file) {
    const ScratchDir scratch;
    const fs::path raw = scratch / "mono.raw";
    const fs::path wave = file.extension() == ".wav" ? file : scratch / "mono.wav";
    writeFile(raw, {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(float)});
    // The options before `raw` describe the headerless input. Without `--no-dither`, sox would add
    // noise when it reduces the floats to 16 bits.
    runProgram({"sox", "--no-dither", "-t", "f32", "-r", rate, "-c", "1", raw, "-b", "16", wave});
    if (wave == file) return;
    // At this bit rate the first frame has room for the tag by which a player skips the encoder's padding.
    runProgram(
        {"lame", "--quiet", "--noreplaygain", "-q", "7", "-b", "80", "--resample", "44.1", wave, file});
}

Samples renderMusic(const Score& score, Playback playback) {
    auto [sound, shortestVoiceSeconds, seconds] = perform(score);
    if (playback == Playback::once) {
        // The tail is as long as the fade, so fading begins just where the longest voice ends.
        fadeOutAt(sound, samplesIn(seconds + tailSeconds), samplesIn(tailSeconds));
    } else if (shortestVoiceSeconds < seconds) {
        // In a loop, the shorter voice would be silent from its end until the seam.
        score.failAt(
            1, fmt::format("one voice lasts {:.2f} s and another {:.2f} s", shortestVoiceSeconds, seconds));
    } else {
        foldIntoLoop(sound, samplesIn(seconds));
    }
    // Measured after the cut or fold, since both change what is heard.
    amplify(sound, musicLoudness - averageLoudness(sound), musicCeiling);
    // A structured binding is not moved implicitly on return, so without `std::move` all samples
    // would be copied.
    return std::move(sound);
}

// An effect with neither score nor synth leaves `sound` empty, and the loudness measurement then
// throws.
Samples renderEffect(const Effect& effect) {
    std::vector<Samples> layers;
    if (effect.score) layers.push_back(perform(*effect.score).sound);
    if (!effect.synth.empty()) layers.push_back(synthesise(effect.synth));

    Samples sound;
    for (Samples& layer : layers) {
        // Equally loud, and far enough below full scale that nothing is limited yet.
        amplify(layer, -40 - momentaryLoudness(layer), 1);
        mixInto(sound, layer);
    }
    // The last quarter is the fade: an effect of 0.4 s starts to fade at 0.3 s.
    fadeOutAt(sound, samplesIn(effect.seconds), samplesIn(effect.seconds / 4));
    // Layers add up and the fade takes away, so the mix is measured anew. If it comes to -38 and
    // `level` is 2, the gain is -16 + 2 + 38 = 24 dB.
    amplify(sound, effectLoudness + effect.level - momentaryLoudness(sound), effectCeiling);
    return sound;
}

}  // namespace

Job musicJob(const std::string& name, Score score, Playback playback) {
    checkBars(score);
    // The lambda holds its own copies of the score and playback, because it outlives this call.
    // The text includes the playback as a number, so reordering the enumerators changes it.
    return {name, fmt::format("music {} {}\n{}", name, static_cast<int>(playback), score.abc), score.origin,
            [score, playback](const fs::path& file) { encode(renderMusic(score, playback), file); },
            soundTools()};
}

Job effectJob(const std::string& name, Effect effect, const Origin& origin) {
    // The origin is passed in because an effect may have no score to take one from.
    return {name,
            fmt::format("effect {} {} {} {}\n{}", name, effect.seconds, effect.level,
                        fmt::join(effect.synth, " "), effect.score ? effect.score->abc : ""),
            origin, [effect](const fs::path& file) { encode(renderEffect(effect), file); }, soundTools()};
}

}  // namespace bake
