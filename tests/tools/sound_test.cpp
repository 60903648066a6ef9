/*
 * Checks the bar counter, the music jobs and the effect jobs on tiny scores. Faults are compared
 * by their message, through faultOf. Sound is judged by running a job's writer, decoding the MP3
 * back to samples and measuring length, peak and loudness, so these tests need the lame and sox
 * programs.
 */
#include "bake/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <string>
#include <utility>

#include "bake/samples.h"
#include "bake/system.h"

namespace bake {
namespace {

/// A tune in which a bar takes two seconds, and whose body starts on line 6.
Score tune(const std::string& body) {
    return {"X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n" + body + "\n", {"tune.abc"}, true};
}

// Gives an empty string when the step passes. An error of another type is let through and fails
// the test.
std::string faultOf(const auto& step) {
    try {
        step();
    } catch (const SourceError& error) {
        return error.what();
    }
    return "";
}

// Calls the job's writer directly, without a cache, so each call makes the file afresh.
std::string baked(const Job& job) {
    const ScratchDir scratch;
    job.write(scratch / job.name);
    return readFile(scratch / job.name);
}

Samples decoded(const Job& mp3) {
    const ScratchDir scratch;
    mp3.write(scratch / "in.mp3");
    runProgram({"lame", "--quiet", "--decode", scratch / "in.mp3", scratch / "out.wav"});
    runProgram({"sox", scratch / "out.wav", scratch / "out.f32"});
    // Raw floats without a header, so the size in bytes gives the number of samples.
    const std::string bytes = readFile(scratch / "out.f32");
    Samples sound(bytes.size() / sizeof(float));
    std::memcpy(sound.data(), bytes.data(), bytes.size());
    return sound;
}

float peak(std::span<const float> sound) {
    return std::max(std::ranges::max(sound), -std::ranges::min(sound));
}

TEST(Bars, AcceptsWhatAddsUp) {
    // A short bar may be completed across a repeat, as the last bar of 3 is by the pickup of 1, or
    // across a double bar line, as 2 + 2. After M:none a bar may have any length.
    for (const char* body : {
             "C4 | C3/2 D/ E//F//G/ z | C>D E<<F | ^c'2- c' _B,, | Z2 |]",
             "C4 | (3CDE F2 | (3:2:2C2D (EF) | [CEG]2 [C2E2] |]",
             "C4 | \"Am\"!fermata!C2 {ag}.D2 | % a bad bar | C |\nw: a b c\nC4 |]",
             "G | C4 | C3 :: E | C4 | C3 :|",
             "G |: C4 |1 C4 :|2 C3 || E | C4 |]",
             "C4 | C2 || D2 | C4 |]",
             "C4 | [M:3/4] C3 |\nL:1/8\nC6 |\nM:none\nC | C9 |]",
             "V:1\nC4 | C2\nV:2\nL:1/8\nC8 | C8 |\n[V:1] D2 |]",
         }) {
        EXPECT_EQ(faultOf([&] { checkBars(tune(body)); }), "") << body;
    }
}

TEST(Bars, NamesTheLineOfABarThatDoesNot) {
    // A plain bar line lets nothing be completed, so C3 followed by C is a fault. Nor do a pickup
    // of 1 and a last bar of 2 make 4. The triplet takes 2 beats, and F3/2 brings its bar to 3.5.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"C4 |\nC3 | C4 |]", "tune.abc:7: bar 2 has 3 beats instead of 4"},
        {"C5 | C4 |]", "tune.abc:6: bar 1 has 5 beats instead of 4"},
        {"C4 | C3 | C | C4 |]", "tune.abc:6: bar 2 has 3 beats instead of 4"},
        {"G | C4 | C2 :|", "tune.abc:6: bar 3 has 2 beats instead of 4"},
        {"C4 || C3 | C4 |]", "tune.abc:6: bar 2 has 3 beats instead of 4"},
        {"C4 | (3CDE F3/2", "tune.abc:6: bar 2 has 3.5 beats instead of 4"},
        {"V:1\nC4 | C4 |]\nV:2\nC4 | [CE]3 |]", "tune.abc:9: bar 2 has 3 beats instead of 4"},
        {"C4 | \"Am C4 |]", "tune.abc:6: a closing \" is missing"},
    };
    for (const auto& [body, fault] : cases)
        EXPECT_EQ(faultOf([score = tune(body)] { checkBars(score); }), fault);
}

TEST(Music, StopsAtATuneThatCannotBePlayedAsALoop) {
    const auto fault = [](const char* body) {
        return faultOf([&] { baked(musicJob("a.mp3", tune(body), Playback::loop)); });
    };
    EXPECT_TRUE(fault("C4 |\nC2- D2 | C4 |]").starts_with("tune.abc:7: "));
    // The first voice repeats its bar of 2 s and the second does not.
    EXPECT_EQ(fault("V:1\nC4 :|\nV:2\nE4 |]"), "tune.abc:1: one voice lasts 2.00 s and another 4.00 s");
}

TEST(Music, ALoopHasItsWrittenLengthAndRingsOnOverItsStart) {
    // Two bars of 2 s and, at half the tempo, one of 4 s make 8 s. The tune opens with a rest, so
    // sound in the first samples of the loop must be the end ringing on.
    const Score score = tune("%%MIDI program 48\n|: z2 C2 :| [Q:1/4=60] z2 E2 |]");
    const Samples loop = decoded(musicJob("a.mp3", score, Playback::loop));
    const Samples once = decoded(musicJob("a.mp3", score, Playback::once));
    ASSERT_NEAR(loop.size(), samplesIn(8), samplesIn(0.002));  // The tempo changes a tick late.
    ASSERT_GT(once.size(), samplesIn(8));
    EXPECT_GT(peak(std::span(loop).first(500)), 0.05);
    EXPECT_LT(peak(std::span(once).first(500)), 0.001);
}

TEST(Music, QuietAndLoudScoresComeOutLevelAndUnclipped) {
    const Samples quiet =
        decoded(musicJob("a.mp3", tune("%%MIDI program 73\n!pp! c4 | e4 |]"), Playback::once));
    const Samples loud = decoded(musicJob("a.mp3", tune("!fff! [CEG]/z/ zzz | [CEG]4 |]"), Playback::once));
    EXPECT_NEAR(averageLoudness(quiet), averageLoudness(loud), 1);
    EXPECT_LT(peak(loud), 0.9);
}

TEST(Effects, NoiseBakesToTheSameBytesEachTime) {
    const Job job = effectJob("a.wav", {tune("C4 |]"), {"synth", "0.2", "whitenoise"}, 0.3}, {"effects.tsv"});
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both files on a mismatch.
    EXPECT_TRUE(baked(job) == baked(job));
}

}  // namespace
}  // namespace bake
