/*
 * Plays the four-choice quiz through its touch targets and checks counters, sounds, results and
 * stored progress. Starting a level waits until its banner is gone and drops the sounds so far, so
 * timed checks begin with the first question at 30 seconds. An answer takes 1.5 seconds to be
 * counted and bring the next question, and several waits stop one 25 ms step before such a moment
 * to pin it down.
 */
#include <set>

#include "quiz_test.h"

namespace fox::test {
namespace {

// Places are percentages of the scene, as `fromPercent` takes them.
constexpr Vec2 questionCounter{23, 70.2};
constexpr Vec2 rightCounter{53, 70.2};
constexpr Vec2 clock{83, 70.2};
constexpr auto progress = "finishGateId_game612";

class FourChoice : public QuizTest {
protected:
    void start(int level) {
        open(Game::fourChoice, level);
        wait(fourChoiceBannerTime);
        takeEffects();
    }
};

TEST_F(FourChoice, EveryLevelFailsOneShortOfItsThresholdAndPassesAtIt) {
    open(Game::fourChoice, 1);
    int expectedLevel = 0;
    // These are the right answers needed on levels 1 to 10. A level is first failed by one answer
    // and retried, so progress must stay at the level before until the second play.
    for (const int needed : {5, 5, 6, 6, 6, 7, 7, 7, 8, 8}) {
        SCOPED_TRACE(++expectedLevel);
        playFourChoice(*this, needed - 1);
        EXPECT_TRUE(shows("game612_result_fail.png"));
        EXPECT_FALSE(shows("game612_btn_start.png"));
        EXPECT_EQ(takeEffects().back(), "game612_gate_fail.mp3");
        EXPECT_EQ(textAt({56, 37.7}), std::to_string(needed));
        EXPECT_EQ(textAt({56, 32.3}), std::to_string(needed - 1));
        EXPECT_EQ(stored(progress), expectedLevel - 1);

        tap("game612_btn_retry.png");
        EXPECT_EQ(waitForScreen(), Transition::rotoZoom);
        // Stops the test here if the retry led to another level, since the counts that follow
        // would be meaningless.
        ASSERT_EQ(level(), expectedLevel);
        playFourChoice(*this, needed);
        EXPECT_EQ(takeEffects().back(), "game612_gate_success.mp3");
        EXPECT_EQ(stored(progress), expectedLevel);
        // The last level has its own result picture and no button to go on, so it is checked after
        // the loop.
        if (expectedLevel == 10) break;
        EXPECT_TRUE(shows("game612_result_success.png"));
        tap("game612_btn_start.png");
    }
    EXPECT_TRUE(shows("game612_result_finish.png"));
    EXPECT_FALSE(shows("game612_btn_start.png"));
    tap("btn_fallback.png");
    EXPECT_TRUE(returnsTo(Game::fourChoice, 1));
}

TEST_F(FourChoice, TheBannerHoldsTheQuestionsAndTheClockBack) {
    open(Game::fourChoice, 3);
    EXPECT_EQ(machine.music, "game612_bgmusic_game.mp3");
    wait(1.5s);
    EXPECT_THAT(picture("game612_start_game_3.png").position(), IsNear(fromPercent({50, 50})));
    // The tap falls at 1.5 + 3.675 = 5.175 seconds, one step before the banner goes at 5.2. It
    // must neither answer nor make a sound.
    wait(3.675s);
    tap(fromPercent({50, 42}));
    EXPECT_THAT(shown<Label>(), IsEmpty());
    EXPECT_THAT(takeEffects(), ElementsAre("game612_gateinfo.mp3"));
    wait(0.025s);
    EXPECT_FALSE(shows("game612_start_game_3.png"));
    EXPECT_EQ(textAt(questionCounter), "1 / 10");
    EXPECT_EQ(textAt(rightCounter), "0 / 6");
    EXPECT_EQ(textAt(clock), "30");
}

TEST_F(FourChoice, AnAnswerStopsTheClockAndCountsOnceWhenItsTokenArrives) {
    start(1);
    wait(3s);
    answerFourChoice(*this, true);
    // The second answer comes while the first is still being counted and must be ignored, or the
    // counter would reach 2.
    answerFourChoice(*this, true);
    wait(1.475s);
    EXPECT_TRUE(shows("game612_point_1.png"));
    // Three seconds were used before the answer, and the clock has stood at 27 since then.
    EXPECT_EQ(textAt(clock), "27");
    EXPECT_EQ(textAt(rightCounter), "0 / 5");
    wait(0.025s);
    EXPECT_EQ(textAt(rightCounter), "1 / 5");
    EXPECT_EQ(textAt(questionCounter), "2 / 10");
    EXPECT_EQ(textAt(clock), "30");
    EXPECT_FALSE(shows("game612_answer_right.png"));
    EXPECT_THAT(takeEffects(), ElementsAre("game612_answer_right.mp3", "game612_change.mp3"));

    answerFourChoice(*this, false);
    EXPECT_TRUE(shows("game612_answer_wrong.png") && shows("game612_point_0.png"));
    EXPECT_THAT(takeEffects(), ElementsAre("game612_answer_wrong.mp3"));
}

TEST_F(FourChoice, TimeRunsOutAudiblyAndOnTheLastQuestionEndsTheLevel) {
    start(1);
    wait(24s);
    EXPECT_THAT(takeEffects(), IsEmpty());
    // The last six seconds of a question tick, one sound for each.
    wait(6s);
    EXPECT_THAT(takeEffects(), Contains("game612_ticking_clock.mp3").Times(6));
    EXPECT_EQ(textAt(questionCounter), "2 / 10");
    EXPECT_EQ(textAt(rightCounter), "0 / 5");

    // Question 2 has just begun, so nine unanswered questions of 30 seconds are left.
    wait(9 * 30s);
    EXPECT_TRUE(shows("game612_result_fail.png"));
    EXPECT_FALSE(shows("game612_bganswer"));
    ASSERT_TRUE(waitUntil([this] { return shows("game612_timeup.png"); }, 0.5s));
    // The last node is drawn on top, so the time-up picture must lie above the result.
    EXPECT_EQ(shown<Node>().back(), &picture("game612_timeup.png"));
    takeEffects();
    // Longer than a whole question, so a clock still running behind the result would be heard.
    wait(40s);
    EXPECT_FALSE(shows("game612_timeup.png"));
    EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(FourChoice, TheLastAnswerCountsAndAReplayKeepsTheProgress) {
    setSceneSize(phoneScene);
    store(progress, 4);
    start(1);
    for (int number = 1; number <= 10; ++number) {
        // Questions 6 to 10 are answered rightly, so the fifth point that level 1 needs comes with
        // the very last answer.
        answerFourChoice(*this, number > 5);
        wait(1.5s);
    }
    EXPECT_TRUE(shows("game612_result_success.png"));
    // Winning level 1 again must not lower the progress stored for level 4.
    EXPECT_EQ(stored(progress), 4);
    takeEffects();
    tap("game612_btn_start.png");
    EXPECT_EQ(machine.effectStops, 1);
    EXPECT_THAT(takeEffects(), ElementsAre("game612_buttonclick.wav", "game612_gateinfo.mp3"));
}

class FourChoiceLevel : public FourChoice, public testing::WithParamInterface<int> {};

TEST_P(FourChoiceLevel, AsksItsThirtyQuestionsWithoutRepeatsInAPlayAndAllFit) {
    // A play asks 10 of 30 questions. If the draw is even, a question is left out of all 60 plays
    // with a chance of (2/3)^60, about 3 in 100 billion.
    constexpr int mostPlays = 60;
    std::set<int> everAsked;
    for (int play = 0; play < mostPlays && everAsked.size() < 30; ++play) {
        start(GetParam());
        std::set<int> asked;
        for (int number = 1; number <= 10; ++number) {
            asked.insert(shownFourChoiceId(*this));
            EXPECT_TRUE(textFits(labelAt(fourChoiceQuestionAt), drawnArea(36, 292, 444, 408)));
            expectAnswersFit(Game::fourChoice);
            answerFourChoice(*this, true);
            wait(1.5s);
        }
        // A set keeps no duplicates, so ten entries mean ten different questions. This is checked
        // before `merge`, which moves entries out of `asked`.
        EXPECT_EQ(asked.size(), 10U);
        EXPECT_EQ(textAt({56, 32.3}), "10");
        everAsked.merge(asked);
    }
    EXPECT_EQ(everAsked.size(), 30U);
    // Level 2 owns the ids 31 to 60. Thirty different ids between these two ends are the whole
    // range.
    EXPECT_EQ(*everAsked.begin(), 30 * GetParam() - 29);
    EXPECT_EQ(*everAsked.rbegin(), 30 * GetParam());
}

// The end of the range is excluded, so this covers levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(All, FourChoiceLevel, testing::Range(1, 11));

}  // namespace
}  // namespace fox::test
