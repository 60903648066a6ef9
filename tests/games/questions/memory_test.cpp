/*
 * Plays the memory quiz, where a picture is shown first and three questions about it follow, and
 * checks stars, points and progress both on the result and in the store. The picture leaves when
 * its time is up or when the player taps the button. Points gather on the screen during play and
 * are stored on completion, so the tests compare the label with the stored value at different
 * moments.
 */
#include "quiz_test.h"

namespace fox::test {
namespace {

constexpr Vec2 pointsLabel{62, 82.1};
constexpr auto progress = "finishGateId_game599";
constexpr auto points = "point_game599";

using Memory = QuizTest;

TEST_F(Memory, EveryLevelShowsItsPictureGivesThreeStarsAndAllTextsFit) {
    open(Game::memory, 1);
    for (int number = 1; number <= 40; ++number) {
        SCOPED_TRACE(number);
        const std::string scene = fmt::format("game599_{}.jpg", number);
        EXPECT_TRUE(picture("game599_question_bg.png").sceneBox().contains(picture(scene).sceneBox()));
        tap("game599_button_timeup.png");
        EXPECT_FALSE(shows(scene));
        for (int question = 1; question <= 3; ++question) {
            EXPECT_EQ(textAt(memoryQuestionAt),
                      texts().text(fmt::format("game599_ask_{}_{}", number, question)));
            EXPECT_TRUE(textFits(labelAt(memoryQuestionAt), drawnArea(24, 214, 456, 318)));
            expectAnswersFit(Game::memory);
            answerMemory(*this, true);
            // Gives the answer time to be counted and the next question or the result time to
            // appear.
            wait(1.7s);
        }
        const std::vector<Node*> drawn = shown<Node>();
        // On the result the picture is back, drawn above everything but the back button, which has
        // to stay in reach.
        EXPECT_THAT(std::vector(drawn.end() - 2, drawn.end()),
                    ElementsAre(&picture(scene), &picture("game599_btn_fallback.png")));
        EXPECT_EQ(pictures("game599_star2.png").size(), 3U);
        EXPECT_EQ(stored(progress), number);
        // Three right answers at 100 points each, on levels that had not been completed before.
        EXPECT_EQ(stored(points), 300 * number);
        // Level 40 has no next level, so the loop ends with its result still open.
        if (number == 40) break;
        tap("game599_resultbtn_next.png");
        EXPECT_EQ(waitForScreen(), Transition::rotoZoom);
    }
    EXPECT_FALSE(shows("game599_resultbtn_next.png"));
    EXPECT_THAT(picture("game599_resultbtn_back.png").position(), IsNear(fromPercent({50, 7})));
    tap("game599_resultbtn_back.png");
    EXPECT_TRUE(returnsTo(Game::memory, 2));
}

TEST_F(Memory, OnlyAFirstCompletionPaysAndAReplayCanOnlyRaiseTheStars) {
    struct Play {
        int level, rightAnswers;
        int stars, points, progress;  // As stored afterwards.
    };
    setSceneSize(phoneScene);
    // The plays share one store. The first pays 2 * 100 points, and later plays of level 1 add
    // none; three right answers raise its stars to 3, and one right answer leaves them there.
    // Level 2 counts as completed even with no right answer, and replaying level 1 then keeps the
    // progress at 2.
    for (const Play play : {Play{1, 2, 2, 200, 1},
                            {1, 3, 3, 200, 1},
                            {1, 1, 3, 200, 1},
                            {2, 0, 0, 200, 2},
                            {1, 3, 3, 200, 2}}) {
        SCOPED_TRACE(fmt::format("{} right on level {}", play.rightAnswers, play.level));
        open(Game::memory, play.level);
        playMemory(*this, play.rightAnswers);
        EXPECT_EQ(std::ssize(pictures("game599_star2.png")), play.rightAnswers);
        EXPECT_EQ(std::ssize(pictures("game599_star1.png")), 3 - play.rightAnswers);
        EXPECT_TRUE(shows("game599_resultbtn_next.png"));
        EXPECT_EQ(stored(fmt::format("game599_gate_star_{}", play.level)), play.stars);
        EXPECT_EQ(stored(points), play.points);
        EXPECT_EQ(textAt(pointsLabel), std::to_string(play.points));
        EXPECT_EQ(stored(progress), play.progress);

        EXPECT_EQ(takeEffects().back(), "game599_game_success.mp3");
        // The answers are still drawn below the dialog, so this tap must be stopped by it.
        tap("game599_bganswer_a.png");
        EXPECT_THAT(takeEffects(), IsEmpty()) << "the answers under the dialog still act";
    }
}

TEST_F(Memory, ThePictureStaysThirtySeconds) {
    open(Game::memory, 1);
    EXPECT_EQ(machine.music, "game599_bgmusic_game.mp3");
    wait(15s);
    EXPECT_NEAR(shown<ProgressBar>().at(0)->percentage(), 50, 0.1);
    // 15 + 14.975 seconds is one step short of 30, and the picture must still be there.
    wait(14.975s);
    EXPECT_TRUE(shows("game599_1.jpg"));
    wait(0.025s);
    EXPECT_FALSE(shows("game599_1.jpg") || shows("game599_progess") || shows("game599_button_timeup.png"));
    EXPECT_TRUE(shows("game599_bganswer_a.png"));
}

TEST_F(Memory, AfterAnEarlyStartTheBarNeverFiresAndLeavingSavesNothing) {
    open(Game::memory, 1);
    tap("game599_button_timeup.png");
    answerMemory(*this, true);
    // An answer given while the first is being counted must not pay again or skip a question.
    answerMemory(*this, true);
    wait(1.275s);
    EXPECT_EQ(textAt(pointsLabel), "0");
    wait(0.025s);
    EXPECT_EQ(textAt(pointsLabel), "100");
    EXPECT_THAT(takeEffects(),
                ElementsAre("game599_buttonclick.wav", "game599_answer_right.mp3", "game599_money.mp3"));
    // Passes the moment at which the bar would have run out. If it still fired, the answers could
    // be set up twice or the question could change.
    wait(30s);
    EXPECT_EQ(pictures("game599_bganswer_a.png").size(), 1U);
    EXPECT_EQ(textAt(memoryQuestionAt), texts().text("game599_ask_1_2"));

    tap("game599_btn_fallback.png");
    EXPECT_TRUE(returnsTo(Game::memory, 1));
    // The 100 points shown on the label belonged to an unfinished level, so none of them may reach
    // the store.
    for (const char* key : {points, progress, "game599_gate_star_1"}) EXPECT_EQ(stored(key), 0) << key;
}

}  // namespace
}  // namespace fox::test
