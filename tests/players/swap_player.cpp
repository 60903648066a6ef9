#include "players/swap_player.h"

namespace fox::test {
namespace {

/// Where in the frame the part of the picture belongs that the piece shows.
Vec2 homeOf(const Driver& app, const Sprite& piece) {
    const Rect frame = app.picture("game14_picbg.png").box();
    return frame.origin + piece.part().centre() * frame.size;
}

}  // namespace

std::vector<Sprite*> misplacedPieces(const Driver& app) {
    std::vector<Sprite*> pieces = app.pictures("game14_");
    std::erase_if(pieces, [&](const Sprite* piece) {
        return !piece->picture().ends_with(".jpg") || (piece->position() - homeOf(app, *piece)).length() < 1;
    });
    return pieces;
}

void swapOnePieceHome(Driver& app) {
    const Sprite& piece = *misplacedPieces(app).at(0);
    app.tap(piece);
    app.wait(0.5s);
    app.tap(homeOf(app, piece));
}

void solvePictureSwap(Driver& app) {
    // Every swap mends a piece; the count only keeps a broken screen from being played for ever.
    for (auto left = misplacedPieces(app).size(); left > 0 && !misplacedPieces(app).empty(); --left) {
        swapOnePieceHome(app);
        app.wait(1s);
    }
}

}  // namespace fox::test
