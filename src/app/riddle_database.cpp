#include "app/riddle_database.h"

#include <future>
#include <thread>

#include "engine/engine.h"

namespace fox {
namespace {

std::future<void> copyEnded;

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
    std::promise<void> ended;
    copyEnded = ended.get_future();
    std::thread(preDBThread, files(), std::move(ended)).detach();
}

void waitForRiddleDatabaseCopy() {
    if (copyEnded.valid()) copyEnded.get();
}

}  // namespace fox
