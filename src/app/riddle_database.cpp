#include "app/riddle_database.h"

#include <future>
#include <optional>
#include <thread>

#include "engine/engine.h"
#include "engine/services/sqlite.h"

namespace fox {
namespace {

std::future<void> copyEnded;
/// Whether the file that the worker last left is whole, once it has been read. Only for the main thread.
std::optional<bool> isWhole;

bool isFileExistInWritablePath(const Files& folders, const char* name) {
    return fileExists(folders.writable(name));
}

bool copyFileToWritablePath(const Files& folders, const char* name) {
    const std::optional<std::string> bytes = readFile(folders.asset(name));
    return bytes && writeFile(folders.writable(name), *bytes);
}

/// Works on its own copy of the folders, since it may outlive the engine.
void preDBThread(const Files& folders, std::promise<void> ended) {
    if (!isFileExistInWritablePath(folders, riddleDatabaseName))
        copyFileToWritablePath(folders, riddleDatabaseName);
    ended.set_value();
}

}  // namespace

void startRiddleDatabaseCopy() {
    isWhole.reset();
    std::promise<void> ended;
    copyEnded = ended.get_future();
    std::thread(preDBThread, files(), std::move(ended)).detach();
}

void waitForRiddleDatabaseCopy() {
    if (copyEnded.valid()) copyEnded.get();
}

bool isRiddleDatabaseWhole() {
    waitForRiddleDatabaseCopy();
    if (!isWhole) {
        // A page that is scrambled but in its place would otherwise show as rows of nonsense or as a count
        // that the pages do not hold.
        const sqlite::Database database =
            sqlite::open(files().writable(riddleDatabaseName), SQLITE_OPEN_READONLY);
        isWhole = database && sqlite::quickCheck(database) == SQLITE_OK;
    }
    return *isWhole;
}

}  // namespace fox
