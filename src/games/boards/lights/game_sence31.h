#pragma once

#include <vector>

#include "games/boards/lights/light_board.h"
#include "games/common/timed_sence.h"

namespace fox {

/// The lights puzzle: light every lantern.
class GameSence31 : public TimedSence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<GameSence31>(level); }
    explicit GameSence31(int level);

private:
    void initGateInfo(int level);
    void addLight();
    void playTouchBegan(const Touch& touch) override;
    void timeIsUp() override;
    /// Fades a cell's picture to what the board now holds.
    void changeLight(int cell);

    LightBoard board_;
    std::vector<Sprite*> lights_;
};

}  // namespace fox
