#include "engine/services/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "engine/services/files.h"
#include "engine/services/sqlite.h"

namespace fox {
namespace {

/// Whether a result says that the file is not what it should be, rather than busy or out of reach.
bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

int execute(const sqlite::Database& database, const char* sql) {
    return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr);
}

/// Creates the file for its owner alone if it is missing. SQLite gives its journals the rights of the file.
void createPrivately(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return;
    ::fchmod(descriptor, S_IRUSR | S_IWUSR);  // Whatever the umask.
    ::close(descriptor);
}

/// The store, its journals and its damaged copies: every file whose name begins with the store's.
void narrowEveryCopy(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    std::error_code error;
    for (std::filesystem::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with(name)) narrowToOwner(entry->path());
    }
}

/// Renames the store and its journals to the first free name of "<file>.damaged-1", "-2" and so on.
bool moveAside(const std::filesystem::path& file) {
    int number = 1;
    const auto target = [&] { return file.string() + ".damaged-" + std::to_string(number); };
    while (fileExists(target())) ++number;
    std::error_code error;
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        std::filesystem::rename(file.string() + suffix, target() + suffix, error);
    }
    return !error;
}

}  // namespace

struct Settings::Connection {
    sqlite::Database database;
    sqlite::Statement write;
};

Settings::Settings(const std::filesystem::path& file) {
    narrowEveryCopy(file);
    if (load(file)) return;
    values_.clear();
    if (moveAside(file)) load(file);
}

Settings::~Settings() = default;

bool Settings::load(const std::filesystem::path& file) {
    constexpr int busyMilliseconds = 200;
    createPrivately(file);
    sqlite::Database database = sqlite::open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!database) return true;
    sqlite3_busy_timeout(database.get(), busyMilliseconds);
    // Closing must not write the log into a file that has turned out to be damaged.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (meansDamage(sqlite::quickCheck(database))) return false;

    // With a write-ahead log a write survives a killed process without making a frame wait for the disk.
    execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    execute(database, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    const sqlite::Statement read = sqlite::prepare(database, "SELECT key, value FROM settings");
    if (!read) return !meansDamage(sqlite3_errcode(database.get()));

    int result = SQLITE_OK;
    while ((result = sqlite3_step(read.get())) == SQLITE_ROW) {
        const std::string key = sqlite::columnText(read, 0);
        const int type = sqlite3_column_type(read.get(), 1);
        if (type == SQLITE_TEXT) {
            values_[key] = sqlite::columnText(read, 1);
        } else if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(read.get(), 1))) {
            values_[key] = sqlite3_column_int(read.get(), 1);
        }
    }
    if (meansDamage(result)) return false;

    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite::Statement write =
        sqlite::prepare(database, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    if (write) connection_ = std::make_unique<Connection>(Connection{std::move(database), std::move(write)});
    return true;
}

int Settings::integer(const std::string& key, int fallback) const {
    const auto found = values_.find(key);
    const int* value = found != values_.end() ? std::get_if<int>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

bool Settings::boolean(const std::string& key, bool fallback) const {
    const int value = integer(key, -1);
    return value == 0 || value == 1 ? value == 1 : fallback;
}

std::string Settings::text(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    const std::string* value = found != values_.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return value != nullptr ? *value : fallback;
}

void Settings::set(const std::string& key, const Value& value) {
    values_[key] = value;
    if (!connection_) return;
    const sqlite::Statement& write = connection_->write;
    sqlite::bindText(write, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(write.get(), 2, *number);
    } else {
        sqlite::bindText(write, 2, std::get<std::string>(value));
    }
    sqlite3_step(write.get());
    sqlite3_reset(write.get());
}

void Settings::eraseText(const std::string& key) {
    if (!connection_) {
        set(key, std::string());
        return;
    }
    const sqlite::Database& database = connection_->database;
    // Zeros the old text where it lies, also should the file fail to be rebuilt, and then rebuilds it, so
    // that no free page keeps an older one. The log holds every version written since the last checkpoint:
    // the truncating one copies the new file out of it and empties it. Other writes keep the library's usual
    // way with deleted content.
    const bool wasSecure = [&] {
        const sqlite::Statement query = sqlite::prepare(database, "PRAGMA secure_delete");
        return query && sqlite3_step(query.get()) == SQLITE_ROW && sqlite3_column_int(query.get(), 0) != 0;
    }();
    execute(database, "PRAGMA secure_delete = ON");
    set(key, std::string());
    execute(database, "VACUUM");
    execute(database, "PRAGMA wal_checkpoint(TRUNCATE)");
    if (!wasSecure) execute(database, "PRAGMA secure_delete = OFF");
}

}  // namespace fox
