#pragma once

#include <optional>
#include <vector>

#include "games/common/play_sence.h"
#include "games/common/points_balance.h"
#include "games/common/result_dialog.h"
#include "games/common/text_cell.h"
#include "games/questions/songs/song_choices.h"

namespace fox {

/// The song quiz: listen to a tune, then pick its title from ten. The songs are the question, so they play
/// whatever the music switch says.
class Game602GameSence : public PlaySence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<Game602GameSence>(level); }
    explicit Game602GameSence(int level);

    void touchBegan(const Touch& touch) override;

private:
    enum class Phase { listening, choosing, verdict, passed, failed };

    void keyback() override;
    void addTopBar();
    void startListening();
    void pushStopButtonOrTimeUp();
    void addAnswer();
    void choiceTouched(Vec2 point);
    /// Sells a hint, or refuses it if the player cannot pay or it has nothing more to give.
    bool buyHint(const Node& button, int price, bool helps);
    void showRightAnswer();
    void choose(int place);
    void flyPoints(int change, const Node& from);
    void playPointAnimamFinishCallback();
    void resultBlinkCallback(int title);
    void addResultSprites(bool passed, int title);
    void addStar();

    PointsBalance points_{Game::songs};
    Phase phase_ = Phase::listening;
    Node* backButton_ = nullptr;
    /// The layer of the singer, the bar and the stop button.
    Node* listening_ = nullptr;
    Node* stopButton_ = nullptr;
    /// The layer of the titles and the hint buttons.
    Node* choosing_ = nullptr;
    Node* deleteButton_ = nullptr;
    Node* answerButton_ = nullptr;
    Node* hand_ = nullptr;
    std::optional<SongChoices> choices_;
    std::vector<TextCell> titles_;
    ResultDialog result_;
};

}  // namespace fox
