/*
 * Sets up a lantern riddle on top of GuessingSence, with the riddle as a label in place of a
 * picture. Unlike a table with one entry for each character, the text table here holds the whole
 * answer as one string, which is cut into characters by byte count. When the result shows, the
 * explanation of the riddle is added to the dialog.
 */
#include "games/characters/riddles/game598_game_sence.h"

#include <fmt/core.h>

namespace fox {
namespace {

constexpr Color brown{111, 37, 3};
constexpr int dialogZ = 2;
/// In UTF-8, of a Chinese character.
constexpr std::size_t characterBytes = 3;

const AnswerStyle riddlesStyle{
    .game = Game::riddles,
    .topBar = {{"game598_game_top_bg.png", {50, 83.5}, {0.8, 0.33}}},
    .back = {"game598_top_btn_back.png", {10, 83.5}, 0.4},
    .level = {.badge = {"game598_top_gate.png", {35, 83.5}, 0.65}, .numberAt = {37, 83.5}},
    .points = {.badge = {"game598_top_point.png", {63, 83.5}, 0.65}, .numberAt = {66, 83.5}},
    .helps = {{.picture = {"game598_top_btn_help.png", {90, 83.5}, 0.4}, .price = 2}},
    .slots = {.y = 36, .scale = 0.22, .color = black, .rightColor = {4, 137, 4}},
    .tiles = {.firstAt = {11, 25}, .scale = 0.8, .color = white},
    .sounds = {.right = "result_success.mp3", .wrong = "result_fail.mp3"},
    .tick = 1s,
    .judgingTick = 2,
    .result = {.success = "game598_result_bg.png",
               .finish = "game598_result_bg.png",
               .at = {50, 16},
               .scale = {0.55, 0.35},
               .main = {"game598_btn_main.png", {25, 5}},
               .retry = {"game598_btn_retry.png", {50, 5}},
               .next = {"game598_btn_start.png", {75, 5}},
               .z = dialogZ},
};

const std::string& answerText(int level) {
    return texts().text(fmt::format("game598_answer_{}", level));
}

// Cuts at fixed steps: an answer of 12 bytes gives four characters, from bytes 0, 3, 6 and 9.
// Answers must therefore consist only of three-byte characters, as a shorter one, such as an ASCII
// letter, would shift every cut after it. A remainder of fewer than three bytes is dropped.
Characters answerOf(int level) {
    const std::string& text = answerText(level);
    Characters answer;
    for (std::size_t start = 0; start + characterBytes <= text.size(); start += characterBytes)
        answer.push_back(text.substr(start, characterBytes));
    return answer;
}

// One entry for each level, the first character of its answer; the level being played is not left
// out.
Characters distractorSources() {
    Characters sources;
    for (int level = 1; level <= infoOf(Game::riddles).levels; ++level)
        sources.push_back(answerText(level).substr(0, characterBytes));
    return sources;
}

}  // namespace

Game598GameSence::Game598GameSence(int level)
    : GuessingSence(riddlesStyle, brown, level, answerOf(level), distractorSources()) {
    addPicture("game598_askbg.png", {.at = {50, 60}, .scale = {0.96, 0.8}});
    addLabel(texts().text(fmt::format("game598_ask_{}", level)),
             {.at = {51, 47}, .size = 50, .scale = 0.5, .color = brown, .box = Size{680, 600}});
}

void Game598GameSence::addResultSprites(bool passed) {
    // The base adds its part first, and the explanation joins it at the same z. The verdict is
    // only passed on, so the explanation appears after a failure too.
    GuessingSence::addResultSprites(passed);
    addLabel(texts().text(fmt::format("game598_des_{}", id())),
             {.at = {50.1, 8.8}, .size = 40, .scale = 0.5, .box = Size{880, 600}, .z = dialogZ});
}

}  // namespace fox
