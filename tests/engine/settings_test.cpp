/*
 * Checks what the settings leave on disk: values that outlast a killed process, damaged files kept
 * aside, erased text gone from the bytes, and files closed to other users. Settings is opened on a
 * file in a temporary folder, often several times, since a later opening shows what was really
 * written. Where a test needs contents that Settings would not write itself, it goes to SQLite or
 * the file directly.
 */
#include <sys/stat.h>

#include <fmt/core.h>

#include <csignal>

#include "engine/services/sqlite.h"
#include "support/app_test.h"

namespace fox::test {
namespace {

class SettingsStore : public testing::Test {
protected:
    // Uses a connection of its own, so that a test can lay out the table before Settings first
    // opens it.
    void execute(const std::string& sql) const {
        const sqlite::Database database = sqlite::open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        ASSERT_EQ(sqlite3_exec(database.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }

    TempFolder folder;
    std::filesystem::path file = folder / "settings.db";
};

TEST_F(SettingsStore, AValueSurvivesTheProcessBeingKilledRightAfter) {
    const auto writeAndDie = [this] {
        Settings store(file);
        store.setText("comment", "'灯狐'\n");
        store.setBoolean("flag", true);
        store.setInteger("level", -7);
        // This signal cannot be caught, so no destructor runs and nothing is flushed. The death
        // test does it in a child process; the checks below open the same file from the parent.
        raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    const Settings store(file);
    EXPECT_EQ(store.text("comment"), "'灯狐'\n");
    EXPECT_TRUE(store.boolean("flag", false));
    EXPECT_EQ(store.integer("level", 0), -7);
}

TEST_F(SettingsStore, AValueOfTheWrongTypeReadsAsTheDefault) {
    // The value column has no declared type, so SQLite keeps '12' as text. 1 << 40 is an integer
    // but does not fit into 32 bits, and 2 is neither false nor true.
    execute(
        "CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
        "INSERT INTO settings VALUES ('text', '12'), ('real', 1.5), ('null', NULL), ('huge', 1 << 40), "
        "('two', 2)");
    const Settings store(file);
    for (const char* key : {"text", "real", "null", "huge"}) EXPECT_EQ(store.integer(key, 9), 9) << key;
    EXPECT_EQ(store.text("two", "default"), "default");
    EXPECT_FALSE(store.boolean("two", false));
}

TEST_F(SettingsStore, ADamagedStoreIsMovedAsideAndNeverOverwritten) {
    // The temporary store closes at the end of the statement, which brings the text into the main
    // file before it is read below. With 20,000 characters, a cut at 9000 bytes falls within the
    // data and leaves the header intact.
    Settings(file).setText("long", std::string(20'000, 'x'));
    const std::vector<std::string> damaged{"not a database, but long enough to be taken for one",
                                           readFile(file)->substr(0, 9000)};
    for (const std::string& bytes : damaged) {
        writeFile(file, bytes);
        Settings store(file);
        EXPECT_EQ(store.text("long"), "");
        // Shows that a fresh store has taken the place of the damaged one and can be written.
        store.setInteger("level", 3);
    }
    EXPECT_EQ(readFile(folder / "settings.db.damaged-1"), damaged[0]);
    EXPECT_EQ(readFile(folder / "settings.db.damaged-2"), damaged[1]);
    EXPECT_EQ(Settings(file).integer("level", 0), 3);
}

TEST_F(SettingsStore, AnErasedTextLeavesNoByteInAnyFileOfTheStore) {
    // Written by a library that leaves deleted content where it was: the older text, on pages of its own,
    // stays on the free pages.
    const std::string older = "older" + std::string(9000, 'o');
    const std::string last = "the last text";
    execute(
        fmt::format("PRAGMA secure_delete = OFF; CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
                    "INSERT INTO settings VALUES ('comment', '{}'), ('level', 3);"
                    "UPDATE settings SET value = '{}' WHERE key = 'comment'",
                    older, last));
    Settings store(file);
    // Another entry, which the erasing must spare.
    store.setText("other", "kept");
    store.eraseText("comment");

    int files = 0;
    // Searches the files while the store is open, so that the log is among them.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string bytes = readFile(entry.path()).value();
        EXPECT_EQ(bytes.find("older"), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find(last), std::string::npos) << entry.path();
        ++files;
    }
    EXPECT_GE(files, 2) << "the log stays, empty";
    // An erased text reads as empty and not as the default: the key keeps its entry.
    EXPECT_EQ(store.text("comment", "none"), "");
    const Settings reopened(file);
    EXPECT_EQ(reopened.text("comment", "none"), "");
    EXPECT_EQ(reopened.text("other"), "kept");
    EXPECT_EQ(reopened.integer("level", 0), 3);
}

TEST_F(SettingsStore, WithNowhereToWriteValuesLastForTheRun) {
    // /dev/null is not a folder, so no file can be made below it and the values stay in memory.
    Settings store("/dev/null/settings.db");
    store.setInteger("level", 3);
    EXPECT_EQ(store.integer("level", 0), 3);
}

/// The rights of a file in octal, such as "600".
std::string rightsOf(const std::filesystem::path& file) {
    struct stat status {};
    EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
    // The mask cuts off the file type and keeps the permission bits.
    return fmt::format("{:o}", status.st_mode & 07777);
}

class PrivateFiles : public testing::Test {
protected:
    /// Makes the writable folder and the store as the app does, and checks them while the store is open.
    /// Returns the names of the files checked.
    std::set<std::string> start() const {
        // Files comes first, as it makes the folder that the store is then put in.
        const Files files(folder / "assets", writable);
        Settings store(files.writable("settings.db"));
        store.setText("user_comment", "秘密");
        EXPECT_EQ(rightsOf(writable), "700");
        std::set<std::string> checked;
        for (const auto& entry : std::filesystem::directory_iterator(writable)) {
            if (entry.path().filename() == "miyu.db") continue;
            EXPECT_EQ(rightsOf(entry), "600") << entry.path();
            checked.insert(entry.path().filename());
        }
        return checked;
    }

    TempFolder folder;
    std::filesystem::path writable = folder / "data/lanternfox";
};

TEST_F(PrivateFiles, AreMadeForTheUserAloneWhateverTheUmask) {
    // With a umask of 0 the files get exactly the rights they are asked for. It holds for the
    // whole process, so the old one is put back before the checks.
    const mode_t usual = umask(0);
    const std::set<std::string> checked = start();
    umask(usual);
    EXPECT_EQ(rightsOf(writable.parent_path()), "700");
    EXPECT_THAT(checked, testing::IsSupersetOf({"settings.db", "settings.db-wal", "settings.db-shm"}));
}

TEST_F(PrivateFiles, AreNarrowedWhenOthersCouldReadThem) {
    create_directories(writable);
    Settings(writable / "settings.db").setText("user_id", "1");
    const std::vector<std::string> names{"settings.db",         "settings.db-wal",       "settings.db-shm",
                                         "settings.db-journal", "settings.db.damaged-1", "miyu.db"};
    // Creates just the names that are not there, so the real store from above stays readable for
    // start().
    for (const std::string& name : names) {
        if (!exists(writable / name)) writeFile(writable / name, "");
        chmod((writable / name).c_str(), 0644);
    }
    chmod(writable.c_str(), 0755);
    chmod(writable.parent_path().c_str(), 0755);

    // The rights are widened before the app starts, and start() itself checks that each file it
    // lists is back to 600.
    EXPECT_THAT(start(), Contains("settings.db.damaged-1"));
    EXPECT_EQ(rightsOf(writable.parent_path()), "755") << "not the app's own";
    EXPECT_EQ(rightsOf(writable / "miyu.db"), "644") << "only the riddles";
}

}  // namespace
}  // namespace fox::test
