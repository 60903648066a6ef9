/*
 * Photographs the car game as it starts, after 601 seconds without a move, and solved.
 */
#include "gallery.h"
#include "players/car_player.h"

namespace fox::test {
namespace {

const Tour cars("cars", [](Gallery& app) {
    app.open(Game::cars, 1);
    app.shoot("game34_first");
    app.open(Game::cars, 5);
    app.shoot("game34_crowded");
    app.wait(601s);
    app.shoot("game34_fail");

    for (const auto& [level, name] : {std::pair{4, "game34_pass"}, {48, "game34_finish"}}) {
        app.open(Game::cars, level);
        // The whole solution is worked out before the first slide, so the slides must be played in
        // order.
        for (const CarSlide& slide : solveCars(app)) playSlide(app, slide);
        app.wait(1s);
        app.shoot(name);
    }
});

}  // namespace
}  // namespace fox::test
