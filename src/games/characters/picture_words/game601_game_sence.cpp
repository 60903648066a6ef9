/*
 * Sets up a level of the picture words on top of GuessingSence, which gets the style, the answer
 * and the distractors from here. The text table stores an answer as a length and one entry for
 * each character, so answers may differ in length. The constructor then adds the background and
 * the level's picture.
 */
#include "games/characters/picture_words/game601_game_sence.h"

#include <fmt/core.h>

namespace fox {
namespace {

// A pass of the last level shows the same picture as any other pass, and differs only in that the
// dialog offers no next button.
const AnswerStyle pictureWordsStyle{
    .game = Game::pictureWords,
    .topBar = {{"game601_game_top_bg.png", {50, 83.5}, {0.8, 0.33}}},
    .back = {"game601_game_top_btn_back.png", {10, 83.5}, 0.6},
    .level = {.badge = {"game601_game_top_gate.png", {35, 83}, 0.45}, .numberAt = {37, 83}},
    .points = {.badge = {"game601_game_top_point.png", {66, 83}, 0.45}, .numberAt = {68, 83}},
    .helps = {{.picture = {"game601_game_top_btn_help.png", {90, 83.5}, 0.6}, .price = 1}},
    .slots = {.y = 29, .scale = 0.8, .color = white, .rightColor = {5, 218, 0}},
    .tiles = {.firstAt = {11, 20}, .scale = 0.5, .color = black},
    .sounds = {.right = "game601_game_success.wav", .wrong = "game601_game_fail.mp3"},
    .tick = 1s,
    .judgingTick = 2,
    .result = {.success = "game601_result_success.png",
               .finish = "game601_result_success.png",
               .at = {50, 12},
               .scale = {0.9, 0.8},
               .main = {"game601_btn_main.png", {25, 7}},
               .retry = {"game601_btn_retry.png", {50, 7}},
               .next = {"game601_btn_start.png", {75, 7}},
               .z = 2},
};

const std::string& answerCharacter(int level, int place) {
    return texts().text(fmt::format("game601_answer_{}_{}", level, place));
}

Characters answerOf(int level) {
    // Places count from 1: a length of 3 in level 7 reads game601_answer_7_1 to
    // game601_answer_7_3. The stored length must match the number of entries.
    const int length = texts().integer(fmt::format("game601_answernum_{}", level));
    Characters answer;
    for (int place = 1; place <= length; ++place) answer.push_back(answerCharacter(level, place));
    return answer;
}

// Takes the first character of every level's answer, including the level being played, so the pool
// has one entry for each level and may hold duplicates.
Characters distractorSources() {
    Characters sources;
    for (int level = 1; level <= infoOf(Game::pictureWords).levels; ++level)
        sources.push_back(answerCharacter(level, 1));
    return sources;
}

}  // namespace

Game601GameSence::Game601GameSence(int level)
    : GuessingSence(pictureWordsStyle, white, level, answerOf(level), distractorSources()) {
    addPicture("game601_picbg.png", {.at = {50, 56}, .scale = 0.85});
    addPicture(fmt::format("game601_{}.jpg", level), {.at = {50, 56}, .scale = 0.82});
}

}  // namespace fox
