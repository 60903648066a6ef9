#pragma once

#include <algorithm>
#include <array>

namespace fox {

/// The games, by the numbers that their class names, assets and settings keys carry.
enum class Game {
    fourChoice = 612,
    yesNo = 600,
    riddleLibrary = 616,
    riddles = 598,
    memory = 599,
    pictureWords = 601,
    songs = 602,
    idiomBoard = 55,
    pictureIdioms = 596,
    lights = 31,
    cars = 34,
    pictureSwap = 14,
    balls = 35,
    fruit = 23,
    eater = 4,
    platformer = 1,
    rotation = 33,
};

constexpr int numberOf(Game game) {
    return static_cast<int>(game);
}

struct GameInfo {
    Game game;
    int levels = 0;
    int levelsPerPage = 0;
    /// The balance of a new player, in the games that keep points.
    int startingPoints = 0;
};

/// In the order of the hub.
inline constexpr std::array<GameInfo, 17> gameCatalogue{{
    {Game::fourChoice, 10, 10},
    {Game::yesNo, 35, 35},
    {Game::riddleLibrary},
    {Game::riddles, 210, 35, 100},
    {Game::memory, 40, 20, 0},
    {Game::pictureWords, 70, 35, 50},
    {Game::songs, 140, 35, 50},
    {Game::idiomBoard, 70, 35, 300},
    {Game::pictureIdioms, 560, 35, 100},
    {Game::lights, 60, 30},
    {Game::cars, 48, 12},
    {Game::pictureSwap, 12, 12},
    {Game::balls, 63, 9},
    {Game::fruit, 70, 35},
    {Game::eater, 12, 12},
    {Game::platformer, 10, 5},
    {Game::rotation, 18, 9},
}};

constexpr const GameInfo& infoOf(Game game) {
    return *std::ranges::find(gameCatalogue, game, &GameInfo::game);
}

/// The page of the game's level selection that holds `level`; the last page for a level beyond the last.
constexpr int pageOfLevel(Game game, int level) {
    return (std::min(level, infoOf(game).levels) - 1) / infoOf(game).levelsPerPage + 1;
}

}  // namespace fox
