#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "games/common/timed_sence.h"
#include "support/play_test.h"

namespace fox::test {

/// A test of a game in the timed frame.
class TimedTest : public PlayTest {
protected:
    using State = TimedSence::State;

    State state() const { return screen<TimedSence>().state(); }
    /// In percent, as the bar shows it.
    float timeLeft() const { return shown<ProgressBar>().at(0)->percentage(); }

    std::vector<Vec2> placesOf(const std::string& prefix) const {
        std::vector<Vec2> places;
        for (const Sprite* sprite : pictures(prefix)) places.push_back(sprite->position());
        return places;
    }

    /// Expects every one of the distances that a picture has moved from frame to frame within a fifth of
    /// their mean, as a body that moves evenly must look.
    static void expectEvenPace(const std::vector<float>& distances) {
        const float mean =
            std::reduce(distances.begin(), distances.end()) / static_cast<float>(distances.size());
        const float worst =
            std::ranges::max(distances, {}, [mean](float distance) { return std::abs(distance - mean); });
        EXPECT_NEAR(worst, mean, mean / 5) << "from frame to frame: " << testing::PrintToString(distances);
    }

    /// Waits for the dialog of a level that has just been won, and looks at it and at the stored progress.
    void expectPassed(Game game, int level) {
        wait(1s);
        EXPECT_TRUE(shows(level == infoOf(game).levels ? "resultbg_finish.png" : "resultbg_success.png"));
        EXPECT_EQ(stored(progressKey(game)), level);
    }
};

}  // namespace fox::test
