/*
 * Hands the whole collection to SQLite as the parameter of one query, so that SQLite's JSON
 * functions do the parsing; the database in memory has no tables of its own. Each row of the
 * result becomes one SVG document under its name.
 */
#include "bake/clip_art.h"

#include <fmt/format.h>

#include "bake/system.h"
#include "engine/services/sqlite.h"

namespace bake {
namespace {

namespace sqlite = fox::sqlite;

// One row for each icon and each alias. An icon without a size of its own has the collection's.
constexpr const char* subjectsQuery = R"(
    WITH collection AS MATERIALIZED (SELECT ?1 ->> 'width' AS width, ?1 ->> 'height' AS height),
    icons AS MATERIALIZED (
        SELECT key AS name, value ->> 'body' AS body,
               coalesce(value ->> 'width', width) AS width, coalesce(value ->> 'height', height) AS height
        FROM collection, json_each(?1, '$.icons'))
    SELECT name, body, width, height, 0 FROM icons
    UNION ALL
    SELECT key, body, width, height, value ->> 'hFlip'
    FROM json_each(?1, '$.aliases') CROSS JOIN icons ON name = value ->> 'parent')";

// In the order of the query's columns, which SQLite numbers from 0.
enum Column { name, body, width, height, mirrored };

std::string drawingOf(const sqlite::Statement& row) {
    // The matrix turns x into width - x, so at width 24 the point 5 moves to 19. Without the shift
    // by the width, the mirrored drawing would fall outside the picture on the left.
    const int flipWidth = sqlite3_column_int(row.get(), mirrored) ? sqlite3_column_int(row.get(), width) : 0;
    const std::string flip =
        flipWidth ? fmt::format(R"x( transform="matrix(-1 0 0 1 {} 0)")x", flipWidth) : "";
    return fmt::format(R"(<svg width="{}" height="{}"><g{}>{}</g></svg>)", sqlite::columnText(row, width),
                       sqlite::columnText(row, height), flip, sqlite::columnText(row, body));
}

}  // namespace

std::map<std::string, std::string, std::less<>> readClipArt(const fs::path& collection) {
    const std::string json = readFile(collection);

    const sqlite::Database database = sqlite::open(":memory:", SQLITE_OPEN_READWRITE);
    const sqlite::Statement query = sqlite::prepare(database, subjectsQuery);
    if (!query) throw std::runtime_error(sqlite3_errmsg(database.get()));
    sqlite::bindText(query, 1, json);

    std::map<std::string, std::string, std::less<>> drawings;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(query.get())) == SQLITE_ROW) {
        // If a name comes up again, the drawing already held stays.
        drawings.emplace(sqlite::columnText(query, name), drawingOf(query));
    }
    // Broken JSON shows only while stepping, as the text is a bound value. It is therefore blamed
    // on the collection, and a failed prepare on the query.
    if (status != SQLITE_DONE) Origin{collection}.fail(sqlite3_errmsg(database.get()));
    return drawings;
}

}  // namespace bake
