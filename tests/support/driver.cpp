/*
 * Runs the app inside a test on a virtual clock, with the recorders in place of the machine. A
 * launch builds an engine over the assets and a writable folder that outlasts it; touches and keys
 * then go to its stage, and only the waits step frames. What is shown is found by walking the node
 * tree of the current screen. Playing and looking need a launched app, while settings can be
 * reached with or without one.
 */
#include "support/driver.h"

#include <fmt/core.h>

#include <fstream>

#include "app/menu_sence.h"
#include "app/riddle_database.h"
#include "app/routes.h"
#include "engine/sdl/media.h"
#include "host/native_entry.h"
#include "levels/level_selection.h"

namespace fox::test {
namespace {

// A hidden node takes its whole subtree with it, even children that are visible themselves.
// Parents come before their children, so the last match in a list is the topmost.
void visitShown(Node& node, const std::function<void(Node&)>& visit) {
    if (!node.isVisible()) return;
    visit(node);
    for (Node* child : node.children()) visitShown(*child, visit);
}

template <class Kind>
Kind& topmost(const std::vector<Kind*>& nodes, const std::string& what) {
    if (nodes.empty()) throw std::runtime_error("the screen shows no " + what);
    return *nodes.back();
}

}  // namespace

Driver::Driver() : images_(sdl::makeImageDecoder()), font_(sdl::makeFont(assetFolder() / fontAsset)) {}

Driver::~Driver() {
    shutDown();
}

void Driver::shutDown() {
    waitForRiddleDatabaseCopy();
    engine_.reset();
    machine.stopMusic();
    machine.musicVolume = 1;
    // What a new process would start with.
    GameUtil::isSoundOpen = true;
    GameUtil::isEffectOpen = true;
    MenuSence::baseModeConfirmShowdCount = 0;
}

void Driver::launchToLoading() {
    shutDown();
    engine_.emplace(Platform{*images_, *font_, machine, machine, machine, machine, machine, machine},
                    Files(alteredAssets_ ? alteredAssets_->path() : assetFolder(), writable_.path()),
                    sceneSize_);
    files().onMissing([this](const std::string& name) {
        // A name that the real assets have was taken away by the test. So was any text, if the table was.
        const bool isText = name.find('.') == std::string::npos;
        const std::string asset = isText ? "strings.plist" : name;
        // Without altered assets every miss counts. Otherwise it counts if the real folder lacks
        // the asset or the altered folder still holds its link. After `removeAsset("a.png")` the
        // real file exists but the link is gone, so the miss is not noted; a replaced file is no
        // link either.
        if (!alteredAssets_ || !fileExists(assetFolder() / asset) || is_symlink(*alteredAssets_ / asset))
            missing_.insert(name);
    });
    hooks_.launch();
    stage().advance(0s);
}

void Driver::launch() {
    launchToLoading();
    textures().waitForPreloads();
    textures().deliver();
    stage().advance(0s);
}

void Driver::ensureLaunched() {
    if (!engine_) launch();
}

void Driver::open(const std::function<ScreenPtr()>& create) {
    ensureLaunched();
    stage().show(create());
    stage().advance(0s);
}

void Driver::open(Game game, int level) {
    open([=] { return routes::play(game, level); });
}

void Driver::setSceneSize(Size size) {
    shutDown();
    // `photograph` opens a window only if there is none, so one of the old size has to go.
    window_.reset();
    sceneSize_ = size;
}

void Driver::replaceAsset(const std::string& name, const std::optional<std::string>& bytes) {
    shutDown();
    if (!alteredAssets_) {
        alteredAssets_.emplace();
        for (const auto& asset : std::filesystem::directory_iterator(assetFolder())) {
            create_symlink(asset.path(), *alteredAssets_ / asset.path().filename());
        }
    }
    // The link must go first: writing through it would overwrite the real asset.
    remove(*alteredAssets_ / name);
    if (bytes) std::ofstream(*alteredAssets_ / name, std::ios::binary) << *bytes;
}

void Driver::wait(Duration time) {
    waitUntil([] { return false; }, time);
}

// The condition is checked before each frame and once more when the limit is reached, so one that
// already holds costs no frame.
bool Driver::waitUntil(const std::function<bool()>& condition, Duration limit) {
    for (Duration passed; !condition(); passed += engine_->frameInterval) {
        if (passed >= limit) return false;
        machine.timeOfDay += engine_->frameInterval;
        engine_->step();
    }
    return true;
}

Transition Driver::waitForScreen() {
    // Read before the wait, since it is `none` once the change is over.
    const Transition transition = stage().transition();
    waitUntil([] { return stage().transition() == Transition::none; }, Stage::transitionLength);
    return transition;
}

// An input after the end is dropped without an error. A change of screen is taken up at once, in
// no virtual time, instead of waiting for the next frame.
void Driver::input(const std::function<void(Stage&)>& event) {
    if (hasEnded()) return;
    event(stage());
    if (stage().isChangePending()) stage().advance(0s);
}

void Driver::press(Vec2 point, int finger) {
    input([=](Stage& stage) { stage.touchBegan({finger, point}); });
}

void Driver::slide(Vec2 point, int finger) {
    input([=](Stage& stage) { stage.touchMoved({finger, point}); });
}

void Driver::release(Vec2 point, int finger) {
    input([=](Stage& stage) { stage.touchEnded({finger, point}); });
}

void Driver::cancel(int finger) {
    input([=](Stage& stage) { stage.touchCancelled(finger); });
}

void Driver::back() {
    input([](Stage& stage) { stage.keyReleased(backKeyCode); });
}

void Driver::type(const std::string& text) {
    input([&](Stage& stage) {
        if (const auto box = stage.editing()) box->type(text);
    });
}

void Driver::pressKey(EditKey key) {
    input([=](Stage& stage) {
        if (const auto box = stage.editing()) box->press(key);
    });
}

void Driver::tap(Vec2 point) {
    press(point);
    release(point);
}

void Driver::drag(Vec2 from, Vec2 to, Duration time) {
    // At least one, or the division below would be by zero. A drag of 1 s at a frame interval of
    // 0.25 s gives 4 slides, at 1/4, 2/4, 3/4 and 4/4 of the way, so the last one reaches `to`
    // before the finger lifts.
    const auto frames = std::max<std::int64_t>(time / engine_->frameInterval, 1);
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        slide(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
        wait(engine_->frameInterval);
    }
    release(to);
}

void Driver::forEachShown(const std::function<void(Node&)>& visit) const {
    visitShown(*engine_->stage.screen(), visit);
}

std::vector<Sprite*> Driver::pictures(const std::string& prefix) const {
    std::vector<Sprite*> sprites = shown<Sprite>();
    std::erase_if(sprites, [&](const Sprite* sprite) { return !sprite->picture().starts_with(prefix); });
    return sprites;
}

// The name is matched as a prefix, so its beginning will do, and longer names that start with it
// match too.
Sprite& Driver::picture(const std::string& name) const {
    return topmost(pictures(name), name);
}

bool Driver::showsText(const std::string& text) const {
    return std::ranges::any_of(shown<Label>(), [&](const Label* label) { return label->text() == text; });
}

Label& Driver::label(const std::string& text) const {
    std::vector<Label*> labels = shown<Label>();
    std::erase_if(labels, [&](const Label* label) { return label->text() != text; });
    return topmost(labels, "label " + text);
}

Label& Driver::labelAt(Vec2 percent) const {
    std::vector<Label*> labels = shown<Label>();
    std::erase_if(
        labels, [&](const Label* label) { return (label->position() - fromPercent(percent)).length() > 1; });
    return topmost(labels, fmt::format("label at ({}, {})", percent.x, percent.y));
}

int Driver::selectionPage(Game game) const {
    // `isOn` has to come first, since `screen` throws on another kind of screen.
    return isOn<LevelSelection>() && screen<LevelSelection>().game() == game
               ? screen<LevelSelection>().curentPageNo()
               : 0;
}

void Driver::withSettings(const std::function<void(Settings&)>& use) {
    if (engine_) {
        use(engine_->settings);
    } else {
        // Lets a test prepare values before a launch or read what the last run left. This store
        // goes out of scope before a later launch opens its own.
        Settings closed(writable_ / "settings.db");
        use(closed);
    }
}

int Driver::stored(const std::string& key) {
    int value = 0;
    withSettings([&](Settings& settings) { value = settings.integer(key, 0); });
    return value;
}

std::string Driver::storedText(const std::string& key) {
    std::string value;
    withSettings([&](Settings& settings) { value = settings.text(key); });
    return value;
}

void Driver::store(const std::string& key, int value) {
    withSettings([&](Settings& settings) { settings.setInteger(key, value); });
}

void Driver::store(const std::string& key, const std::string& value) {
    withSettings([&](Settings& settings) { settings.setText(key, value); });
}

Image Driver::photograph() {
    if (!window_) window_ = sdl::Window::openOffscreen(sceneSize_);
    return window_->photograph([](Canvas& canvas) { stage().draw(canvas); });
}

}  // namespace fox::test
