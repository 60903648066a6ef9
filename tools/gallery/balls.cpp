/*
 * Photographs the ball game: each board layout after two seconds of play, a level left alone until
 * it is lost, and levels 1 and 63 played through.
 */
#include <fmt/core.h>

#include <map>

#include "gallery.h"
#include "games/boards/balls/ball_levels.h"
#include "players/ball_player.h"

namespace fox::test {
namespace {

const Tour ballTour("balls", [](Gallery& app) {
    std::map<int, int> lastLevelOfLayout;
    // Later levels replace earlier ones: if 3 and 9 share a layout, 9 is played.
    for (int level = 1; level <= infoOf(Game::balls).levels; ++level)
        lastLevelOfLayout[balls::findLevel(level)->layout] = level;
    for (const auto& [layout, level] : lastLevelOfLayout) {
        app.open(Game::balls, level);
        playBalls(app, 2s);
        app.shoot(fmt::format("game35_layout_{:02}", layout));
    }
    app.open(Game::balls, 63);
    app.wait(601s);
    app.shoot("game35_fail");

    for (const auto& [level, name] : {std::pair{1, "game35_pass"}, {63, "game35_finish"}}) {
        app.open(Game::balls, level);
        playBalls(app);
        app.wait(1s);
        app.shoot(name);
    }
});

}  // namespace
}  // namespace fox::test
