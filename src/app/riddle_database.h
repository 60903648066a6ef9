#pragma once

namespace fox {

/// The riddle library's database, among the assets and, once copied, in the writable folder.
inline constexpr const char* riddleDatabaseName = "miyu.db";

/// Starts the worker that copies the database into the writable folder unless it is there.
void startRiddleDatabaseCopy();
/// Blocks until that worker has ended, whether it copied the file, found it or failed.
void waitForRiddleDatabaseCopy();
/// Waits for that worker, and then tells whether the copy can be read whole. The first call after each start
/// of the worker reads the file through; later ones give the same answer.
bool isRiddleDatabaseWhole();

}  // namespace fox
