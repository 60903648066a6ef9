#include "quiz_test.h"

namespace fox::test {
namespace {

constexpr Vec2 questionCounter{38, 83};
constexpr Vec2 rightCounter{71, 83};
constexpr Vec2 verdict{51, 30};
constexpr Vec2 explanation{52.5, 1};
constexpr auto progress = "finishGateId_game600";

using YesNo = QuizTest;

TEST_F(YesNo, EveryLevelAsksItsStatementsInOrderAndAllTextsFit) {
    open(Game::yesNo, 1);
    tap("game600_message.png");
    for (int id = 1; id <= 350; ++id) {
        ASSERT_EQ(shownYesNoId(*this), id);
        EXPECT_TRUE(textFits(labelAt(yesNoQuestionAt), drawnArea(26, 210, 454, 348)));
        answerYesNo(*this, true);
        EXPECT_EQ(textAt(explanation), texts().text(fmt::format("game600_des_{}", id)));
        EXPECT_TRUE(textFits(labelAt(explanation), drawnArea(22, 524, 458, 714), {&labelAt(verdict)}));
        const bool endsLevel = id % 10 == 0;
        tap(endsLevel ? "game600_messagebg_gateover.png" : "game600_messagebg.png");
        if (!endsLevel) continue;
        EXPECT_EQ(textAt(rightCounter), "10");
        EXPECT_EQ(stored(progress), id / 10);
        if (id == 350) break;
        tap("game600_btn_start.png");
        EXPECT_EQ(waitForScreen(), Transition::rotoZoom);
    }
    EXPECT_TRUE(shows("game600_result_finish.png"));
    EXPECT_FALSE(shows("game600_btn_start.png"));
}

TEST_F(YesNo, FiveRightAnswersFailAndSixPass) {
    setSceneSize(phoneScene);
    store(progress, 1);
    open(Game::yesNo, 2);
    playYesNo(*this, 5);
    EXPECT_TRUE(shows("game600_result_fail.png"));
    EXPECT_FALSE(shows("game600_btn_start.png"));
    EXPECT_EQ(takeEffects().back(), "game600_gate_fail.mp3");
    EXPECT_EQ(stored(progress), 1);

    tap("game600_btn_retry.png");
    waitForScreen();
    EXPECT_EQ(shownYesNoId(*this), 11);
    playYesNo(*this, 6);
    EXPECT_TRUE(shows("game600_result_success.png"));
    EXPECT_EQ(takeEffects().back(), "game600_gate_success.mp3");
    EXPECT_EQ(stored(progress), 2);
    tap("game600_btn_main.png");
    EXPECT_TRUE(returnsTo(Game::yesNo, 1));
}

TEST_F(YesNo, TheExplanationGivesTheVerdictAndWaitsForATapOnIt) {
    open(Game::yesNo, 2);
    EXPECT_EQ(machine.music, "game600_bgmusic_game.mp3");
    answerYesNo(*this, false);
    EXPECT_EQ(textAt(verdict), texts().text("game600_answer_wrong"));
    EXPECT_FALSE(shows("game600_button_"));
    wait(60s);
    tap("game600_picbg.png");
    EXPECT_THAT(takeEffects(), ElementsAre("game600_buttonclick.wav", "game600_game_fail.wav"));
    EXPECT_EQ(textAt(questionCounter), "1/10");
    EXPECT_EQ(textAt(rightCounter), "0");

    GameUtil::isEffectOpen = false;
    tap("game600_messagebg.png");
    EXPECT_FALSE(showsText(texts().text("game600_answer_wrong")));
    EXPECT_EQ(textAt(questionCounter), "2/10");
    answerYesNo(*this, true);
    EXPECT_EQ(textAt(verdict), texts().text("game600_answer_right"));
    EXPECT_EQ(textAt(rightCounter), "1");
    EXPECT_THAT(takeEffects(), ElementsAre("game600_game_success.mp3"));
    tap("game600_game_btn_back.png");
    EXPECT_TRUE(returnsTo(Game::yesNo, 1));
}

TEST_F(YesNo, TheIntroOfTheFirstLevelKeepsThePlayAreaBackButNotTheBackKey) {
    open(Game::yesNo, 1);
    tap(fromPercent({91, 95}));
    EXPECT_TRUE(shows("game600_message.png"));
    EXPECT_THAT(shown<Label>(), IsEmpty());
    back();
    EXPECT_TRUE(returnsTo(Game::yesNo, 1));
}

}  // namespace
}  // namespace fox::test
