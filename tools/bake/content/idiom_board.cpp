// The idiom board: a text key for each character, numbered from 1 through the whole table.

#include <fmt/format.h>

#include <map>

#include "bake/content/readers.h"
#include "bake/table.h"
#include "bake/text.h"

namespace bake {
namespace {

constexpr int idiomCount = 612;

int idiomsOfLevel(int level) {
    if (level == 1) return 3;
    return level <= 5 ? 6 : 9;
}

/// The game finds a level's idioms by counting, so the column must agree with the row's place.
void requireFullLevels(const Table& table) {
    int level = 1;
    int idioms = 0;
    for (const Row& row : table) {
        if (row.integer("level") != level) row.fail(fmt::format("this row belongs to level {}", level));
        if (++idioms == idiomsOfLevel(level)) {
            ++level;
            idioms = 0;
        }
    }
}

/// The board accepts any four cells that spell an idiom, so a character must not be claimed by two.
void requireNoSharedCharacters(const Table& table) {
    std::map<std::pair<int, std::string>, std::string> owners;
    for (const Row& row : table) {
        const std::string& idiom = row.text("idiom");
        for (const std::string& character : characters(idiom)) {
            const std::string& owner =
                owners.try_emplace({row.integer("level"), character}, idiom).first->second;
            if (owner != idiom)
                row.fail(fmt::format("{} shares {} with {} of the same level", idiom, character, owner));
        }
    }
}

}  // namespace

void readIdiomBoards(Plan& plan, const fs::path& file) {
    const Table table(file, {"level", "idiom"});
    table.requireUnique("idiom");
    requireFullLevels(table);
    requireNoSharedCharacters(table);

    int key = 0;
    for (const Row& row : table) {
        for (const std::string& character : idiomOf(row))
            plan.addText(fmt::format("game55_{}", ++key), character, row.origin());
    }
    table.requireSize(idiomCount);
}

}  // namespace bake
