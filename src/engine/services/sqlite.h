#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>

/// Owning handles for SQLite's C interface.
namespace fox::sqlite {

struct Close {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using Database = std::unique_ptr<sqlite3, Close>;
using Statement = std::unique_ptr<sqlite3_stmt, Close>;

/// Null on failure.
inline Database open(const std::string& file, int flags) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    Database database(handle);
    if (result != SQLITE_OK) database.reset();
    return database;
}

/// Null on failure.
inline Statement prepare(const Database& database, const std::string& sql) {
    sqlite3_stmt* handle = nullptr;
    sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &handle, nullptr);
    return Statement(handle);
}

/// `text` must outlive the statement's steps. The first parameter has the index 1.
inline void bindText(const Statement& statement, int index, const std::string& text) {
    sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

/// NULL reads as the empty text.
inline std::string columnText(const Statement& statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text != nullptr ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

/// SQLITE_OK if a quick read of every page finds the file whole, SQLITE_CORRUPT if it does not, or the error
/// that kept it from being read.
inline int quickCheck(const Database& database) {
    const Statement check = prepare(database, "PRAGMA quick_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database.get());
    return columnText(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

}  // namespace fox::sqlite
