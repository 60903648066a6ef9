#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/app_hooks.h"
#include "app/game_catalogue.h"
#include "app/sence.h"
#include "engine/sdl/window.h"
#include "engine/widgets/edit_box.h"
#include "support/recorders.h"
#include "support/temp_folder.h"

namespace fox::test {

inline constexpr Size phoneScene{1080, 1920};

/// Plays the real screens on the real assets, in virtual time and without a window. Points are in scene
/// units; `fromPercent` and `fromDesign` make them. Only the waits let time pass. What cannot be done, such
/// as tapping a picture that is not shown, throws.
class Driver {
public:
    Driver();
    virtual ~Driver();

    // --- Starting. The settings store lasts from one launch to the next. ---

    /// Starts the app, or ends it and starts it again, and runs it as far as the main menu.
    void launch();
    /// Like `launch`, but stops on the loading screen before its first frame.
    void launchToLoading();
    /// Ends the app as the end of its process would.
    void shutDown();
    /// Goes straight to a new screen, launching the app first if need be.
    void open(const std::function<ScreenPtr()>& create);
    void open(Game game, int level);
    /// From the next launch on; a running app is ended.
    void setSceneSize(Size size);
    /// From now on the app finds `bytes` under this asset's name, or no such asset. What it then misses is
    /// not held against it. A running app is ended.
    void replaceAsset(const std::string& name, const std::optional<std::string>& bytes);
    void removeAsset(const std::string& name) { replaceAsset(name, std::nullopt); }

    // --- Playing. ---

    /// Runs whole frames until at least `time` has passed.
    void wait(Duration time);
    /// Runs frames until `condition` holds. False if it does not within `limit`.
    bool waitUntil(const std::function<bool()>& condition, Duration limit);
    /// Waits out a change of screen, and returns its transition.
    Transition waitForScreen();
    void press(Vec2 point, int finger = 0);
    void slide(Vec2 point, int finger = 0);
    void release(Vec2 point, int finger = 0);
    void cancel(int finger = 0);
    void tap(Vec2 point);
    void tap(const Node& node) { tap(node.sceneBox().centre()); }
    void tap(const std::string& shownPicture) { tap(picture(shownPicture)); }
    void tapText(const std::string& shownText) { tap(label(shownText)); }
    /// Moves a finger at an even pace, and lifts it.
    void drag(Vec2 from, Vec2 to, Duration time = 0.2s);
    void back();
    /// Into the edit box that has the keyboard, if any.
    void type(const std::string& text);
    void pressKey(EditKey key);
    void background() { hooks_.enterBackground(); }
    void foreground() { hooks_.enterForeground(); }

    // --- Looking. Only what is shown counts; lists are in drawing order. ---

    template <class Kind>
    bool isOn() const {
        return dynamic_cast<Kind*>(stage().screen()) != nullptr;
    }
    /// Throws if another kind of screen is running.
    template <class Kind>
    Kind& screen() const {
        return dynamic_cast<Kind&>(*stage().screen());
    }
    template <class Kind>
    std::vector<Kind*> shown() const {
        std::vector<Kind*> found;
        forEachShown([&found](Node& node) {
            if (auto* match = dynamic_cast<Kind*>(&node)) found.push_back(match);
        });
        return found;
    }
    /// The sprites whose picture's name starts with `prefix`.
    std::vector<Sprite*> pictures(const std::string& prefix) const;
    bool shows(const std::string& name) const { return !pictures(name).empty(); }
    /// The topmost of them.
    Sprite& picture(const std::string& name) const;
    bool showsText(const std::string& text) const;
    Label& label(const std::string& text) const;
    /// The topmost label that is placed at this percentage of the window.
    Label& labelAt(Vec2 percent) const;
    const std::string& textAt(Vec2 percent) const { return labelAt(percent).text(); }
    /// The page of `game`'s level selection that is on, or 0.
    int selectionPage(Game game) const;
    bool hasEnded() const { return engine_->isQuitting(); }

    /// The effects played since the last call.
    std::vector<std::string> takeEffects() { return std::exchange(machine.effects, {}); }
    /// 0 for a key that holds no integer.
    int stored(const std::string& key);
    std::string storedText(const std::string& key);
    void store(const std::string& key, int value);
    void store(const std::string& key, const std::string& value);
    const std::filesystem::path& writableFolder() const { return writable_.path(); }
    /// The pictures, sounds and texts that were asked for in vain.
    const std::set<std::string>& missing() const { return missing_; }

    /// The frame as the real renderer draws it.
    Image photograph();

    Recorders machine;

private:
    void forEachShown(const std::function<void(Node&)>& visit) const;
    void ensureLaunched();
    /// Gives the stage an input, unless the app has ended, and carries out a change of screen that it causes.
    void input(const std::function<void(Stage&)>& event);
    /// The app's settings while it runs; otherwise the store is opened for the purpose.
    void withSettings(const std::function<void(Settings&)>& use);

    TempFolder writable_;
    std::optional<TempFolder> alteredAssets_;
    std::set<std::string> missing_;
    Size sceneSize_ = designSize;
    std::unique_ptr<ImageDecoder> images_;
    std::unique_ptr<Font> font_;
    std::unique_ptr<sdl::Window> window_;
    AppHooks hooks_;
    std::optional<Engine> engine_;
};

}  // namespace fox::test
