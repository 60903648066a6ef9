/*
 * Shows the pattern to reach on a small board and the blocks to turn on a large one. Touching a
 * cell selects its row and column and puts four arrows at their ends; touching an arrow turns that
 * line in board_, after which the pictures are redrawn from the codes. The sprites never move, so
 * cells_ and the codes of board_ share one cell index. The game is won as soon as both boards
 * match.
 */
#include "games/rotation/game_sence33.h"

#include <fmt/core.h>

#include "games/common/grid.h"

namespace fox {
namespace {

// The background is the platformer's, whose name the top bar covers.
const TimedFrame frame{.seconds = 1000,
                       .background = "game1_gatebg.png",
                       .topBar = "game_top_small.png",
                       .topBarAt = {50, 95},
                       .barY = 95,
                       .levelAt = Vec2{76, 75},
                       .counter = TimedFrame::Counter::moves,
                       .counterAt = {76, 65},
                       .backAt = {90, 85}};

/// Where one of the two boards stands, in percent of the window.
struct BoardLook {
    Place backdrop;
    Grid cells;
    double blockScale;
};

constexpr BoardLook targetLook{
    .backdrop = {.at = {30, 75.7}, .scale = {0.365, 0.4}},
    .cells = {.columns = RotationBoard::side, .first = {12.8, 87}, .step = {4.3, -2.8}},
    .blockScale = 0.15};
// The vertical step is negative because percentages grow upwards while rows are counted downwards.
// Cell 0 is at (16.8, 50.5), and cell 80, eight steps on both ways, at (83.2, 9.7).
constexpr BoardLook playLook{
    .backdrop = {.at = {50, 30}, .scale = {0.7, 0.722}},
    .cells = {.columns = RotationBoard::side, .first = {16.8, 50.5}, .step = {8.3, -5.1}},
    .blockScale = 0.3};

std::string blockPicture(int code) {
    return fmt::format("game33_block_{}.png", code);
}

// Returns the sprites in cell order. The caller keeps them for the large board, whose pictures
// change, and drops them for the target, which stays as drawn.
std::vector<Sprite*> addBoard(Sence& screen, const BoardLook& look, const RotationBoard::Codes& codes) {
    screen.addPicture("game33_blockbg.png", look.backdrop);
    std::vector<Sprite*> cells(codes.size());
    for (int cell = 0; cell < RotationBoard::cellCount; ++cell) {
        cells[cell] = screen.addPicture(blockPicture(codes[cell]),
                                        {.at = look.cells.at(cell), .scale = look.blockScale});
    }
    return cells;
}

void blinkOnce(Node* node) {
    node->run(blinkAndShow(node, 0.3s, 2));
}

}  // namespace

GameSence33::GameSence33(int level) : TimedSence(Game::rotation, level, frame) {
    // A borrowed background cannot carry the rule.
    addPicture("game33_rule.png", {.at = {50, 61}});
    initGateInfo(level);
}

// The board must be filled before addBlock(), which picks the pictures by its codes.
void GameSence33::initGateInfo(int level) {
    board_ = RotationBoard(rotationLevel(level));
    addBlock();
    addDirectionBtn();
}

void GameSence33::addBlock() {
    addBoard(*this, targetLook, board_.target());
    cells_ = addBoard(*this, playLook, board_.current());
}

void GameSence33::addDirectionBtn() {
    // Taken by reference, so that the node is stored in buttons_ itself. The arrows stay hidden
    // until select() gives them a place.
    for (DirectionButton& button : buttons_) {
        button.node = addPicture(button.picture, {.scale = 0.8, .visible = false});
        scaleBigToSmallRepeat(button.node);
    }
}

void GameSence33::timeIsUp() {
    board_.isGameWin() ? win() : lose();
}

void GameSence33::playTouchBegan(const Touch& touch) {
    if (state() != State::playing) return;
    for (const DirectionButton& button : buttons_) {
        if (!button.node->isHit(touch.point)) continue;
        turn(button.direction);
        // Only the loop ends here; the cell test below still runs for this touch. The arrows are
        // centred outside the grid of cells.
        break;
    }
    if (const auto cell = firstHolding(cells_, touch.point)) select(*cell);
}

void GameSence33::select(int cell) {
    playEffect("ef_gamebtn.mp3");
    row_ = RotationBoard::rowOf(cell);
    column_ = RotationBoard::columnOf(cell);
    for (int other = 0; other < RotationBoard::cellCount; ++other) {
        // Picks 17 cells, nine in the row and nine in the column. The touched cell belongs to both
        // but blinks once.
        if (RotationBoard::rowOf(other) == row_ || RotationBoard::columnOf(other) == column_)
            blinkOnce(cells_[other]);
    }
    showDirectionBtn(playLook.cells.at(cell));
}

void GameSence33::showDirectionBtn(Vec2 cell) {
    // Must keep the order of buttons_: up, down, left, right. For cell 40, in row 4 and column 4,
    // the centre is (50, 30.1), so the arrows go to (50, 56.5), (50, 3.5), (7, 30.1) and (93,
    // 30.1).
    const std::array<Vec2, 4> upDownLeftRight{{{cell.x, 56.5}, {cell.x, 3.5}, {7, cell.y}, {93, cell.y}}};
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i].node->setVisible(true);
        buttons_[i].node->setPosition(fromPercent(upDownLeftRight[i]));
    }
}

// The selection stays as it is, so the same arrow can be pressed repeatedly to turn one line
// further. Each press counts as a move.
void GameSence33::turn(Direction direction) {
    playEffect("ef_gamebtn.mp3");
    countMove();
    switch (direction) {
        case Direction::up: board_.oneColUp(column_); break;
        case Direction::down: board_.oneColDown(column_); break;
        case Direction::left: board_.oneRowLeft(row_); break;
        case Direction::right: board_.oneRowRight(row_); break;
    }
    for (int cell = 0; cell < RotationBoard::cellCount; ++cell)
        cells_[cell]->setPicture(blockPicture(board_.current()[cell]));
    // Checked after the redraw, so that the finished pattern is on the screen when the game ends.
    if (board_.isGameWin()) win();
}

}  // namespace fox
