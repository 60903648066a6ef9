#pragma once

#include "games/common/play_sence.h"
#include "games/common/result_dialog.h"
#include "games/questions/quiz_round.h"

namespace fox {

/// The yes-or-no quiz: ten statements, each explained once it is answered. No clock runs.
class Game600GameSence : public PlaySence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<Game600GameSence>(level); }
    explicit Game600GameSence(int level);

    void touchBegan(const Touch& touch) override;

private:
    enum class Phase { intro, question, explanation, result };
    /// As the text table numbers them.
    enum class Answer { yes = 0, no = 1 };

    void initGame();
    void showQuestion();
    void pressAnswer(Node* button, Answer answer);
    bool isAnswerRight(Answer answer) const;
    void addMessage(Answer answer);
    void updateData();
    void addResultSprites(bool passed);
    void playReplayClick() const override;

    QuizRound round_;
    Phase phase_ = Phase::intro;
    Node* intro_ = nullptr;
    Node* backButton_ = nullptr;
    Label* questionCounter_ = nullptr;
    Label* rightCounter_ = nullptr;
    Label* question_ = nullptr;
    Node* answerButtons_ = nullptr;
    Node* yesButton_ = nullptr;
    Node* noButton_ = nullptr;
    /// The layer of the explanation, and the panel in it.
    Node* message_ = nullptr;
    Node* messagePanel_ = nullptr;
    ResultDialog result_;
};

}  // namespace fox
