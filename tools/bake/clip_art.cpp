#include "bake/clip_art.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>

#include "bake/system.h"

namespace bake {
namespace {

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

enum Column { name, body, width, height, mirrored };

std::string_view textOf(sqlite3_stmt* row, Column column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string drawingOf(sqlite3_stmt* row) {
    const int flipWidth = sqlite3_column_int(row, mirrored) ? sqlite3_column_int(row, width) : 0;
    const std::string flip =
        flipWidth ? fmt::format(R"x( transform="matrix(-1 0 0 1 {} 0)")x", flipWidth) : "";
    return fmt::format(R"(<svg width="{}" height="{}"><g{}>{}</g></svg>)", textOf(row, width),
                       textOf(row, height), flip, textOf(row, body));
}

}  // namespace

std::map<std::string, std::string, std::less<>> readClipArt(const fs::path& collection) {
    const std::string json = readFile(collection);

    sqlite3* opened = nullptr;
    sqlite3_open(":memory:", &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(opened, subjectsQuery, -1, &prepared, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(opened));
    }
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> query(prepared, sqlite3_finalize);
    sqlite3_bind_text(prepared, 1, json.c_str(), -1, SQLITE_STATIC);

    std::map<std::string, std::string, std::less<>> drawings;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        drawings.emplace(textOf(prepared, name), drawingOf(prepared));
    }
    if (status != SQLITE_DONE) Origin{collection}.fail(sqlite3_errmsg(opened));
    return drawings;
}

}  // namespace bake
