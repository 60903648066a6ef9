#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/duration.h"
#include "engine/scene/geometry.h"

namespace fox {

class Node;

/// One step of an action at work on one node.
struct Tween {
    /// Brings the node to the state at `progress`, which ends at exactly 1.
    std::function<void(double progress)> show;
    /// Tidies up when the step is over or is stopped early.
    std::function<void()> finish;
};

/// Something that a node does over time. A value: compose it, copy it, and hand it to `Node::run`.
struct Action {
    struct Step {
        Duration length;
        std::function<Tween(Node&)> begin;
    };

    std::vector<Step> steps;
    /// The step that follows the last one, in an action without an end.
    std::optional<std::size_t> loopStart;

    void append(const Action& next);
};

/// An action under way.
class RunningAction {
public:
    RunningAction(Node& node, Action action) : node_(node), action_(std::move(action)) {}

    /// Time that one step leaves over goes to the next, so a sequence lasts exactly the sum of its steps.
    void advance(Duration time);
    void stop();
    bool isOver() const { return over_; }

private:
    void finishStep();

    Node& node_;
    Action action_;
    std::size_t step_ = 0;
    Duration elapsed_;
    std::optional<Tween> tween_;
    bool over_ = false;
};

Action delay(Duration length);
Action call(std::function<void()> callback);
Action removeSelf();
Action moveTo(Duration length, Vec2 target);
Action moveBy(Duration length, Vec2 offset);
Action scaleBy(Duration length, float factor);
/// Scales by `factor` over `each`, then back over the same time.
Action scaleAndBack(Duration each, float factor);
/// Turns clockwise.
Action rotateBy(Duration length, float degrees);
Action fadeOut(Duration length);
/// Hides and shows the node `times` times. However it ends, the node is as visible as when it began.
Action blinkFor(Duration length, int times);
/// For a `ProgressBar`: moves its percentage to `percent`.
Action progressTo(Duration length, float percent);

/// What a sprite shows after a frame animation has ended or was stopped.
enum class Afterwards { keepFrame, restorePicture };
/// For a `Sprite`: shows each picture for `perFrame`.
Action animate(const std::vector<std::string>& pictures, Duration perFrame,
               Afterwards afterwards = Afterwards::keepFrame);

/// `action` must take some time.
Action repeatForever(Action action);

template <class... Actions>
Action sequence(Action first, const Actions&... rest) {
    (first.append(rest), ...);
    return first;
}

}  // namespace fox
