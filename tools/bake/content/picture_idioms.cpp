/*
 * Makes one level from each row of the idiom table: a picture composed from the row's recipe, and
 * the four characters of its answer. Recipes are composed with the named things of a second table
 * in the same folder, which is read first. Levels are numbered by the order of rows, so moving a
 * row moves its level.
 */
#include <fmt/format.h>

#include <algorithm>

#include "app/game_catalogue.h"
#include "bake/content/readers.h"
#include "bake/rebus/recipe.h"
#include "bake/table.h"

namespace bake {
namespace {

constexpr int levelCount = fox::infoOf(fox::Game::pictureIdioms).levels;
constexpr int mostPrinted = 2;
/// The template's paper within its margin.
constexpr rebus::Box drawingArea{18, 16, 324, 228};

Fields readThings(const fs::path& file) {
    const Table table(file, {"name", "recipe"});
    table.requireUnique("name");
    Fields things;
    for (const Row& row : table) things.emplace(row.text("name"), row.text("recipe"));
    return things;
}

}  // namespace

void readPictureIdioms(Plan& plan, const fs::path& file) {
    const Fields things = readThings(file.parent_path() / "things.tsv");
    const Table table(file, {"idiom", "recipe"});
    table.requireUnique("idiom");
    table.requireUnique("recipe");

    int level = 0;
    int key = 0;
    for (const Row& row : table) {
        const std::vector<std::string> answer = idiomOf(row);
        const rebus::Puzzle puzzle =
            rebus::compose(row.text("recipe"), drawingArea, things, plan.drawings(), row.origin());
        // Looks for the character's whole byte sequence in the text that the picture prints.
        const auto isPrinted = [&](const std::string& character) {
            return puzzle.printed.find(character) != std::string::npos;
        };
        // Counts places in the answer, not different characters: one that stands twice in the
        // idiom counts twice if it is printed.
        if (std::ranges::count_if(answer, isPrinted) > mostPrinted) {
            row.fail("the picture prints more than two characters of its answer");
        }

        plan.addPicture(fmt::format("game596_obj_{}.jpg", ++level),
                        plan.drawings().fillTemplate("rebus", {{"puzzle", puzzle.svg}}, row.origin()),
                        row.origin());
        // The key does not start again at each level: the first row has 1 to 4, the second 5 to 8.
        for (const std::string& character : answer) {
            plan.addText(fmt::format("game596_font_{}", ++key), character, row.origin());
        }
    }
    table.requireSize(levelCount);
}

}  // namespace bake
