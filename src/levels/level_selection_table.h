#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/game_catalogue.h"
#include "app/game_util.h"
#include "app/layout.h"

namespace fox {

/// What sets one game's level selection apart. Places are in percent of the window. The background and the
/// icons are named after the game's number.
struct LevelSelectionLook {
    enum class Variant {
        /// The quizzes and word games: previous and next buttons, and a flip back to the hub.
        buttons,
        /// The puzzles and action games: the next level pulses, and the way back fades down.
        pulse,
    };

    struct Number {
        float size = 0;
        Color color;
        Vec2 offset;  ///< From the icon, in design pixels.
        double scale = 1;
        bool onClosedIcons = false;
    };

    struct Buttons {
        std::string prefix;  ///< Before "btn_fallback.png", "btn_prev.png" and "btn_next.png".
        Vec2 back{10, 7};    ///< The other two stand at the same height.
        double pagingScale = 1;
    };

    struct Dots {
        Vec2 first;
        float step = 0;
        double scale = 1;
        std::string selected = "ball_selected.png";
        std::string plain = "ball.png";
    };

    Game game;
    Variant variant;
    std::string music;
    std::vector<Vec2> slots;
    double iconScale = 1;
    Number number;
    Buttons buttons;
    std::optional<Dots> dots;
    Switch effectsObey = Switch::none;
    bool restartsMusicOnEveryPage = false;
};

const LevelSelectionLook& levelSelectionLookOf(Game game);

}  // namespace fox
