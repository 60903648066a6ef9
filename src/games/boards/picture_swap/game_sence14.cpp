/*
 * Runs the swap puzzle from a preview of the whole picture to the last exchange. The start button
 * hides the preview, shuffles the board and cuts the picture into sprites. After that `phase_`
 * decides what a tap means: the first selects a piece, the second exchanges it or lets it go, and
 * taps during the move are refused. The board says where each piece belongs at the moment, and the
 * sprites follow it.
 */
#include "games/boards/picture_swap/game_sence14.h"

#include <fmt/core.h>

#include "games/common/grid.h"

namespace fox {
namespace {

const TimedFrame frame{.background = "game14_gamebg.png",
                       .barY = 94,
                       .levelAt = Vec2{25, 87},
                       .counter = TimedFrame::Counter::seconds,
                       .counterAt = {62, 87},
                       .backAt = {90, 87},
                       .z = 3};

// In design pixels, which are also the picture's.
constexpr Size pieceSize{100, 100};
/// The top left corners of the pieces, from the picture's own.
constexpr Grid cuts{.columns = SwapBoard::columns, .step = pieceSize};
// The scene's y grows upwards, so the step down a row is negative: cell 0 is at 90, 570 and the
// one beside it at 190, 570.
constexpr Grid cells{.columns = SwapBoard::columns, .first = {90, 570}, .step = {pieceSize.x, -pieceSize.y}};

constexpr Duration swapTime = 1s;

}  // namespace

GameSence14::GameSence14(int level)
    : TimedSence(Game::pictureSwap, level, frame), picture_(fmt::format("game14_{}.jpg", level)) {
    preview_ = addLayer();
    addPicture("game14_picbgback.png", {.at = {50, 48}, .scale = 0.72, .layer = preview_});
    addPicture(picture_, {.at = {50, 48}, .scale = 0.7, .layer = preview_});
    startButton_ = addPicture("game14_game_start.png", {.at = {50, 10}, .scale = 0.85, .layer = preview_});
}

// The clock stands still while the player studies the preview.
void GameSence14::secondPassed() {
    if (phase_ != Phase::preview) TimedSence::secondPassed();
}

void GameSence14::playTouchBegan(const Touch& touch) {
    if (startButton_->isHit(touch.point)) {
        playClick();
        startGame();
    } else if (const auto piece = firstHolding(pieces_, touch.point)) {
        pieceTapped(*piece);
    }
}

void GameSence14::startGame() {
    addPicture("game14_picbgback.png", {.at = {50, 40}, .scale = 1.02, .z = -1});
    addPicture("game14_picbg.png", {.at = {50, 40}, .z = -1});
    preview_->setVisible(false);
    phase_ = Phase::ready;
    initObjData();
}

void GameSence14::initObjData() {
    seedRandom();
    // Before the sprites are made, because each is placed by the cell the board gives its piece.
    board_.deal();
    for (int piece = 0; piece < SwapBoard::suiPianNum; ++piece) addMoveSprite(piece);
}

void GameSence14::addMoveSprite(int piece) {
    Sprite* sprite = addPicture(picture_, {.at = atPoint(placeOf(piece))});
    // Cut by the piece's number but placed by its cell, which is what scrambles the picture.
    // Sprites are added in piece order, so the index in `pieces_` is the piece.
    sprite->crop({cuts.at(piece), pieceSize});
    pieces_.push_back(sprite);
}

Vec2 GameSence14::placeOf(int piece) const {
    return fromDesign(cells.at(board_.cellOf(piece)));
}

void GameSence14::pieceTapped(int piece) {
    playEffect("ef_gamebtn.mp3");
    if (phase_ == Phase::ready) {
        phase_ = Phase::selected;
        selected_ = piece;
        blink(pieces_[piece]);
    } else if (phase_ == Phase::selected) {
        // Ends the blinking. Tapping the selected piece again only deselects it.
        pieces_[selected_]->stopActions();
        phase_ = Phase::ready;
        if (piece != selected_) swapWithSelected(piece);
    } else {
        playEffect("ef_wrong.mp3");
    }
}

void GameSence14::swapWithSelected(int piece) {
    // Refuses taps until `moveToCallback`, so no second exchange can start during the move.
    phase_ = Phase::swapping;
    // Comes before the moves, as `placeOf` then gives the new places.
    board_.swap(selected_, piece);
    // Both moves end in the same frame, so one of them speaks for both.
    pieces_[selected_]->run(moveTo(swapTime, placeOf(selected_)));
    pieces_[piece]->run(sequence(moveTo(swapTime, placeOf(piece)), call([this] { moveToCallback(); })));
}

void GameSence14::moveToCallback() {
    phase_ = Phase::ready;
    // The game may have ended while the pieces were moving, and a finished picture then no longer
    // wins.
    if (state() != State::playing || !board_.isGameWin()) return;
    playEffect("ef_win.mp3");
    win();
}

}  // namespace fox
