/*
 * Opens the riddle database and runs statements on it. openSqliteDatebase() has to succeed before
 * a search, and closeDataBase() drops the handle again. Both searches go through prepare(), and a
 * statement that cannot be prepared yields no rows or a count of -1.
 */
#include "games/questions/riddle_library/resources_db_sqlite_manager.h"

#include <utility>

#include "app/riddle_database.h"
#include "engine/engine.h"

namespace fox {

bool ResourcesDbSqliteManager::openSqliteDatebase() {
    if (!isRiddleDatabaseWhole()) return false;
    const std::filesystem::path file = files().writable(riddleDatabaseName);
    database_ = sqlite::open(file, SQLITE_OPEN_READONLY);
    if (!database_) return false;

    // SQLite notices missing pages, but fills up a last page that is cut short with zeros.
    const int wholeSize =
        searchCount("select page_count * page_size from pragma_page_count, pragma_page_size", {});
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // With 50 pages of 4096 bytes the file needs 204800 bytes; a shorter one is closed again, a
    // longer one passes. The count is -1 when the query fails, as on a file that is no database,
    // because SQLite reads the content only when a statement needs it.
    if (wholeSize < 0 || error || std::cmp_less(size, wholeSize)) closeDataBase();
    return database_ != nullptr;
}

sqlite::Statement ResourcesDbSqliteManager::prepare(const std::string& statement,
                                                    const Values& values) const {
    sqlite::Statement query = sqlite::prepare(database_, statement);
    // SQLite numbers parameters from 1, so values[0] goes to ?1.
    for (int i = 0; query && i < std::ssize(values); ++i) sqlite::bindText(query, i + 1, values[i]);
    return query;
}

std::vector<ResourcesDbSqliteManager::Row> ResourcesDbSqliteManager::searchData(const std::string& statement,
                                                                                const Values& values) const {
    std::vector<Row> rows;
    const sqlite::Statement query = prepare(statement, values);
    while (query && sqlite3_step(query.get()) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(query.get()); ++column)
            row.try_emplace(sqlite3_column_name(query.get(), column), sqlite::columnText(query, column));
    }
    return rows;
}

int ResourcesDbSqliteManager::searchCount(const std::string& statement, const Values& values) const {
    const sqlite::Statement query = prepare(statement, values);
    return query && sqlite3_step(query.get()) == SQLITE_ROW ? sqlite3_column_int(query.get(), 0) : -1;
}

}  // namespace fox
