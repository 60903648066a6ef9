// The picture-word game: each row gives a level's answer, character by character, and its card.

#include <fmt/format.h>

#include "app/game_catalogue.h"
#include "bake/content/readers.h"
#include "bake/table.h"
#include "bake/text.h"

namespace bake {
namespace {

// Taken from the catalogue, so the table must grow along with the number of levels there.
constexpr int levelCount = fox::infoOf(fox::Game::pictureWords).levels;
constexpr int longestAnswer = 5;

}  // namespace

void readPictureWords(Plan& plan, const fs::path& file) {
    const Table table(file, {"answer", "clip", "scenery", "colour"});
    table.requireUnique("answer");
    table.requireUnique("clip");

    int level = 0;
    for (const Row& row : table) {
        ++level;
        const std::vector<std::string> answer = characters(row.text("answer"));
        // Characters are counted, not bytes, so the number equals that of the text keys added
        // below.
        const int length = static_cast<int>(answer.size());
        if (length > longestAnswer)
            row.fail(fmt::format("an answer has at most {} characters", longestAnswer));

        // If level 2 has an answer of three characters, `game601_answernum_2` is 3 and the texts
        // are `game601_answer_2_1` to `game601_answer_2_3`.
        plan.addInteger(fmt::format("game601_answernum_{}", level), length, row.origin());
        for (int i = 0; i < length; ++i) {
            plan.addText(fmt::format("game601_answer_{}_{}", level, i + 1), answer[i], row.origin());
        }
        plan.addPicture(fmt::format("game601_{}.jpg", level),
                        plan.drawings().fillTemplate("word-card", row.cells(), row.origin()), row.origin());
    }
    // Comes after the loop, so a fault in a row is reported before a wrong number of rows.
    table.requireSize(levelCount);
}

}  // namespace bake
