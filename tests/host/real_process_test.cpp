// The built programs themselves, in a real window.

#include <dlfcn.h>

#include <random>
#include <thread>

#include "engine/services/jni_bridge.h"
#include "engine/services/sqlite.h"
#include "host/native_entry.h"
#include "support/app_test.h"
#include "support/virtual_display.h"

namespace fox::test {
namespace {

using testing::HasSubstr;

/// Low on the button, so that a click too many cannot hit the start button behind it.
constexpr Vec2 agreeButton{68, 16};
constexpr Vec2 cancelButton{32, 18};
constexpr Vec2 baseModeButton{50, 27};
constexpr Vec2 policyButton{9, 52};
/// On the hub this place lies on the centred card.
constexpr Vec2 startButton{50, 23};

// Each test gets a display and a home folder of its own. A Process is a local of the test body and
// so is destroyed before both.
class RealProcess : public testing::Test {
protected:
    Process start() { return Process({buildFolder() / "lanternfox"}, display.environment(home.path())); }

    /// Read as any other program would, beside the running app.
    std::string stored(const std::string& key) const {
        const sqlite::Database store = sqlite::open(home / "lanternfox/settings.db", SQLITE_OPEN_READONLY);
        // A database that cannot be opened or queried and an unknown key all give an empty text,
        // so callers can poll before the app has written anything. For numbers this matters: stoi
        // throws on an empty text, while atoi gives 0.
        const sqlite::Statement query =
            store ? sqlite::prepare(store, "SELECT value FROM settings WHERE key = ?") : nullptr;
        if (!query) return "";
        sqlite::bindText(query, 1, key);
        return sqlite3_step(query.get()) == SQLITE_ROW ? sqlite::columnText(query, 0) : "";
    }

    /// Input is dropped during a transition, so it is repeated until it has had its effect.
    static bool repeat(const std::function<void()>& input, const std::function<bool()>& done) {
        // Gives the input, then looks for its effect for 400 ms before giving it again. The input
        // may thus arrive several times and must do no harm when it does.
        return eventually([&] { return input(), eventually(done, 400ms); });
    }

    void agree() {
        ASSERT_TRUE(repeat([&] { display.click(agreeButton); }, [&] { return display.showsMainMenu(); }));
    }

    VirtualDisplay display;
    TempFolder home;
};

TEST_F(RealProcess, APlayerAgreesOpensAGameAndLeavesWithTheBackKey) {
    Process app = start();
    agree();
    EXPECT_EQ(stored("appUseTime_new"), "1");
    ASSERT_TRUE(repeat([&] { display.click(startButton); }, [&] { return stored("savedItemNo") == "1"; }));
    display.setWindowShown(false);
    display.setWindowShown(true);
    ASSERT_TRUE(repeat([&] { display.pressEscape(); }, [&] { return app.exitCode().has_value(); }));

    EXPECT_EQ(app.exitCode(), 0) << app.errors();
    EXPECT_EQ(stored("appUseTime_new"), "2") << "the way out leads through the menu";
    EXPECT_EQ(readFile(home / "lanternfox/miyu.db"), readFile(assetFolder() / "miyu.db"));
}

TEST_F(RealProcess, EndsSoonAfterItsWindowCloses) {
    Process app = start();
    agree();
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_TRUE(repeat([&] { display.pressEscape(); }, [&] { return !display.hasWindow(); }));
    const auto closed = std::chrono::steady_clock::now();
    ASSERT_EQ(app.waitForExit(), 0) << app.errors();
    const auto ended = std::chrono::steady_clock::now();
    const auto milliseconds = [](auto time) {
        return std::chrono::round<std::chrono::milliseconds>(time).count();
    };
    RecordProperty("windowClosedMilliseconds", std::to_string(milliseconds(closed - asked)));
    RecordProperty("processEndedMilliseconds", std::to_string(milliseconds(ended - closed)));
    // Only the time from the closed window to the end of the process is limited; the time until it
    // closes is merely recorded.
    EXPECT_LT(ended - closed, 500ms);
}

TEST_F(RealProcess, AJavaHostIsToldEachDecision) {
    Process::Environment environment = display.environment(home.path());
    // The java program does not bring the sanitizer's runtime with it, so that has to be loaded
    // ahead of the library that needs it.
    environment["LD_PRELOAD"] = SANITIZER_RUNTIME;
    Process java({JAVA_HOME "/bin/java", "-Djava.library.path=" + buildFolder().string(), "-jar",
                  buildFolder() / "lanternfox-host.jar"},
                 environment);
    agree();
    for (const Vec2 button : {policyButton, cancelButton, baseModeButton}) display.click(button);
    display.pressEscape();

    EXPECT_EQ(java.waitForExit(), 0) << java.errors();
    // Agreeing gives the first line, and the three clicks after it together only one more.
    EXPECT_EQ(java.output(), "consent: true\nconsent: false\n");
}

TEST_F(RealProcess, RunsWithoutASoundDeviceOrAWritableFolder) {
    // /dev/null is no folder, so nothing can be created below it, whatever rights the user has.
    Process::Environment environment = display.environment("/dev/null/nowhere");
    environment["SDL_AUDIODRIVER"] = "none-such";
    Process app({buildFolder() / "lanternfox"}, environment);
    agree();
    display.pressEscape();
    EXPECT_EQ(app.waitForExit(), 0) << app.errors();
}

TEST_F(RealProcess, SaysWhenThereIsNoDisplayOrNoAssetFolder) {
    Process::Environment blind = display.environment(home.path());
    // Leaves SDL neither an X display nor the folder of a Wayland socket to go by.
    blind["DISPLAY"] = blind["SDL_VIDEODRIVER"] = blind["XDG_RUNTIME_DIR"] = "";
    Process withoutDisplay({buildFolder() / "lanternfox"}, blind);
    EXPECT_EQ(withoutDisplay.waitForExit(), 1);
    EXPECT_THAT(withoutDisplay.errors(), HasSubstr("window"));

    const TempFolder bare;
    // The program runs from a folder with nothing but its library, while display and home are as
    // usual, so the assets are all that it lacks.
    for (const char* file : {"lanternfox", "liblanternfox_core.so"}) copy(buildFolder() / file, bare / file);
    Process withoutAssets({bare / "lanternfox"}, display.environment(home.path()));
    EXPECT_EQ(withoutAssets.waitForExit(), 1);
    EXPECT_THAT(withoutAssets.errors(), HasSubstr("no asset folder"));
}

/// LANTERNFOX_KILLS sets the number of rounds.
TEST_F(RealProcess, BeingKilledLosesNothingThatWasStored) {
    const char* wanted = std::getenv("LANTERNFOX_KILLS");
    const int rounds = wanted != nullptr ? std::stoi(wanted) : 5;
    const std::filesystem::path riddles = home / "lanternfox/miyu.db";
    {
        // Ends with the block, which leaves a store with a user and a visit count for the rounds
        // to check.
        const Process first = start();
        agree();
    }
    const std::string userId = stored("user_id");
    std::mt19937 random(std::random_device{}());
    int cutShort = 0;

    for (int round = 0; round < rounds; ++round) {
        // Makes the next start copy the riddles again, so that there is a copy to interrupt.
        remove(riddles);
        const int before = std::stoi(stored("appUseTime_new"));
        Process app = start();
        // The menu stores its visit and the copy follows at once. Most kills aim at that, the rest anywhere.
        int seen = before;
        const bool aimed = round % 4 != 0;
        if (aimed) {
            // Looks every 100 microseconds, so that the kill falls close behind the stored visit.
            // The last count read stays in seen.
            ASSERT_TRUE(eventually(
                [&] { return (seen = std::atoi(stored("appUseTime_new").c_str())) > before; }, 60s, 100us));
        }
        // Less than 3 ms in an aimed round, else less than 0.3 s, which may end the app before it
        // has stored its visit.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (aimed ? 3000 : 300'000)));
        app.end(SIGKILL);

        // What another process has read counts as stored, so a kill may not take it back.
        ASSERT_GE(std::stoi(stored("appUseTime_new")), seen);
        ASSERT_EQ(stored("user_id"), userId);
        // Under its final name the copy is either missing or whole; what was cut short may only be
        // left as the partial file.
        if (exists(riddles)) {
            ASSERT_EQ(readFile(riddles), readFile(assetFolder() / "miyu.db"));
        }
        cutShort += exists(home / "lanternfox/miyu.db.partial") ? 1 : 0;
    }
    RecordProperty("copiesCutShort", cutShort);

    // The killed app's picture has to be gone, or it would pass for the last app's menu.
    ASSERT_TRUE(eventually([&] { return !display.showsMainMenu(); }));
    Process last = start();
    EXPECT_TRUE(eventually([&] { return display.showsMainMenu() && exists(riddles); }));
    EXPECT_FALSE(exists(home / "lanternfox/settings.db.damaged-1"));
}

/// Starts Java in this process, calls each faulty host and exits with the number of exceptions left pending.
/// It exits at once, since the leak checker cannot search a virtual machine's memory.
[[noreturn]] void callFaultyHosts() {
    std::string classPath = "-Djava.class.path=" + (buildFolder() / "tests/faulty-hosts.jar").string();
    JavaVMOption option{classPath.data(), nullptr};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, 1, &option, JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* java = nullptr;
    void* create = dlsym(dlopen(JAVA_HOME "/lib/server/libjvm.so", RTLD_NOW), "JNI_CreateJavaVM");
    reinterpret_cast<decltype(&JNI_CreateJavaVM)>(create)(&vm, reinterpret_cast<void**>(&java), &arguments);
    // Without this class every host would be missing alike, and a count of 0 would prove nothing.
    if (java->FindClass("FaultyHosts") == nullptr) std::abort();

    int pending = 0;
    for (const std::string host :
         {"NoSuchClass", "WithoutGetter", "WithoutMethod", "WithoutActivity", "Throwing"}) {
        JniBridge(vm, "FaultyHosts$" + host).callActivity("isUserAgreeYszc", true);
        pending += java->ExceptionCheck();
    }
    std::_Exit(pending);
}

TEST(JniBridge, AFaultyHostIsSilentAndLeavesNoExceptionPending) {
    // Runs in a child process, so neither the virtual machine nor the early exit touches the other
    // tests. The last argument is matched against the child's error output.
    EXPECT_EXIT(callFaultyHosts(), testing::ExitedWithCode(0), testing::Not(HasSubstr("Exception")));
}

}  // namespace
}  // namespace fox::test
