#pragma once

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

    /// Waits for the dialog of a level that has just been won, and looks at it and at the stored progress.
    void expectPassed(Game game, int level) {
        wait(1s);
        EXPECT_TRUE(shows(level == infoOf(game).levels ? "resultbg_finish.png" : "resultbg_success.png"));
        EXPECT_EQ(stored(progressKey(game)), level);
    }
};

}  // namespace fox::test
