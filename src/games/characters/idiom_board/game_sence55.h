#pragma once

#include "games/characters/idiom_board/idiom_board.h"
#include "games/common/play_sence.h"
#include "games/common/points_balance.h"
#include "games/common/text_cell.h"

namespace fox {

/// The idiom board: find every idiom among the shuffled characters before the time is up.
class GameSence55 : public PlaySence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<GameSence55>(level); }
    explicit GameSence55(int level);

    void touchBegan(const Touch& touch) override;

private:
    enum class Phase { picking, judging, hintShown };
    /// Apart from the phase, since a judging or a hint may outlast the time.
    enum class Outcome { open, won, lost };

    void keyback() override;

    void runProgess();
    void addSelectFonts();

    void cellTapped(int cell);
    void startValidate();
    void addRoundMsg(bool right);
    void addRoundMsgCallBack(bool right);
    void clearPicks();
    void resetSelectData();

    void helpTapped();
    void showHelp();
    void closeHint();
    /// Points count only in a level not yet passed. They change at once; the picture follows.
    void changePoints(int amount);

    void tick();
    void win();
    void showResult(bool won);
    bool isOver() const { return outcome_ != Outcome::open; }

    IdiomBoard board_;
    PointsBalance points_;
    Phase phase_ = Phase::picking;
    Outcome outcome_ = Outcome::open;
    int timeLeft_;
    int endTicks_ = 0;

    Node* backButton_ = nullptr;
    Node* helpButton_ = nullptr;
    ProgressBar* bar_ = nullptr;
    std::vector<TextCell> cells_;
    Node* hintPanel_ = nullptr;
    Label* hintLabel_ = nullptr;
};

}  // namespace fox
