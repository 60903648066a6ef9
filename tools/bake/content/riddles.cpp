// The readers of the riddle game and of the riddle library. A riddle's number is its place in the table,
// from 1.

#include <fmt/format.h>

#include <map>
#include <memory>

#include "app/game_catalogue.h"
#include "bake/content/readers.h"
#include "bake/table.h"
#include "bake/text.h"
#include "engine/services/sqlite.h"

namespace bake {
namespace {

namespace sqlite = fox::sqlite;

// The riddle table must have exactly one row for each level of the catalogue.
constexpr int levelCount = fox::infoOf(fox::Game::riddles).levels;
constexpr int fewestLibraryRiddles = 400;
constexpr std::size_t fewestCategories = 6;

// How many characters the game's panels and the library's rows hold.
constexpr std::size_t longestRiddle = 48;
constexpr std::size_t longestAnswer = 5;
constexpr std::size_t longestExplanation = 60;
constexpr std::size_t longestCategory = 4;
constexpr std::size_t longestLibraryRiddle = 40;
constexpr std::size_t longestLibraryAnswer = 10;

/// The game cuts an answer into its tiles by bytes.
constexpr std::size_t bytesPerTile = 3;

// Stops before the kind of thing to guess, since that differs from riddle to riddle.
constexpr std::string_view hintOpening = "（打";
constexpr std::string_view hintClosing = "）";

Table openLibrary(const fs::path& file) {
    return {file, {"category", "riddle", "answer"}};
}

/// The rules that the game and the library have in common.
void requireSoundRiddles(const Table& table) {
    table.requireUnique("riddle");
    table.requireUnique("answer");
    for (const Row& row : table) {
        const std::string& riddle = row.text("riddle");
        if (riddle.find(hintOpening) == std::string::npos || !riddle.ends_with(hintClosing))
            row.fail("a riddle ends in its hint, such as （打一字）");
        // Only the whole answer is looked for; a riddle may share single characters with it.
        if (riddle.find(row.text("answer")) != std::string::npos) row.fail("the riddle contains its answer");
    }
}

/// The library shows its answers for free. Comparing the answers too finds a riddle that was only reworded.
void requireNoneInLibrary(const Table& table, const Table& library) {
    // Each column is compared by itself, so a riddle with new wording still fails if its answer is
    // in the library.
    for (const char* column : {"riddle", "answer"}) {
        // The keys are views of the library's text, not copies, so `library` must outlive the map.
        std::map<std::string_view, int> lines;
        // If a text occurs more than once, the first line is kept and named in the message.
        for (const Row& row : library) lines.emplace(row[column], row.origin().line);
        for (const Row& row : table) {
            if (const auto found = lines.find(row[column]); found != lines.end())
                row.fail(fmt::format("line {} of the riddle library has the same {}", found->second, column));
        }
    }
}

// Runs one statement that returns no rows, with the values bound in order. A query that finds a
// row would throw, because its first step does not end with `SQLITE_DONE`.
void execute(const sqlite::Database& database, const char* sql, const std::vector<std::string>& values = {}) {
    const sqlite::Statement statement = sqlite::prepare(database, sql);
    if (!statement) throw std::runtime_error(sqlite3_errmsg(database.get()));

    // SQLite numbers parameters from 1, hence the increment before use.
    int place = 0;
    for (const std::string& value : values) sqlite::bindText(statement, ++place, value);
    if (sqlite3_step(statement.get()) != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(database.get()));
}

// Gives the database as the bytes that its file on disk would have. SQLite allocates them and
// leaves them to the caller, so the pointer frees them with `sqlite3_free` once they are copied
// into the string.
std::string fileBytes(sqlite3* database) {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(database, "main", &size, 0), sqlite3_free);
    if (!bytes) throw std::bad_alloc();
    return {bytes.get(), bytes.get() + size};
}

}  // namespace

void readRiddles(Plan& plan, const fs::path& file) {
    const Table table(file, {"riddle", "answer", "explanation"});
    requireSoundRiddles(table);
    // The library is in a folder beside this one, so the path goes up two steps from the file. If
    // there is no library, the comparison is left out.
    const fs::path library = file.parent_path().parent_path() / "riddle_library" / "riddles.tsv";
    if (fs::exists(library)) requireNoneInLibrary(table, openLibrary(library));

    int level = 0;
    for (const Row& row : table) {
        ++level;
        const std::string& answer = row.text("answer", longestAnswer);
        for (const std::string& character : characters(answer)) {
            // In UTF-8 most Chinese characters take three bytes, but a Latin letter takes one and
            // some rare characters four. One of those would shift the cuts of every tile after it.
            if (character.size() != bytesPerTile)
                row.fail(fmt::format("\"{}\" cannot stand on a tile", character));
        }
        plan.addText(fmt::format("game598_ask_{}", level), row.text("riddle", longestRiddle), row.origin());
        plan.addText(fmt::format("game598_answer_{}", level), answer, row.origin());
        plan.addText(fmt::format("game598_des_{}", level), row.text("explanation", longestExplanation),
                     row.origin());
    }
    table.requireSize(levelCount);
}

// Builds the library as an SQLite database in memory and adds its bytes to the plan as one file,
// so nothing is written to disk here.
void readRiddleLibrary(Plan& plan, const fs::path& file) {
    const Table table = openLibrary(file);
    requireSoundRiddles(table);

    const sqlite::Database database = sqlite::open(":memory:", SQLITE_OPEN_READWRITE);
    execute(database,
            "CREATE TABLE t_list(id INTEGER PRIMARY KEY, typeId INTEGER, typeName TEXT, title TEXT, answer "
            "TEXT)");
    std::map<std::string, std::size_t> typeIds;
    int id = 0;
    for (const Row& row : table) {
        const std::string& category = row.text("category", longestCategory);
        // The size is read before the insertion, so the first category gets 1 and the next new one
        // 2. A category seen before keeps its number, and its rows need not stand together.
        const std::size_t typeId = typeIds.try_emplace(category, typeIds.size() + 1).first->second;
        // The values are all bound as text; the INTEGER columns turn the id and the type back into
        // numbers through SQLite's type affinity.
        execute(database, "INSERT INTO t_list VALUES(?, ?, ?, ?, ?)",
                {std::to_string(++id), std::to_string(typeId), category,
                 row.text("riddle", longestLibraryRiddle), row.text("answer", longestLibraryAnswer)});
    }
    // Waits for the end of the loop, because the number of categories is known only then. Both are
    // lower limits, so the library may grow freely.
    if (table.size() < fewestLibraryRiddles || typeIds.size() < fewestCategories)
        table.fail(fmt::format("the library needs {} riddles in {} categories", fewestLibraryRiddles,
                               fewestCategories));
    plan.addFile("miyu.db", fileBytes(database.get()), {file});
}

}  // namespace bake
