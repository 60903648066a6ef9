/*
 * Runs an application in an SDL window. After the launch, run() alternates between handling events
 * until a frame is due, stepping the engine and drawing the stage. Input is turned into scene
 * coordinates and passed to the stage, or to the edit box being typed in. While the engine is not
 * looping, the loop sleeps until an event comes. The engine also gets its clock, keyboard and
 * browser from here.
 */
#include "engine/sdl/desktop.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/media.h"
#include "engine/sdl/window.h"
#include "engine/services/https_client.h"
#include "engine/widgets/edit_box.h"

namespace fox::sdl {
namespace {

/// SDL numbers real fingers from 0.
constexpr int mouseFinger = -1;
/// A late frame makes up for this many intervals at most; beyond that the game slows down.
constexpr int maxCatchUp = 4;

// Keys without an editing function give nothing; the characters they type arrive as separate text
// events.
std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::backspace;
        case SDLK_DELETE: return EditKey::erase;
        case SDLK_LEFT: return EditKey::left;
        case SDLK_RIGHT: return EditKey::right;
        case SDLK_UP: return EditKey::up;
        case SDLK_DOWN: return EditKey::down;
        case SDLK_HOME: return EditKey::home;
        case SDLK_END: return EditKey::end;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::enter;
        default: return std::nullopt;
    }
}

class Desktop : Clock, Keyboard, Browser {
public:
    Desktop(Application& application, Http& http, HostBridge& host, const DesktopSetup& setup)
        : application_(application),
          font_(makeFont(setup.font)),
          engine_({*images_, *font_, *audio_, *this, *this, *this, http, host},
                  {setup.assets, setup.writable}, setup.scene) {}

    void run() {
        // Launched first, so that the pictures are decoded while the window opens.
        if (!application_.launch()) return;
        window_ = Window::open(engine_.viewName, engine_.stage.size(), application_.surfaceFormat());
        // SDL may turn text input on by itself when video starts, but it is wanted only once
        // acceptText() asks for it.
        refuseText();

        nextFrame_ = Timer::now();
        while (!engine_.isQuitting()) {
            handleEventsUntilFrameIsDue();
            for (int steps = 0; steps < maxCatchUp && nextFrame_ <= Timer::now(); ++steps) {
                engine_.step();
                nextFrame_ += engine_.frameInterval;
            }
            // Forgets the delay that the steps did not make up. At an interval of 10 ms and 100 ms
            // behind, four steps make up 40 ms and the other 60 are dropped; otherwise the game
            // would run fast for several frames.
            nextFrame_ = std::max(nextFrame_, Timer::now());
            window_->show([this](Canvas& canvas) { engine_.stage.draw(canvas); });
        }
    }

private:
    using Timer = std::chrono::steady_clock;

    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }

    void acceptText(const Rect& caret) override {
        const Rect place = window_->sceneToWindow()(caret).bounds();
        // Window coordinates grow downwards, so the smaller y, which `bottom` gives, is the upper
        // edge that SDL expects.
        SDL_Rect rect{static_cast<int>(place.left()), static_cast<int>(place.bottom()),
                      static_cast<int>(place.size.x), static_cast<int>(place.size.y)};
        if (!SDL_IsTextInputActive()) SDL_StartTextInput();
        // Set on each call, even when input is already on, so that the input method's window
        // follows the caret.
        SDL_SetTextInputRect(&rect);
    }
    void refuseText() override { SDL_StopTextInput(); }

    void open(const std::string& url) override { SDL_OpenURL(url.c_str()); }

    void handleEventsUntilFrameIsDue() {
        SDL_Event event;
        while (!engine_.isQuitting()) {
            if (!engine_.isLooping()) {
                if (SDL_WaitEvent(&event) != 0) handle(event);
                nextFrame_ = Timer::now();  // Time in the background does not count.
                continue;
            }
            // Rounded up, since a remainder under a millisecond would become a wait of 0 and keep
            // the loop spinning. A frame that is overdue waits 0, which still fetches events
            // already queued.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextFrame_ - Timer::now()).count();
            if (SDL_WaitEventTimeout(&event, static_cast<int>(std::max<decltype(+wait)>(wait, 0))) != 0) {
                handle(event);
            } else if (nextFrame_ <= Timer::now()) {
                // Reached only when no event was waiting, so the input queued so far is handled
                // before the engine steps.
                return;
            }
        }
    }

    void handle(const SDL_Event& event) {
        Stage& stage = engine_.stage;
        switch (event.type) {
            case SDL_QUIT: engine_.quit(); break;
            case SDL_WINDOWEVENT: handle(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    stage.touchBegan(mouseAt(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    stage.touchEnded(mouseAt(event.button.x, event.button.y));
                break;
            // Sent whether or not a button is held.
            case SDL_MOUSEMOTION: stage.touchMoved(mouseAt(event.motion.x, event.motion.y)); break;
            case SDL_FINGERDOWN: stage.touchBegan(touchOf(event.tfinger)); break;
            case SDL_FINGERMOTION: stage.touchMoved(touchOf(event.tfinger)); break;
            case SDL_FINGERUP: stage.touchEnded(touchOf(event.tfinger)); break;
            case SDL_TEXTEDITING_EXT: {
                // SDL leaves this text for the receiver to free, so it is taken over before asking
                // for an edit box; otherwise a draft without one would leak.
                const Owned<char> draft(event.editExt.text);
                if (const auto box = stage.editing()) box->compose(draft.get());
                break;
            }
            case SDL_KEYUP:
                // A release counts only after a press seen here, and the exchange uses that press
                // up.
                if (isBackKey(event.key) && std::exchange(backKeyDown_, false))
                    stage.keyReleased(backKeyCode);
                break;
            case SDL_KEYDOWN:
                // An Escape that the input method took for itself arrives without its press.
                backKeyDown_ = backKeyDown_ || isBackKey(event.key);
                [[fallthrough]];
            default:
                // Takes key presses as well as committed text and short drafts. Without an edit
                // box they go nowhere.
                if (const auto box = stage.editing()) handleTyping(*box, event);
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST: loseInput(); break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                // Touches are cancelled before the application hears that it is in the background.
                loseInput();
                setInBackground(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
            default: break;
        }
    }

    static void handleTyping(EditBox& box, const SDL_Event& event) {
        if (event.type == SDL_TEXTINPUT) box.type(event.text.text);
        if (event.type == SDL_TEXTEDITING) box.compose(event.edit.text);
        if (event.type != SDL_KEYDOWN) return;
        if (const std::optional<EditKey> key = editKeyOf(event.key.keysym.sym)) box.press(*key);
        // Ctrl+V yields no text event, so pasting is done here. The clipboard text is a copy that
        // the caller has to free, hence the owner.
        if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL) != 0) {
            box.type(Owned<char>(SDL_GetClipboardText()).get());
        }
    }

    void setInBackground(bool inBackground) {
        // Several window events can report the same change, such as minimized and then hidden.
        // Only a real change passes, so the application gets its two calls in turn.
        if (std::exchange(inBackground_, inBackground) == inBackground) return;
        pauseSound(inBackground);
        if (inBackground) {
            application_.enterBackground();
        } else {
            application_.enterForeground();
        }
    }

    // Releases that happen while another window has the focus may not arrive here, so held touches
    // are cancelled and a pressed back key is forgotten.
    void loseInput() {
        engine_.stage.cancelTouches();
        backKeyDown_ = false;
    }

    static bool isBackKey(const SDL_KeyboardEvent& event) {
        return event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
    }

    Touch mouseAt(int x, int y) const { return {mouseFinger, window_->sceneToWindow().undo({x, y})}; }

    Touch touchOf(const SDL_TouchFingerEvent& event) const {
        // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400,
        // which is then mapped back into the scene.
        return {static_cast<int>(event.fingerId),
                window_->sceneToWindow().undo(Vec2{event.x, event.y} * window_->size())};
    }

    Application& application_;
    std::unique_ptr<Window> window_;  // Before the engine, whose textures it must outlive.
    // The engine is built from the decoder, the font and the audio. Members are initialised in the
    // order of declaration, so these must stay above it.
    std::unique_ptr<ImageDecoder> images_ = makeImageDecoder();
    std::unique_ptr<Font> font_;
    std::unique_ptr<Audio> audio_ = makeAudio();
    Engine engine_;
    Timer::time_point nextFrame_;
    bool inBackground_ = false;
    bool backKeyDown_ = false;
};

}  // namespace

void runOnDesktop(Application& application, HostBridge& host, const DesktopSetup& setup) {
    // SDL would otherwise make mouse events out of touches and touches out of mouse events, and
    // one tap would reach the stage twice. The hints are set before the window is opened, since
    // some are read only at start-up.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // Otherwise the input method's draft is cut at 31 bytes, which is ten Chinese characters.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // By default SDL asks X11 window managers to suspend compositing for its windows, which
    // affects the whole desktop.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    HttpsClient http;  // Outlives the window, which must not stay open while the last posts finish.
    // The temporary is destroyed at the end of this statement, so the window and the audio are
    // gone before SDL_Quit().
    Desktop(application, http, host, setup).run();
    SDL_Quit();
}

}  // namespace fox::sdl
