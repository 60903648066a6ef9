#pragma once

#include <optional>

#include "games/common/play_sence.h"
#include "games/common/points_balance.h"
#include "games/questions/choice_panel.h"
#include "games/questions/quiz_round.h"

namespace fox {

/// The picture-memory quiz: a picture to memorise, then three questions about it and a star for each right
/// answer. A level cannot be failed.
class Game599GameSence : public PlaySence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<Game599GameSence>(level); }
    explicit Game599GameSence(int level);

    void touchBegan(const Touch& touch) override;

private:
    enum class Phase { memorising, question, verdict, result };

    void addTopBar();
    /// Adds the level's picture in its frame, at a height in percent of the window.
    void addScene(float y, Node* layer);
    void startAsk();
    void addAskAndAnswer();
    void showQuestion();
    void playReplayClick() const override;
    void userSelectAnswer(int choice);
    void playPointAnimamFinishCallback() const;
    void blinkCallback(bool right);
    void saveResult();
    void showResult();

    QuizRound round_ = memoryRound();
    PointsBalance points_{Game::memory};
    Phase phase_ = Phase::memorising;
    Node* backButton_ = nullptr;
    /// The layer of all that goes when the questions start.
    Node* memorising_ = nullptr;
    Node* timeUpButton_ = nullptr;
    std::optional<ChoicePanel> panel_;
    Node* resultBackButton_ = nullptr;
    Node* nextButton_ = nullptr;
};

}  // namespace fox
