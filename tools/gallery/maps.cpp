#include <fmt/core.h>

#include "gallery.h"
#include "players/diver.h"

namespace fox::test {
namespace {

/// Every level's whole world as it starts: shrunk into the window, without the frame.
void shootMaps(Gallery& app, const MapFormat& format) {
    const Size world = format.worldSize();
    app.setSceneSize(world);
    for (int level = 1; level <= infoOf(format.game).levels; ++level) {
        app.open(format.game, level);
        auto& screen = app.screen<MapSence>();
        for (Node* node : screen.children()) node->setVisible(node->z() <= screen.world().z());
        screen.world().setPosition({});
        screen.world().setScale(designSize / world);
        app.shoot(fmt::format("game{}_map_{:02}", numberOf(format.game), level));
    }
}

bool isPlaying(const Gallery& app) {
    return app.screen<MapSence>().state() == TimedSence::State::playing;
}

void shootResult(Gallery& app, const std::string& name) {
    app.wait(0.3s);
    app.shoot(name + "_moment");
    app.wait(2s);
    app.shoot(name);
}

const Tour eater("eater", [](Gallery& app) {
    app.open(Game::eater, 1);
    app.wait(0.5s);
    app.shoot("game4_start");
    Diver(app).play();
    shootResult(app, "game4_pass");

    for (int attempt = 0; attempt < 5; ++attempt) {
        app.open(Game::eater, 12);
        Diver diver(app);
        for (int size = 2; size <= 5; ++size) {
            const auto grown = [&] { return app.shows(fmt::format("game4_game_top_{}.png", size)); };
            while (!grown() && isPlaying(app)) diver.play(0.2s);
            app.shoot(fmt::format("game4_grown_{}", size));
        }
        if (diver.play()) break;
    }
    shootResult(app, "game4_finish");

    app.open(Game::eater, 12);
    app.press(fromPercent({55, 70}));
    app.waitUntil([&] { return !isPlaying(app); }, 120s);
    shootResult(app, "game4_fail");

    shootMaps(app, eaterMaps);
});

}  // namespace
}  // namespace fox::test
