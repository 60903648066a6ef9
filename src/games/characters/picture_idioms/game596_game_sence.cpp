/*
 * Sets up a level of the picture idioms; the play itself is run by AnswerSence. The constructor
 * hands the base a fixed style, the characters of this level's answer and a pool of distractors,
 * then adds the clue picture. Both sets of characters come from one text table with a running
 * number, so the level alone decides which keys are read.
 */
#include "games/characters/picture_idioms/game596_game_sence.h"

#include <fmt/core.h>

namespace fox {
namespace {

using Help = AnswerStyle::Help;

// Every level takes up exactly this many keys in the text table, so changing it shifts the
// characters of all levels after the first.
constexpr int idiomLength = 4;
/// The distractors are the characters of the first 140 levels.
constexpr int distractorKeys = 140 * idiomLength;

const AnswerStyle pictureIdiomsStyle{
    .game = Game::pictureIdioms,
    .back = {"game596_btn_back.png", {90, 82}, 0.3},
    .level = {.badge = {"game596_gate.png", {15, 82}, 0.65}, .numberAt = {17, 82}},
    .points = {.badge = {"game596_point.png", {40, 82}, 0.65}, .numberAt = {42, 82}},
    .helps =
        {{.picture = {"game596_button_help.png", {60, 82}, 0.3}, .gives = Help::twoCharacters, .price = 2},
         {.picture = {"game596_button_answer.png", {75, 82}, 0.3}, .gives = Help::wholeAnswer, .price = 5}},
    .slots = {.y = 35, .scale = 0.22, .color = black, .rightColor = {4, 137, 4}},
    .tiles = {.firstAt = {11.5, 25}, .scale = 0.8, .color = white},
    .sounds = {.obey = Switch::music,
               .click = "game596_buttonclick.mp3",
               .refusal = "game596_wrong.mp3",
               .coin = "game596_money.mp3",
               .right = "game596_game_success.mp3",
               .wrong = "game596_game_fail.mp3"},
    .tick = 0.5s,
    .judgingTick = 4,
    .result = {.success = "game596_result_success.png",
               .finish = "game596_result_finish.png",
               .fail = "game596_result_fail.png",
               .at = {50, 17},
               .scale = {0.9, 0.8},
               .main = {"game596_btn_main.png", {25, 12}},
               .retry = {"game596_btn_retry.png", {50, 12}},
               .next = {"game596_btn_start.png", {75, 12}},
               .z = 2},
};

/// The text table numbers the characters of all levels through, from 1.
Characters charactersFrom(int firstKey, int count) {
    // For level 3 the constructor passes (3 - 1) * 4 + 1 = 9, and keys 9 to 12 are read.
    Characters characters;
    for (int key = firstKey; key < firstKey + count; ++key)
        characters.push_back(texts().text(fmt::format("game596_font_{}", key)));
    return characters;
}

}  // namespace

// The distractor pool is the same for every level, keys 1 to 560, so in the first 140 levels it
// also contains the characters of the answer itself.
Game596GameSence::Game596GameSence(int level)
    : AnswerSence(pictureIdiomsStyle, level, charactersFrom((level - 1) * idiomLength + 1, idiomLength),
                  charactersFrom(1, distractorKeys)) {
    addPicture("game596_picbg.png", {.at = {50, 59}, .scale = 0.66});
    addPicture(fmt::format("game596_obj_{}.jpg", level), {.at = {50, 59}});
}

}  // namespace fox
