/*
 * Photographs the two games played on large maps, both in play and as whole maps. A Diver or a
 * Climber plays the level that is open, and isPlaying tells when it has ended. Each tour closes
 * with shootMaps, which moves the world past a fixed view and joins the views into one image per
 * level.
 */
#include <fmt/core.h>

#include <algorithm>

#include "gallery.h"
#include "players/climber.h"
#include "players/diver.h"

namespace fox::test {
namespace {

/// Every level's whole world as it starts, without the frame, pieced together from views of it.
void shootMaps(Gallery& app, const MapFormat& format) {
    constexpr int bytesPerPixel = 4;
    const int width = format.columns * format.cell;
    const int height = format.rows * format.cell;
    for (int level = 1; level <= infoOf(format.game).levels; ++level) {
        app.open(format.game, level);
        auto& screen = app.screen<MapSence>();
        // Hides whatever lies above the world, so that the frame does not appear in each view.
        for (Node* node : screen.children()) node->setVisible(node->z() <= screen.world().z());

        Image whole{width, height, std::vector<std::uint8_t>(width * height * bytesPerPixel)};
        for (int top = 0; top < height; top += static_cast<int>(designSize.y)) {
            for (int left = 0; left < width; left += static_cast<int>(designSize.x)) {
                // The image counts down from the top, the world up from the bottom. With a world
                // 2000 high and a view of 800, top 0 puts the world at y -1200, so its upper edge
                // meets the upper edge of the view.
                screen.world().setPosition(Vec2{-left, top - height} + Vec2{0, designSize.y});
                const Image view = app.photograph();
                // The last views may reach past the edge of the map, so only the part inside is
                // copied. In the same example the third view begins at 1600 and gives 400 rows.
                for (int row = 0; row < std::min(view.height, height - top); ++row) {
                    std::copy_n(&view.rgba[row * view.width * bytesPerPixel],
                                std::min(view.width, width - left) * bytesPerPixel,
                                &whole.rgba[((top + row) * width + left) * bytesPerPixel]);
                }
            }
        }
        app.save(fmt::format("game{}_map_{:02}", numberOf(format.game), level), whole);
    }
}

// The open screen must be a map game's.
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

    // The diver may lose, so it gets up to five attempts. Each one writes the growth pictures
    // again under the same names.
    for (int attempt = 0; attempt < 5; ++attempt) {
        app.open(Game::eater, 12);
        Diver diver(app);
        for (int size = 2; size <= 5; ++size) {
            // Play goes on in short steps so that a new size is noticed soon. The loop also stops
            // when the level ends, or a lost attempt would never leave it.
            const auto grown = [&] { return app.shows(fmt::format("game4_game_top_{}.png", size)); };
            while (!grown() && isPlaying(app)) diver.play(0.2s);
            app.waitUntil([&] { return app.shows("game4_hero_"); }, 0.2s);  // It blinks.
            app.shoot(fmt::format("game4_grown_{}", size));
        }
        if (diver.play()) break;
    }
    shootResult(app, "game4_finish");

    app.open(Game::eater, 12);
    // The finger stays down, and no diver steers until the level is over.
    app.press(fromPercent({55, 70}));
    app.waitUntil([&] { return !isPlaying(app); }, 120s);
    shootResult(app, "game4_fail");

    shootMaps(app, eaterMaps);
});

const Tour platformer("platformer", [](Gallery& app) {
    for (const int level : {1, 2, 6, 10}) {
        app.open(Game::platformer, level);
        Climber climber(app);
        app.wait(0.1s);
        if (level == 1) app.shoot("game1_start");
        climber.play(30s);
        app.shoot(fmt::format("game1_play_{:02}", level));
        climber.play();
        if (level == 1 || level == 10) shootResult(app, level == 1 ? "game1_pass" : "game1_finish");
    }

    // Climbs for 25 seconds and then stands idle until the level ends.
    app.open(Game::platformer, 7);
    Climber(app).play(25s);
    app.waitUntil([&] { return !isPlaying(app); }, 600s);
    shootResult(app, "game1_fail");

    shootMaps(app, platformerMaps);
});

}  // namespace
}  // namespace fox::test
