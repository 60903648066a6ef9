#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace fox {

/// A node that takes touches itself, before the screen does. Points are in the scene's space.
class Widget {
public:
    virtual ~Widget() = default;

    /// The topmost shown and enabled widget among the descendants of `root` that holds `point`, if any.
    static std::weak_ptr<Widget> find(const Node& root, Vec2 point);

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }

    virtual void pressed(Vec2 point) = 0;
    virtual void dragged(Vec2 point) = 0;
    virtual void released(Vec2 point) = 0;
    virtual void cancelled() = 0;

protected:
    /// Expires with the widget, which a finger or the keyboard may outlast.
    std::weak_ptr<Widget> handle() const { return self_; }

private:
    std::shared_ptr<Widget> self_{this, [](Widget*) {}};
    bool enabled_ = true;
};

}  // namespace fox
