/*
 * Holds the looks of the level selection screens, one table entry per game, and finds the entry
 * for a given game. The table is built on the first lookup and then shared by reference for the
 * rest of the run. Slots are mostly made by grid() from columns and rows in percent, while the
 * offsets of the level numbers are in design pixels.
 */
#include "levels/level_selection_table.h"

namespace fox {
namespace {

using Look = LevelSelectionLook;
using Dots = Look::Dots;
using enum Look::Variant;

/// The crossings of columns and rows, row by row.
std::vector<Vec2> grid(const std::vector<int>& columns, const std::vector<int>& rows) {
    std::vector<Vec2> slots;
    // Rows form the outer loop, so a row is filled before the next one starts. grid({25, 50, 75},
    // {70, 50, 30}) gives (25, 70), (50, 70), (75, 70), then (25, 50), and so on to nine slots.
    for (const int y : rows) {
        for (const int x : columns) slots.emplace_back(x, y);
    }
    return slots;
}

// For number offsets, which are in design pixels unlike the places in percent: {-0.5, 0} becomes a
// shift of half a percent of the design width to the left.
constexpr Vec2 percentInPixels(Vec2 percent) {
    return percent * designSize / 100;
}

// A field that an entry leaves out keeps its default from LevelSelectionLook: without `.dots` the
// optional stays empty, and without `.buttons` the back button stands at (10, 7). Inner braces
// without names fill the members in order of declaration, so Dots{{35, 13}, 6, 0.3} sets the first
// place, the step and the scale. Moving a member in the header therefore changes the meaning of
// these entries.
std::vector<Look> makeTable() {
    // With five columns these seven rows give 35 slots. `wide35` and `narrow35` differ in their
    // columns alone, so a change here moves the icons of every game that uses either.
    const std::vector<int> sevenRows{80, 70, 60, 50, 40, 30, 20};
    const std::vector<Vec2> wide35 = grid({10, 30, 50, 70, 90}, sevenRows);
    const std::vector<Vec2> narrow35 = grid({12, 31, 50, 69, 88}, sevenRows);
    // Three columns by four rows, shared by pictureSwap and eater. The cars entry has as many
    // slots but its own spacing.
    const std::vector<Vec2> twelve = grid({20, 50, 80}, {75, 57, 39, 21});
    const std::vector<Vec2> nine = grid({25, 50, 75}, {70, 50, 30});
    // clang-format off
    return {
        {.game = Game::fourChoice, .variant = buttons, .music = "game612_bgmusic_gate.mp3",
         .slots = grid({35, 65}, {79, 66, 53, 40, 27}), .iconScale = 0.7,
         .number = {.size = 46, .color = black, .scale = 0.5, .onClosedIcons = true},
         .buttons = {.back = {9, 7}}},
        {.game = Game::yesNo, .variant = buttons, .music = "game600_bgmusic_gate.mp3",
         .slots = wide35, .iconScale = 0.75, .number = {50, black, percentInPixels({0, 1}), 0.5}},
        {.game = Game::riddles, .variant = buttons, .music = "game598_bgmusic_gate.mp3",
         .slots = wide35, .iconScale = 0.9, .number = {46, black, {}, 0.5},
         .dots = Dots{{35, 13}, 6, 0.3}},
        {.game = Game::memory, .variant = buttons, .music = "game599_bgmusic_gate.mp3",
         .slots = grid({20, 40, 60, 80}, {80, 65, 50, 35, 20}), .iconScale = 0.8,
         .number = {27, white, percentInPixels({0, 1})},
         .buttons = {"game599_"}, .dots = Dots{{47, 13}, 6, 0.3, "game599_ball_selected.png"}},
        {.game = Game::pictureWords, .variant = buttons, .music = "game601_bgmusic_gate.mp3",
         .slots = wide35, .iconScale = 0.65, .number = {46, black, percentInPixels({-0.5, 0}), 0.5},
         .buttons = {"game601_"}, .dots = Dots{{47, 13}, 6, 0.3, "ball_selected3.png"}},
        {.game = Game::songs, .variant = buttons, .music = "game602_bgmusic_gate.mp3",
         .slots = wide35, .iconScale = 0.7, .number = {46, black, {}, 0.5},
         .dots = Dots{{41, 13}, 6, 0.3}},
        {.game = Game::idiomBoard, .variant = buttons, .music = "bgmusic_game55_gate.mp3",
         .slots = narrow35, .iconScale = 0.9, .number = {27, black},
         .buttons = {.back = {10, 8}}, .dots = Dots{{45, 8}, 10, 0.5},
         .effectsObey = Switch::music, .restartsMusicOnEveryPage = true},
        {.game = Game::pictureIdioms, .variant = buttons, .music = "game596_bgmusic_gate.mp3",
         .slots = narrow35, .iconScale = 0.8, .number = {46, white, {}, 0.5},
         .buttons = {.prefix = "game596_", .pagingScale = 0.6},
         .dots = Dots{{20, 13}, 4, 0.25, "game596_ball_selected.png"}, .effectsObey = Switch::music},
        {.game = Game::lights, .variant = pulse, .music = "bgmusic_game31_gate.mp3",
         .slots = grid({12, 31, 50, 69, 88}, {80, 68, 56, 44, 32, 20}), .iconScale = 0.65,
         .number = {28, white, {-2, 1}}, .dots = Dots{{45, 8}, 10, 0.5}},
        {.game = Game::cars, .variant = pulse, .music = "bgmusic_game34_gate.mp3",
         .slots = grid({25, 50, 75}, {75, 60, 45, 30}), .iconScale = 0.95,
         .number = {29, black, {0, 8}}, .dots = Dots{{35, 15}, 10, 0.5}},
        {.game = Game::pictureSwap, .variant = pulse, .music = "bgmusic_game14_gate.mp3",
         .slots = twelve, .iconScale = 0.8, .number = {32, white, {-1, 1}}},
        {.game = Game::balls, .variant = pulse, .music = "bgmusic_game35_gate.mp3",
         .slots = nine, .iconScale = 0.95, .number = {27, black, {-1, 6}}, .dots = Dots{{20, 15}, 10, 0.5}},
        {.game = Game::fruit, .variant = pulse, .music = "bgmusic_game23_gate.mp3",
         .slots = wide35, .iconScale = 0.6, .number = {26, white, {0, 1}}, .dots = Dots{{45, 7}, 10, 0.5}},
        {.game = Game::eater, .variant = pulse, .music = "bgmusic_game4_gate.mp3",
         .slots = twelve, .iconScale = 0.8, .number = {32, white, {-1, 1}}},
        {.game = Game::platformer, .variant = pulse, .music = "bgmusic_game1_gate.mp3",
         .slots = {{25, 75}, {75, 63}, {25, 50}, {75, 38}, {25, 25}}, .iconScale = 0.65,
         .number = {35, white, {2, 1}},
         .dots = Dots{{45, 15}, 10, 0.5, "game1_ball_selected.png", "game1_ball.png"}},
        {.game = Game::rotation, .variant = pulse, .music = "bgmusic_game33_gate.mp3",
         .slots = nine, .iconScale = 0.95, .number = {29, black, {0, 8}}, .dots = Dots{{45, 15}, 10, 0.5}},
    };
    // clang-format on
}

}  // namespace

const LevelSelectionLook& levelSelectionLookOf(Game game) {
    // Built once, on the first call. The vector is const and never grows, so the references handed
    // out stay valid until the program ends.
    static const std::vector<Look> table = makeTable();
    // The result of the search is dereferenced at once, so each game passed in needs an entry in
    // makeTable(). If a game had two entries, the first would win.
    return *std::ranges::find(table, game, &Look::game);
}

}  // namespace fox
