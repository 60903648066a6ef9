/*
 * Photographs the fruit game: its tutorials, a chain being drawn and cleared, and levels passed,
 * failed and finished.
 */
#include <fmt/core.h>

#include "gallery.h"
#include "players/fruit_player.h"

namespace fox::test {
namespace {

const Tour fruit("fruit", [](Gallery& app) {
    for (int level = 1; level <= lastFruitTutorial; ++level) {
        app.open(Game::fruit, level);
        app.wait(4s);
        app.shoot(fmt::format("game23_tutorial_{}", level));
    }
    app.open(Game::fruit, 28);
    app.wait(1.3s);
    app.shoot("game23_intro");

    FruitPlayer player(app);
    player.start(65);
    for (int move = 0; move < 4; ++move) player.play(player.bestMove().chain);
    // The chain is drawn but not let go, so it can be photographed before the release below starts
    // the clearing.
    player.draw(player.bestMove().chain);
    app.shoot("game23_chain");
    app.release({});
    app.wait(0.35s);
    app.shoot("game23_clearing");
    player.playLevel();
    app.shoot("game23_target_reached");
    app.wait(2s);
    app.shoot("game23_passed");

    player.start(6);
    app.wait(181s);
    app.shoot("game23_failed");

    // The level is then played on from this clearing to its end, which gives the finished picture.
    startLargestFruitClearing(app);
    app.wait(0.35s);
    app.shoot("game23_largest_clearing");
    player.playLevel();
    app.wait(2s);
    app.shoot("game23_finished");
});

}  // namespace
}  // namespace fox::test
