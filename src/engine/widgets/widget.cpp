/*
 * Finds the widget for a touch by walking the node tree depth first, later siblings before earlier
 * ones. A disabled widget, or one that the point misses, lets the search go on to the siblings
 * beneath.
 */
#include "engine/widgets/widget.h"

#include <algorithm>

namespace fox {

std::weak_ptr<Widget> Widget::find(const Node& root, Vec2 point) {
    std::vector<Node*> topmostFirst = root.children();
    std::ranges::reverse(topmostFirst);
    for (const Node* child : topmostFirst) {
        if (!child->isVisible()) continue;
        if (const auto* widget = dynamic_cast<const Widget*>(child)) {
            // What lies inside a widget is that widget's to serve.
            if (widget->isEnabled() && child->holds(point)) return widget->handle();
        } else if (auto inner = find(*child, point); !inner.expired()) {
            return inner;
        }
    }
    return {};
}

}  // namespace fox
