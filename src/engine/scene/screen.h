#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/scene/node.h"

namespace fox {

/// The key code of Escape and of a phone's back key.
inline constexpr int backKeyCode = 6;

struct Touch {
    int finger = 0;  ///< The same from a touch's beginning to its end, and unique among the touches held.
    Vec2 point;      ///< In the scene's space.
};

/// The root of a scene: it fills the window, has ticks and gets the input that no widget takes.
class Screen : public Node {
public:
    Screen();

    virtual void touchBegan(const Touch& /*touch*/) {}
    virtual void touchMoved(const Touch& /*touch*/) {}
    virtual void touchEnded(const Touch& /*touch*/) {}
    virtual void touchCancelled(const Touch& /*touch*/) {}
    virtual void keyReleased(int /*keyCode*/) {}

    /// Moves the actions on, and then the ticks in the order of their scheduling.
    void advance(Duration time);
    /// Ends the screen's actions and ticks for good. It can still be drawn.
    void retire();

protected:
    /// Calls `tick` once per `interval`, keeping the remainder from frame to frame.
    void every(Duration interval, std::function<void()> tick);
    /// Likewise, and once all ticks of a frame have run, tells `between` how far the frame has come into the
    /// next interval: from 0, when `tick` has just been called, towards 1.
    void every(Duration interval, std::function<void()> tick, std::function<void(float)> between);
    /// Called once, when the screen is replaced or the app ends.
    virtual void leaving() {}

private:
    struct Tick {
        Duration interval;
        std::function<void()> callback;
        std::function<void(float)> between;
        Duration elapsed;
    };

    std::deque<Tick> ticks_;  // Not a vector: a tick may schedule another.
    bool retired_ = false;
};

using ScreenPtr = std::unique_ptr<Screen>;

}  // namespace fox
