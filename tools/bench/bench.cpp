// The app's speed and size, beside those of a bare SDL window on the same virtual display.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/gate_sence.h"
#include "app/routes.h"
#include "engine/sdl/media.h"
#include "host/native_entry.h"
#include "peak_memory.h"
#include "players/fruit_player.h"
#include "support/driver.h"
#include "support/every_screen.h"
#include "support/virtual_display.h"

namespace fox::test {
namespace {

// Set by main before the benchmarks run and pointing at a local of main, so it may be used only
// while they run. Home and the benchmarks that watch other programs share it.
const VirtualDisplay* display = nullptr;

// Wall time from a clock that never goes backwards, so a change of the system time cannot spoil a
// figure.
double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes its own copy because it sorts. For an even count it returns the upper of the two middle
// values: of 20 times, the 11th smallest. The list must not be empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Calls the measurement once for each element, one after another, so each round starts from what
// the last one left. There must be at least one round.
double medianOf(int rounds, const std::function<double()>& measure) {
    std::vector<double> values(rounds);
    std::ranges::generate(values, measure);
    return median(values);
}

/// Keeps the slowest of several named times.
struct Slowest {
    double seconds = 0;
    std::string name;

    // The first of two equal times keeps its place. A time of zero is not recorded, so the name
    // stays empty until something positive has been noted.
    void note(const std::string& what, double time) {
        if (time <= seconds) return;
        seconds = time;
        name = what;
    }
};

/// Gives the benchmark library a figure that was measured here.
void report(benchmark::State& state, double seconds, const std::string& label) {
    while (state.KeepRunning()) state.SetIterationTime(seconds);
    state.SetLabel(label);
}

/// The data folder of a player who has agreed.
struct Home {
    Home() {
        // The folder has to exist before the settings file is placed in it.
        create_directory(folder / "lanternfox");
        Settings(folder / "lanternfox/settings.db").setInteger("appUseTime_new", 1);
    }
    // Waits until the menu of the program started before has left the shared display. Otherwise a
    // caller that looks for the new menu could find the old one and stop its clock at once.
    Process start(const std::string& program) const {
        eventually([] { return !display->showsMainMenu(); });
        return Process({buildFolder() / program}, display->environment(folder.path()));
    }
    // The started programs use this folder, so a Home must outlive each Process that it starts.
    TempFolder folder;
};

struct BareFigures {
    double frameSeconds = 0;
    double peakMegabytes = 0;
};

// The program prints its seconds per frame first and its peak megabytes second. Its output is read
// only after it has ended, when both are there.
BareFigures measureBareWindow() {
    Process bare({buildFolder() / "bare_window", "400"});
    bare.waitForExit();
    BareFigures figures;
    std::istringstream(bare.output()) >> figures.frameSeconds >> figures.peakMegabytes;

    return figures;
}

/// The app in this process, drawing into a real window.
class WindowedApp : public Driver {
public:
    // The consent is stored before the launch, so that the app starts as it does for a player who
    // has agreed.
    WindowedApp() {
        store("appUseTime_new", 1);
        launch();
        window_ = sdl::Window::open("", designSize, AppHooks().surfaceFormat());
    }
    // The window is still open during the shutdown, since members are destroyed only after this
    // body has run.
    ~WindowedApp() override { shutDown(); }

    void draw() {
        window_->show([](Canvas& canvas) { stage().draw(canvas); });
    }
    /// The seconds that one whole frame takes.
    double frame() {
        // The wait lets one frame interval pass in the engine, so the figure covers the frame's
        // updates as well as its drawing.
        return secondsOf([this] {
            wait(engine().frameInterval);
            draw();
        });
    }

private:
    // Empty until the constructor has launched the app, because the window is opened after that.
    std::unique_ptr<sdl::Window> window_;
};

/// Runs first, since a peak cannot be reset.
void peakMemoryOverAllLevels(benchmark::State& state) {
    WindowedApp app;
    // The driver only notes sounds, so a real mixer holds beside it what a player's would.
    const std::unique_ptr<Audio> audio = sdl::makeAudio();
    audio->playMusic(assetFolder() / "bgmusic_menu.mp3", true);
    for (const auto& asset : std::filesystem::directory_iterator(assetFolder())) {
        // In bytes, and exclusive: a sound of 99,999 bytes is preloaded, one of 100,000 is not.
        constexpr std::uintmax_t largestEffect = 100'000;
        const bool isSound = asset.path().extension() == ".mp3" || asset.path().extension() == ".wav";
        if (isSound && asset.file_size() < largestEffect) audio->preloadEffect(asset.path());
    }
    // Opens every screen, every card of the catalogue and every level, and runs a frame of each so
    // that what they draw is really used. The result is the peak of the whole process so far, not
    // of this round alone, so a second call can only return the same or more.
    const auto peakAfterARound = [&app] {
        for (const NamedScreen& screen : everyScreen()) {
            app.open(screen.create);
            app.frame();
        }
        for (int card = 1; card <= std::ssize(gameCatalogue); ++card) {
            app.open([card] { return GateSence::createScene(card, true); });
            app.frame();
        }
        for (const GameInfo& info : gameCatalogue) {
            for (int level = 1; level <= info.levels; ++level) {
                app.open(info.game, level);
                app.frame();
            }
        }
        return peakMegabytes();
    };
    // Filled from inside the timed work, since secondsOf hands back nothing but the time.
    double first = 0;
    const double seconds = secondsOf([&] { first = peakAfterARound(); });
    // A second round opens the same things again, so a clear rise over the first figure points to
    // memory that is kept from round to round.
    const double second = peakAfterARound();
    const double bare = measureBareWindow().peakMegabytes;
    report(state, seconds,
           fmt::format("{:.1f} MB, {:.1f} MB after a second round; bare window {:.1f} MB (aim: +96)", first,
                       second, bare));
}

void launchToMainMenu(benchmark::State& state) {
    const Home home;
    // The bare window is all green, which passes for the menu's sound button.
    const auto untilShown = [&home](const std::string& program) {
        const Process process = home.start(program);
        // The clock starts after start has returned, so the wait for the previous menu to vanish
        // is not counted.
        return secondsOf([] { eventually([] { return display->showsMainMenu(); }, 60s, 500us); });
    };
    std::vector<double> app;
    std::vector<double> bare;
    // The two programs take turns, so a slow spell of the machine falls on both. With 15 rounds
    // the median is a true middle value.
    for (int round = 0; round < 15; ++round) {
        app.push_back(untilShown("lanternfox"));
        bare.push_back(untilShown("bare_window"));
    }
    // With medians of 300 ms for the app and 200 ms for the bare window, the label begins with
    // 1.50 x.
    report(state, median(app),
           fmt::format("{:.2f} x the bare window's {:.0f} ms (aim: 1.5)", median(app) / median(bare),
                       median(bare) * 1000));
}

/// The time that a process's threads have spent on a processor.
double processorSeconds(const Process& process, bool mainThreadOnly) {
    double nanoseconds = 0;
    for (const auto& thread :
         std::filesystem::directory_iterator(fmt::format("/proc/{}/task", process.id()))) {
        // The first number in schedstat is the thread's processor time in nanoseconds. It stays
        // zero if the thread ends between being listed and being read.
        double spent = 0;
        std::ifstream(thread.path() / "schedstat") >> spent;
        // On Linux the main thread has the same id as its process, which is how it is told from
        // the others.
        if (!mainThreadOnly || thread.path().filename() == std::to_string(process.id())) nanoseconds += spent;
    }
    return nanoseconds / 1e9;
}

void processorTimePerSecondInTheBackground(benchmark::State& state) {
    constexpr auto watched = 3s;
    const Home home;
    const auto perSecond = [&](const std::string& program) {
        const Process process = home.start(program);
        // Waiting for the menu keeps the work of starting up out of the figure, and the pause
        // after hiding the window does the same for the work that hiding causes.
        eventually([] { return display->showsMainMenu(); });
        display->setWindowShown(false);
        std::this_thread::sleep_for(0.5s);
        const std::pair before{processorSeconds(process, true), processorSeconds(process, false)};
        std::this_thread::sleep_for(watched);
        // The totals count from the start of the process, so the earlier reading is taken off. If
        // they grow by 0.03 s over the 3 s watched, the result is 0.01, shown as 10 ms per second.
        return std::pair{(processorSeconds(process, true) - before.first) / watched.count(),
                         (processorSeconds(process, false) - before.second) / watched.count()};
    };
    const auto [mainThread, allThreads] = perSecond("lanternfox");
    report(state, mainThread,
           fmt::format("main thread; with the sound device's {:.2f} ms, an idle bare window {:.2f} ms",
                       allThreads * 1000, perSecond("bare_window").second * 1000));
}

void slowestScreenToBuild(benchmark::State& state) {
    WindowedApp app;
    Slowest slowest;
    for (const NamedScreen& screen : everyScreen()) {
        slowest.note(screen.name, medianOf(5, [&] {
                         // Without this, only the first of the five builds would have to load the
                         // pictures, and the median would leave that cost out.
                         textures().dropUnused();
                         // The new screen is thrown away at once, so the time includes taking it
                         // down, and its textures are free to be dropped before the next build.
                         return secondsOf([&] { screen.create(); });
                     }));
    }
    report(state, slowest.seconds, slowest.name + " (aim: 25 ms)");
}

/// Each screen in play, and coming in through each transition, whose two halves count apart.
void slowestFrame(benchmark::State& state) {
    using enum Transition;
    // Also the number of frames behind each median, so that a single hitch does not decide a
    // screen's figure.
    constexpr int framesOfHalfATransition = 20;
    WindowedApp app;
    const auto usualFrame = [&app] {
        return medianOf(framesOfHalfATransition, [&app] { return app.frame(); });
    };
    const std::vector<NamedScreen> screens = everyScreen();
    Slowest slowest;
    for (const NamedScreen& screen : screens) {
        app.open(screen.create);
        app.wait(8s);  // Past the opening banners.
        slowest.note(screen.name, usualFrame());
    }
    // Has to be looked up before the transitions are noted, since they may replace the name with
    // one that is not in the list.
    const NamedScreen& heaviest = *std::ranges::find(screens, slowest.name, &NamedScreen::name);
    for (const auto& [name, transition] : {std::pair{"fade", fade},
                                           {"fade-down", fadeDown},
                                           {"flip", flip},
                                           {"split columns", splitColumns},
                                           {"roto-zoom", rotoZoom},
                                           {"slide", slideInLeft}}) {
        stage().show(heaviest.create(), transition);
        // The second pass carries on where the first stopped, 20 frames into the transition. Both
        // halves have the same label, and the slower one counts.
        for (int half = 0; half < 2; ++half)
            slowest.note(fmt::format("{} to {}", name, heaviest.name), usualFrame());
    }
    const double bare = measureBareWindow().frameSeconds;
    report(state, slowest.seconds,
           fmt::format("{}: {:.2f} x the bare window's {:.2f} ms (aim: 3)", slowest.name,
                       slowest.seconds / bare, bare * 1000));
}

void openingAHundredRiddles(benchmark::State& state) {
    WindowedApp app;
    report(state,
           medianOf(21,
                    [&app] {
                        return secondsOf([&app] {
                            app.open(routes::riddleLibrary);
                            app.draw();
                        });
                    }),
           "built and drawn (aim: 25 ms)");
}

/// The same clearing is played several times, so that a frame is slow only if it is slow every time.
void slowestFrameOfTheLargestFruitClearing(benchmark::State& state) {
    constexpr std::size_t framesOfAClearing = 60;
    // One list for each frame of the clearing, with one time from each round.
    std::vector<std::vector<double>> frames(framesOfAClearing);
    int fruits = 0;
    for (int round = 0; round < 5; ++round) {
        WindowedApp app;
        fruits = startLargestFruitClearing(app);
        // Drawn once untimed, so that the cost of a first drawing does not fall on the first frame
        // measured.
        app.draw();
        for (std::vector<double>& times : frames) times.push_back(app.frame());
    }
    // Picks the frame with the highest median and reports that median. A frame that took 4, 5, 30,
    // 5 and 4 ms counts as 5, so one stray delay does not matter.
    report(state, median(std::ranges::max(frames, {}, median)),
           fmt::format("{} fruits (aim: 8.3 ms)", fruits));
}

// The functions do their own repeating and timing, so the library runs each just once and takes
// the time passed to report.
void measuredHere(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

// The library runs the benchmarks in the order of registration, so this one must stay at the top.
BENCHMARK(peakMemoryOverAllLevels)->Apply(measuredHere);
BENCHMARK(launchToMainMenu)->Apply(measuredHere);
BENCHMARK(processorTimePerSecondInTheBackground)->Apply(measuredHere);
BENCHMARK(slowestScreenToBuild)->Apply(measuredHere);
BENCHMARK(slowestFrame)->Apply(measuredHere);
BENCHMARK(openingAHundredRiddles)->Apply(measuredHere);
BENCHMARK(slowestFrameOfTheLargestFruitClearing)->Apply(measuredHere);

}  // namespace
}  // namespace fox::test

int main(int count, char** arguments) try {
    using namespace fox::test;
    const VirtualDisplay virtualDisplay;
    display = &virtualDisplay;
    const TempFolder home;
    // Has to come before any window is opened, so that the app in this process also uses the
    // virtual display and the temporary home.
    for (const auto& [name, value] : virtualDisplay.environment(home.path()))
        setenv(name.c_str(), value.c_str(), 1);
    benchmark::Initialize(&count, arguments);
    benchmark::RunSpecifiedBenchmarks();
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
