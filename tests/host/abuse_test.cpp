// The whole app under random play and with damaged assets.

#include <random>

#include "app/routes.h"
#include "engine/sdl/media.h"
#include "host/native_entry.h"
#include "support/app_test.h"
#include "support/every_screen.h"

namespace fox::test {
namespace {

// Only an unset variable gives the fallback. A value that does not begin with a number makes stoul
// throw, so a mistyped setting fails the test instead of running the default.
unsigned fromEnvironment(const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? static_cast<unsigned>(std::stoul(value)) : fallback;
}

/// Does anything that a player can, in any order, and now and then jumps to another screen.
class RandomPlayer {
public:
    RandomPlayer(Driver& app, unsigned seed) : app_(app), random_(seed) {}

    void act() {
        if (app_.hasEnded()) app_.launch();
        const int finger = below(3);
        // The weights add up to 1000, the range of the draw below. With a smaller sum the search
        // could run off the end, and with a larger one the last acts would come too seldom or not
        // at all.
        const std::initializer_list<std::pair<int, std::function<void()>>> weightedActs{
            {300, [&] { app_.tap(point()); }},
            {100, [&] { app_.press(point(), finger); }},
            {140, [&] { app_.slide(point(), finger); }},
            {60, [&] { app_.release(point(), finger); }},
            {20, [&] { app_.cancel(finger); }},
            {30, [&] { dragSomewhere(); }},
            {20,
             [&] {
                 // Among these are wildcards and quotes, a line break, a three-byte UTF-8
                 // character without its last byte, and a very long text.
                 app_.type(oneOf<std::string>(
                     {"灯", "狐狸🦊", "%_'\"", "a b&c=d", "\n", "\xE7\x81", std::string(600, 'x')}));
             }},
            {20, [&] { app_.pressKey(static_cast<EditKey>(below(static_cast<int>(EditKey::enter) + 1))); }},
            {260, [&] { app_.wait(25ms * (1 + below(12))); }},
            {20, [&] { app_.wait(2s); }},
            {20, [&] { stage().draw(canvas_ = {}); }},
            {3, [&] { app_.back(); }},
            {3, [&] { visitBackground(); }},
            {3, [&] { jump(); }},
            {1, [&] { app_.wait(below(20) == 0 ? 610s : 31s); }},
        };
        int draw = below(1000);
        // Takes each weight off the draw until it falls below zero. A draw of 350 leaves 50 after
        // the first act and -50 after the second, so a finger is pressed.
        std::ranges::find_if(weightedActs, [&](const auto& act) {
            return (draw -= act.first) < 0;
        })->second();
    }

private:
    // Gives 0 to count - 1. The count must be above zero, since it divides.
    int below(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

    template <class Item>
    Item oneOf(const std::vector<Item>& items) {
        return items[random_() % items.size()];
    }

    /// Mostly on something that is shown, since most of a screen does nothing; sometimes outside the window.
    Vec2 point() {
        if (below(3) != 0) return oneOf(app_.shown<Node>())->sceneBox().centre();
        const int x = below(140) - 20;
        return fromPercent({x, below(140) - 20});
    }

    void dragSomewhere() {
        // Drawn in two statements, since the order in which a call evaluates its arguments is
        // unspecified and would change what a seed replays.
        const Vec2 from = point();
        const Vec2 to = point();
        app_.drag(from, to, 25ms * (1 + below(10)));
    }

    void visitBackground() {
        // Earlier acts may have left fingers down, so these are cancelled before the app leaves
        // the foreground.
        stage().cancelTouches();
        app_.background();
        app_.wait(1s);
        app_.foreground();
    }

    void jump() {
        const GameInfo& info = gameCatalogue.at(below(gameCatalogue.size()));
        // The check for levels comes first, since below(0) would divide by zero. A game without
        // levels leads to the list of screens instead.
        if (info.levels > 0 && below(2) == 0) {
            app_.open(info.game, 1 + below(info.levels));
        } else {
            app_.open(oneOf(everyScreen()).create);
        }
    }

    Driver& app_;
    std::mt19937 random_;
    RecordingCanvas canvas_;
};

class RandomPlay : public AppTest, public testing::WithParamInterface<Size> {};

/// LANTERNFOX_SEED and LANTERNFOX_EVENTS choose another run.
TEST_P(RandomPlay, NeverLowersProgressOrOverdrawsABalance) {
    const unsigned seed = fromEnvironment("LANTERNFOX_SEED", 2026);
    // Printed first, since a sanitizer's report ends the process.
    std::cout << "LANTERNFOX_SEED=" << seed << std::endl;
    setSceneSize(GetParam());
    launch();
    // Scenes of different widths get different acts from one seed. The seed printed above is the
    // one to set for a repeat, as the width is added again.
    RandomPlayer player(*this, seed + static_cast<unsigned>(GetParam().x));
    std::map<Game, int> progress;

    for (unsigned event = fromEnvironment("LANTERNFOX_EVENTS", 15'000); event > 0; --event) {
        player.act();
        for (const GameInfo& info : gameCatalogue) {
            const std::string number = std::to_string(numberOf(info.game));
            const int finished = stored("finishGateId_game" + number);
            // exchange hands back the last count and keeps the new one. A game's first look
            // compares with 0; after a 3, a later 2 fails.
            ASSERT_GE(finished, std::exchange(progress[info.game], finished)) << "game " << number;
            ASSERT_GE(stored("point_game" + number), 0) << "game " << number;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SceneSizes, RandomPlay, testing::Values(designSize, phoneScene));

struct Harm {
    const char* name;
    std::vector<std::string> extensions;
    // True keeps the beginning of each file, false gives no contents at all.
    bool cutShort;
};

class DamagedAssets : public AppTest, public testing::WithParamInterface<Harm> {};

TEST_P(DamagedAssets, EveryScreenStillOpensAndCanBeLeft) {
    for (const auto& asset : std::filesystem::directory_iterator(assetFolder())) {
        if (std::ranges::count(GetParam().extensions, asset.path().extension().string()) == 0) continue;
        // Half the file, but 5000 bytes at most: 4000 bytes leave 2000, and 100,000 leave 5000.
        const std::size_t kept = std::min<std::size_t>(asset.file_size() / 2, 5000);
        replaceAsset(asset.path().filename(), GetParam().cutShort
                                                  ? std::optional(readFile(asset.path())->substr(0, kept))
                                                  : std::nullopt);
    }
    for (const NamedScreen& screen : everyScreen()) {
        SCOPED_TRACE(screen.name);
        open(screen.create);
        wait(7s);
        for (int y = 5; y < 70; y += 10) {
            tap(fromPercent({50, y}));
            wait(0.5s);
        }
        // A tap may have started a change of screen, which has to end before the current screen is
        // noted.
        waitForScreen();
        RecordingCanvas canvas;
        stage().draw(canvas);

        // Used only for its address, since going back may destroy the screen.
        const Screen* before = stage().screen();
        back();
        EXPECT_TRUE(hasEnded() || stage().screen() != before);
        if (hasEnded()) launch();
    }
}

INSTANTIATE_TEST_SUITE_P(Harms, DamagedAssets,
                         testing::Values(Harm{"NoTextsRiddlesOrMaps", {".plist", ".db", ".tmx"}, false},
                                         Harm{"TextsRiddlesAndMapsCutShort", {".plist", ".db", ".tmx"}, true},
                                         Harm{"NoPicturesOrSounds", {".png", ".jpg", ".mp3", ".wav"}, false},
                                         Harm{"PicturesCutShort", {".png", ".jpg"}, true}),
                         [](const auto& harm) { return harm.param.name; });

TEST(DamagedSounds, TheRealMixerPlaysWhatIsThereAndStaysResponsive) {
    // Must be set before the mixer is made; the dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<Audio> audio = sdl::makeAudio();
    const TempFolder folder;
    for (const char* name : {"bgmusic_menu.mp3", "game612_buttonclick.wav"}) {
        for (const std::size_t kept : {0, 3, 44, 300, 700, 1500, 5000}) {
            // The length goes in front so that each copy has its own name and keeps its extension.
            const std::filesystem::path file = folder / (std::to_string(kept) + name);
            writeFile(file, readFile(assetFolder() / name)->substr(0, kept));
            audio->playEffect(file);
            audio->playMusic(file, true);
            std::this_thread::sleep_for(60ms);
            audio->stopMusic();
        }
    }
    audio->playMusic(folder / "missing.mp3", true);
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->playMusic(assetFolder() / "bgmusic_menu.mp3", true);
    EXPECT_TRUE(audio->isMusicPlaying());
}

}  // namespace
}  // namespace fox::test
