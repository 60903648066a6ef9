/*
 * Shows a `LightBoard` as a grid of pictures and turns touches into taps on it. The board changes
 * first and returns the changed cells; their pictures then fade to the new state, and the board is
 * asked whether the level is won. The position of a picture in `lights_` is its cell number, which
 * links the two.
 */
#include "games/boards/lights/game_sence31.h"

#include <algorithm>
#include <array>

#include "games/common/grid.h"

namespace fox {
namespace {

using Light = LightBoard::Light;

const TimedFrame frame{.background = "game31_gamebg.png",
                       .levelAt = Vec2{28, 87},
                       .counter = TimedFrame::Counter::moves,
                       .counterAt = {72, 87},
                       .backAt = {10, 77},
                       .retryAt = Vec2{90, 77},
                       .resultBannerY = 15,
                       .resultButtonsY = 8};

// In percent of the window, for grids of three, four and five columns or rows.
constexpr int smallestSide = 3;
// Indexed by the side less 3: three columns start at 33 and stand at 33, 50 and 67. Other sizes
// than three to five make `at` throw.
constexpr std::array leftColumnX{33, 25, 16};
constexpr std::array topRowY{48, 52, 55};
constexpr Vec2 cellStep{17, -9};

/// From on to off.
std::vector<std::string> lightFrames() {
    return numberedPictures("game31_light_", 4);
}

}  // namespace

GameSence31::GameSence31(int level) : TimedSence(Game::lights, level, frame) {
    initGateInfo(level);
}

void GameSence31::initGateInfo(int level) {
    board_ = LightBoard(lightLevel(level));
    // A number that is no level gives no cells, and `addLight` would then look up a side of 0 in
    // the tables.
    if (board_.cellCount() > 0) addLight();
}

void GameSence31::addLight() {
    const std::vector<std::string> frames = lightFrames();
    const Grid grid{
        .columns = board_.columns(),
        .first = {leftColumnX.at(board_.columns() - smallestSide), topRowY.at(board_.rows() - smallestSide)},
        .step = cellStep};
    for (int cell = 0; cell < board_.cellCount(); ++cell) {
        const Light light = board_.at(cell);
        // Hidden cells get an invisible picture too, since leaving them out would shift the
        // indices of the later cells.
        lights_.push_back(addPicture(light == Light::on ? frames.front() : frames.back(),
                                     {.at = grid.at(cell), .scale = 0.6, .visible = light != Light::hidden}));
    }
}

void GameSence31::playTouchBegan(const Touch& touch) {
    if (state() != State::playing) return;
    const auto hit = std::ranges::find_if(lights_, [&](Sprite* light) { return light->isHit(touch.point); });
    if (hit == lights_.end()) return;

    playEffect("game31_click.mp3");
    countMove();
    // The index of the picture hit is the cell to tap.
    for (const int cell : board_.tap(static_cast<int>(hit - lights_.begin()))) changeLight(cell);
    if (board_.isGameFinish()) win();
}

void GameSence31::timeIsUp() {
    board_.isGameFinish() ? win() : lose();
}

// Reads the state after the tap, so it must follow `tap`. The frames run from on to off and are
// reversed for a light that has come on.
void GameSence31::changeLight(int cell) {
    std::vector<std::string> frames = lightFrames();
    if (board_.at(cell) == Light::on) std::ranges::reverse(frames);
    lights_[cell]->run(animate(frames, 0.1s));
}

}  // namespace fox
