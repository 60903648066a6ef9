#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/abc.h"
#include "bake/oven.h"

namespace bake {

enum class Playback {
    /// Exactly as long as the music, with the last notes ringing on over the first.
    loop,
    /// With a short tail, in which the last notes die away.
    once,
};

/// Checks the score's bars, and gives the job that renders it as an ".mp3" or ".wav" at the loudness that all
/// music shares. The job stops at whatever abc2midi calls an error, and at a loop whose voices differ in
/// length.
Job musicJob(const std::string& name, Score score, Playback playback);

/// A short sound: played notes, a synthesised sound, or both at once.
struct Effect {
    std::optional<Score> score;
    /// The words of a chain of sox effects, such as `synth 0.1 sine 440`.
    std::vector<std::string> synth;
    /// When it has faded out.
    double seconds = 0;
    /// Decibels above the usual loudness of an effect.
    double level = 0;
};

Job effectJob(const std::string& name, Effect effect, const Origin& origin);

}  // namespace bake
