/*
 * Drives a scene frame by frame: advance() sweeps the tree, moves the actions on, runs the ticks
 * that are due and then reports their progress. Any callback may retire the screen, so the flag is
 * tested again before each further call.
 */
#include "engine/scene/screen.h"

#include <utility>

#include "engine/engine.h"

namespace fox {

Screen::Screen() : Node(stage().size()) {
    setAnchor({0, 0});
}

void Screen::every(Duration interval, std::function<void()> tick) {
    every(interval, std::move(tick), {});
}

void Screen::every(Duration interval, std::function<void()> tick, std::function<void(float)> between) {
    ticks_.push_back({interval, std::move(tick), std::move(between), {}});
}

void Screen::advance(Duration time) {
    // Both are counted first: what a callback starts begins with the next frame.
    const std::size_t tickCount = ticks_.size();
    std::vector<RunningAction*> running;
    sweep(running);

    for (RunningAction* action : running) {
        if (!retired_) action->advance(time);
    }
    for (std::size_t i = 0; i < tickCount; ++i) {
        Tick& tick = ticks_[i];
        // A long frame calls the tick several times: 25 ms at an interval of 10 ms makes two calls
        // and keeps 5 ms. The interval must be above 0 for the loop to end.
        for (tick.elapsed += time; tick.elapsed >= tick.interval && !retired_;
             tick.elapsed -= tick.interval) {
            tick.callback();
        }
    }
    for (std::size_t i = 0; i < tickCount && !retired_; ++i) {
        const Tick& tick = ticks_[i];
        if (tick.between)
            tick.between(static_cast<float>(tick.elapsed.count()) /
                         static_cast<float>(tick.interval.count()));
    }
}

void Screen::retire() {
    if (!std::exchange(retired_, true)) leaving();
}

}  // namespace fox
