#pragma once

#include <array>
#include <vector>

#include "games/common/timed_sence.h"
#include "games/rotation/rotation_board.h"

namespace fox {

/// The rotation puzzle: turn rows and columns until the large board matches the small one.
class GameSence33 : public TimedSence {
public:
    static ScreenPtr createScene(int level) { return std::make_unique<GameSence33>(level); }
    explicit GameSence33(int level);

private:
    enum class Direction { up, down, left, right };

    struct DirectionButton {
        Direction direction;
        const char* picture;
        Node* node = nullptr;
    };

    void initGateInfo(int level);
    void addBlock();
    void addDirectionBtn();
    void playTouchBegan(const Touch& touch) override;
    void timeIsUp() override;

    void select(int cell);
    /// At the ends of the row and the column of `cell`, which is in percent of the window.
    void showDirectionBtn(Vec2 cell);
    /// Turns the selected row or column.
    void turn(Direction direction);

    RotationBoard board_;
    std::vector<Sprite*> cells_;
    int row_ = 0;
    int column_ = 0;
    std::array<DirectionButton, 4> buttons_{{{Direction::up, "game33_direction_up.png"},
                                             {Direction::down, "game33_direction_down.png"},
                                             {Direction::left, "game33_direction_left.png"},
                                             {Direction::right, "game33_direction_right.png"}}};
};

}  // namespace fox
