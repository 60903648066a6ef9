/*
 * Declares the screen of one four-choice level. `round_` keeps the questions and the score,
 * `panel_` the question being shown, `result_` the closing dialog, and `phase_` which of the four
 * stages the level is in. The screen starts in the banner stage, without a panel.
 */
#pragma once

#include <optional>

#include "games/common/play_sence.h"
#include "games/common/result_dialog.h"
#include "games/questions/choice_panel.h"
#include "games/questions/quiz_round.h"

namespace fox {

/// The four-choice quiz: ten questions, each against the clock.
class Game612GameSence : public PlaySence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<Game612GameSence>(level); }
    explicit Game612GameSence(int level);

    void touchBegan(const Touch& touch) override;

private:
    enum class Phase { banner, question, verdict, result };

    void gateInfoRun();
    void gateInfoRunCallBack(Node* banner);
    void initGame();
    Label* addCounter(const std::string& icon, float x);
    void showQuestion();
    void showRightAnswers();
    void tick();
    void userSelectAnswer(int choice);
    void playPointAnimamFinishCallback(bool right);
    void changeToNextAsk();
    void updateData();
    void addResultSprites(bool passed);
    void playReplayClick() const override;

    // QuizRound has no default constructor, so the constructor of the screen must initialise this
    // one.
    QuizRound round_;
    Phase phase_ = Phase::banner;
    int secondsLeft_ = 0;
    Node* backButton_ = nullptr;
    Label* questionCounter_ = nullptr;
    Label* rightCounter_ = nullptr;
    Label* clock_ = nullptr;
    std::optional<ChoicePanel> panel_;
    ResultDialog result_;
};

}  // namespace fox
