#include <csignal>

#include "engine/services/sqlite.h"
#include "support/app_test.h"

namespace fox::test {
namespace {

class SettingsStore : public testing::Test {
protected:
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
        raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    const Settings store(file);
    EXPECT_EQ(store.text("comment"), "'灯狐'\n");
    EXPECT_TRUE(store.boolean("flag", false));
    EXPECT_EQ(store.integer("level", 0), -7);
}

TEST_F(SettingsStore, AValueOfTheWrongTypeReadsAsTheDefault) {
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
    Settings(file).setText("long", std::string(20'000, 'x'));
    const std::vector<std::string> damaged{"not a database, but long enough to be taken for one",
                                           readFile(file)->substr(0, 9000)};
    for (const std::string& bytes : damaged) {
        writeFile(file, bytes);
        Settings store(file);
        EXPECT_EQ(store.text("long"), "");
        store.setInteger("level", 3);
    }
    EXPECT_EQ(readFile(folder / "settings.db.damaged-1"), damaged[0]);
    EXPECT_EQ(readFile(folder / "settings.db.damaged-2"), damaged[1]);
    EXPECT_EQ(Settings(file).integer("level", 0), 3);
}

TEST_F(SettingsStore, WithNowhereToWriteValuesLastForTheRun) {
    Settings store("/dev/null/settings.db");
    store.setInteger("level", 3);
    EXPECT_EQ(store.integer("level", 0), 3);
}

}  // namespace
}  // namespace fox::test
