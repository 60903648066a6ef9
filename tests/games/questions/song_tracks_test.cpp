// Plays every track of the song quiz through the real mixer, which here writes to a file as fast as it can.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/sdl/media.h"
#include "host/native_entry.h"
#include "quiz_test.h"

namespace fox::test {
namespace {

constexpr int levelsPerCase = 10;

/// What came out of the mixer, from its first sound to its last.
struct Heard {
    double seconds = 0;
    double decibels = 0;  ///< The mean level, against full scale.
    double peak = 0;      ///< In fractions of full scale.
};

/// Measures 16-bit stereo in blocks of 10 ms, of which a few samples each are enough.
Heard measure(const std::filesystem::path& recording) {
    constexpr int blocksPerSecond = 100;
    constexpr std::size_t stride = 42;
    constexpr double audible = 0.003;
    std::array<std::int16_t, 2 * 44100 / blocksPerSecond> block{};
    std::ifstream in(recording, std::ios::binary);
    Heard heard;
    double energy = 0;
    int blocks = 0;
    int audibleBlocks = 0;
    while (in.read(reinterpret_cast<char*>(block.data()), sizeof block)) {
        double loudest = 0;
        for (std::size_t i = 0; i < block.size(); i += stride) {
            const double sample = block[i] / 32768.0;
            energy += sample * sample;
            loudest = std::max(loudest, std::abs(sample));
        }
        heard.peak = std::max(heard.peak, loudest);
        if (heard.peak > audible) ++blocks;
        if (loudest > audible) audibleBlocks = blocks;
    }
    heard.seconds = static_cast<double>(audibleBlocks) / blocksPerSecond;
    heard.decibels = 10 * std::log10(energy * stride / static_cast<double>(block.size() * audibleBlocks));
    return heard;
}

class SongTracks : public QuizTest, public testing::WithParamInterface<int> {
protected:
    Heard playThroughMixer(const std::string& track) {
        const std::filesystem::path recording = writableFolder() / "mixer.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        {
            const std::unique_ptr<Audio> mixer = sdl::makeAudio();
            mixer->playMusic(assetFolder() / track, false);
            while (mixer->isMusicPlaying()) std::this_thread::sleep_for(1ms);
        }
        return measure(recording);
    }
};

TEST_P(SongTracks, DecodeToTheirEndsAtOneLoudness) {
    launch();
    for (int level = GetParam(); level < GetParam() + levelsPerCase; ++level) {
        SCOPED_TRACE(level);
        const Heard question = playThroughMixer(fmt::format("game602_{}.mp3", level));
        const Heard second = playThroughMixer(fmt::format("game602_{}_a.mp3", level));
        const int listeningTime = texts().integer(fmt::format("game602_asktime_{}", level));
        // The last note may ring on a little after the listening time, or die away early.
        EXPECT_NEAR(question.seconds, listeningTime - 1.5, 2.5);
        EXPECT_GT(second.seconds, listeningTime - 3);
        for (const Heard& heard : {question, second}) {
            EXPECT_NEAR(heard.decibels, -21, 3);
            EXPECT_LT(heard.peak, 0.98);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, SongTracks, testing::Range(1, infoOf(Game::songs).levels + 1, levelsPerCase));

}  // namespace
}  // namespace fox::test
