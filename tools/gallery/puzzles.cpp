/*
 * Photographs three puzzles: lights, picture swap and rotation. Each tour shows its game in play,
 * lost after a long wait without moves, and won with the help of a solver that plays on the open
 * screen. Every result needs a newly opened level, since the one before has ended.
 */
#include "gallery.h"
#include "players/lights_player.h"
#include "players/rotation_player.h"
#include "players/swap_player.h"

namespace fox::test {
namespace {

const Tour lights("lights", [](Gallery& app) {
    app.open(Game::lights, 43);
    app.shoot("game31_play_large");
    app.wait(601s);
    app.shoot("game31_lost");

    app.open(Game::lights, 2);
    app.shoot("game31_play");
    solveLights(app);
    // Short enough to catch the fading, which is over by the time of the next picture.
    app.wait(0.15s);
    app.shoot("game31_fading");
    app.wait(1s);
    app.shoot("game31_won");

    app.open(Game::lights, 60);
    solveLights(app);
    app.wait(1s);
    app.shoot("game31_finished");
});

const Tour pictureSwap("picture_swap", [](Gallery& app) {
    app.open(Game::pictureSwap, 1);
    app.shoot("game14_preview");
    app.tap("game14_game_start.png");
    app.shoot("game14_play");
    // A single swap comes first so that it can be caught in motion. The second wait lets it finish
    // before the solver reads the board.
    swapOnePieceHome(app);
    app.wait(0.3s);
    app.shoot("game14_swapping");
    app.wait(1s);
    solvePictureSwap(app);
    app.wait(1s);
    app.shoot("game14_won");

    app.open(Game::pictureSwap, 12);
    app.tap("game14_game_start.png");
    app.wait(601s);
    app.shoot("game14_lost");
});

const Tour rotation("rotation", [](Gallery& app) {
    app.open(Game::rotation, 18);
    app.shoot("game33_play");
    app.tap(rotationCell(0, 5));
    app.wait(0.6s);
    app.shoot("game33_selected");
    app.wait(1001s);
    app.shoot("game33_lost");

    app.open(Game::rotation, 7);
    solveRotation(app);
    app.wait(1s);
    app.shoot("game33_won");
});

}  // namespace
}  // namespace fox::test
