#pragma once

#include <string>
#include <vector>

#include "games/boards/picture_swap/swap_board.h"
#include "games/common/timed_sence.h"

namespace fox {

/// The picture swap: exchange pieces, two at a time, until the picture is whole.
class GameSence14 : public TimedSence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<GameSence14>(level); }
    explicit GameSence14(int level);

private:
    enum class Phase { preview, ready, selected, swapping };

    void playTouchBegan(const Touch& touch) override;
    void secondPassed() override;

    void startGame();
    void initObjData();
    void addMoveSprite(int piece);
    void pieceTapped(int piece);
    void swapWithSelected(int piece);
    void moveToCallback();
    /// Where the board has the piece, in scene units.
    Vec2 placeOf(int piece) const;

    std::string picture_;
    SwapBoard board_;
    Phase phase_ = Phase::preview;
    int selected_ = 0;
    Node* preview_ = nullptr;
    Node* startButton_ = nullptr;
    std::vector<Sprite*> pieces_;
};

}  // namespace fox
