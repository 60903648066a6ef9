/*
 * An action is a list of steps, each with a length and a function that makes a `Tween` for a node.
 * The factories below build actions of one step or join several, and `RunningAction` plays the
 * list on one node as `advance` feeds it time. A step looks at its node only when its turn comes.
 * That is why an action can be built early, copied, and looped from whatever state the previous
 * round has left.
 */
#include "engine/scene/action.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/sprite.h"

namespace fox {
namespace {

Action step(Duration length, std::function<Tween(Node&)> begin) {
    return {{{length, std::move(begin)}}, {}};
}

float between(float from, float to, double progress) {
    return std::lerp(from, to, static_cast<float>(progress));
}

Vec2 between(Vec2 from, Vec2 to, double progress) {
    return {between(from.x, to.x, progress), between(from.y, to.y, progress)};
}

/// A step that takes one property of a node from the value it has at the start to `target(value)`.
template <class Kind, class Value>
Action change(Duration length, Value (Kind::*get)() const, void (Kind::*set)(Value), auto target) {
    return step(length, [=](Node& node) {
        // The cast throws `std::bad_cast` if the action runs on a node of another kind, such as
        // `progressTo` on a plain node.
        auto& subject = dynamic_cast<Kind&>(node);
        // Read when the step begins, not when the action is built, so a relative change adds to
        // the current value in every round of a loop.
        const Value from = (subject.*get)();
        return Tween{[&subject, set, from, to = Value(target(from))](double progress) {
            (subject.*set)(between(from, to, progress));
        }};
    });
}

/// Which of `count` equal slices holds `progress`; the end belongs to the last.
int sliceAt(double progress, int count) {
    // Products can fall just short of a whole number: 0.29 * 100 is 28.999999999999996, which
    // would be cut to slice 28 instead of 29. At progress 1 the product equals `count`, so the
    // minimum keeps the index in range.
    constexpr double roundingMargin = 1e-9;
    return std::min(static_cast<int>(progress * count + roundingMargin), count - 1);
}

}  // namespace

void Action::append(const Action& next) {
    assert(!loopStart && "nothing can follow an endless action");
    // Must come before the insertion, while `steps.size()` still counts only the steps in front.
    // After two steps, a loop that starts at 0 in `next` starts at 2 here, so the first two play
    // once.
    if (next.loopStart) loopStart = steps.size() + *next.loopStart;
    steps.insert(steps.end(), next.steps.begin(), next.steps.end());
}

// One call can pass through several steps. With steps of 30 and 50 ms, an advance of 40 ms shows
// the first at 1, finishes it, carries 10 ms over and shows the second at 0.2. A step of length
// zero is complete as soon as it begins, so it never reaches the division by its length.
void RunningAction::advance(Duration time) {
    elapsed_ += time;
    while (!over_ && step_ < action_.steps.size()) {
        const Action::Step& current = action_.steps[step_];
        if (!tween_) tween_ = current.begin(node_);
        const bool complete = elapsed_ >= current.length;
        if (tween_->show) {
            tween_->show(complete ? 1
                                  : static_cast<double>(elapsed_.count()) /
                                        static_cast<double>(current.length.count()));
        }
        if (!complete) return;
        finishStep();
        elapsed_ -= current.length;
        // The loop goes round with the time that is left, so an endless action whose steps all
        // have length zero would never get out of it.
        if (++step_ == action_.steps.size() && action_.loopStart) step_ = *action_.loopStart;
    }
    over_ = true;
}

// Leaves the node in its present state apart from what the current step's `finish` does. Later
// steps, including their callbacks, do not run.
void RunningAction::stop() {
    over_ = true;
    finishStep();
}

void RunningAction::finishStep() {
    // The tween is taken out before `finish` is called, so it cannot be finished twice, and the
    // next step finds `tween_` empty and begins afresh.
    const std::optional<Tween> tween = std::exchange(tween_, std::nullopt);
    if (tween && tween->finish) tween->finish();
}

Action delay(Duration length) {
    return step(length, [](Node&) { return Tween{}; });
}

// The callback runs as the step begins, in the same `advance` that completes the step before it.
Action call(std::function<void()> callback) {
    return step(0s, [callback = std::move(callback)](Node&) {
        callback();
        return Tween{};
    });
}

Action removeSelf() {
    return step(0s, [](Node& node) {
        node.remove();
        return Tween{};
    });
}

Action moveTo(Duration length, Vec2 target) {
    return change(length, &Node::position, &Node::setPosition, [target](Vec2) { return target; });
}

Action moveBy(Duration length, Vec2 offset) {
    return change(length, &Node::position, &Node::setPosition, [offset](Vec2 from) { return from + offset; });
}

Action scaleBy(Duration length, float factor) {
    return change(length, &Node::scale, &Node::setScale, [factor](Vec2 from) { return from * factor; });
}

// The way back multiplies by the reciprocal, so `factor` must not be zero.
Action scaleAndBack(Duration each, float factor) {
    return sequence(scaleBy(each, factor), scaleBy(each, 1 / factor));
}

Action rotateBy(Duration length, float degrees) {
    return change(length, &Node::rotation, &Node::setRotation,
                  [degrees](float from) { return from + degrees; });
}

Action fadeOut(Duration length) {
    return change(length, &Node::opacity, &Node::setOpacity, [](float) { return 0.F; });
}

Action progressTo(Duration length, float percent) {
    return change(length, &ProgressBar::percentage, &ProgressBar::setPercentage,
                  [percent](float) { return percent; });
}

Action blinkFor(Duration length, int times) {
    return step(length, [times](Node& node) {
        // Even slices hide the node and odd ones show it. Two blinks in one second make four
        // slices of 0.25 s: hidden, shown, hidden, shown.
        return Tween{
            [&node, times](double progress) { node.setVisible(sliceAt(progress, 2 * times) % 2 == 1); },
            [&node, wasVisible = node.isVisible()] { node.setVisible(wasVisible); }};
    });
}

Action animate(const std::vector<std::string>& pictures, Duration perFrame, Afterwards afterwards) {
    // An action without steps is over at its first `advance`, even when it is made to repeat.
    if (pictures.empty()) return {};
    // Loaded now and held by the action, so that no frame of the animation waits for the disk.
    std::vector<TexturePtr> held(pictures.size());
    std::ranges::transform(pictures, held.begin(), [](const auto& name) { return textures().load(name); });
    const int count = static_cast<int>(pictures.size());
    return step(perFrame * count, [=, held = std::move(held)](Node& node) {
        auto& sprite = dynamic_cast<Sprite&>(node);
        Tween tween{[&sprite, pictures, count](double progress) {
            sprite.setPicture(pictures[sliceAt(progress, count)]);
        }};
        if (afterwards == Afterwards::restorePicture) {
            tween.finish = [&sprite, before = sprite.picture()] { sprite.setPicture(before); };
        }
        return tween;
    });
}

Action repeatForever(Action action) {
    // An action that already loops keeps its own loop start, so its opening steps are still played
    // only once.
    if (!action.loopStart) action.loopStart = 0;
    return action;
}

}  // namespace fox
