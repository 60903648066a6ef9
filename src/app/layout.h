#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace fox {

/// The window that the screens are designed for. Everything is stretched from it to the real scene.
inline constexpr Size designSize{480, 800};

/// Scene units to a design pixel, across and up.
Vec2 designScale();
/// A place or an offset in design pixels, in scene units.
Vec2 fromDesign(Vec2 pixels);
/// A place in percent of the window, in scene units.
Vec2 fromPercent(Vec2 percent);

/// A place on the screen: `{x, y}` in percent of the window, or `atPoint(point)` in scene units.
struct Spot {
    Vec2 value{50, 50};
    bool isPercent = true;

    constexpr Spot() = default;
    constexpr Spot(Vec2 percent) : value(percent) {}
    constexpr Spot(auto x, auto y) : value(x, y) {}
};

constexpr Spot atPoint(Vec2 point) {
    Spot spot(point);
    spot.isPercent = false;
    return spot;
}

/// A factor on the window's own scale: one number, or `{across, up}`.
struct Scale {
    Vec2 factors{1, 1};

    constexpr Scale() = default;
    constexpr Scale(double both) : factors(both, both) {}
    constexpr Scale(double across, double up) : factors(across, up) {}

    /// What to give `Node::setScale`.
    Vec2 onWindow() const { return factors * designScale(); }
};

/// A scale that follows the window's width on both axes, so that the picture keeps its shape.
Scale uniformScale(double factor);

/// Where a picture goes.
struct Place {
    Spot at;
    Vec2 offset;  ///< In design pixels, added to `at`.
    Scale scale;
    int z = 0;
    Vec2 anchor{0.5, 0.5};
    int tag = 0;
    bool visible = true;
    /// A node at the screen's origin to add to instead of the screen: a dialog, or a world that scrolls.
    Node* layer = nullptr;
    /// A container that is scaled already, such as a list item. `at` is then in percent of the container,
    /// and `offset` and `scale` are taken as they stand.
    Node* inside = nullptr;
};

/// Where a label goes and what it looks like. The fields that `Place` has mean the same.
struct TextPlace {
    Spot at;
    Vec2 offset;
    float size = 0;
    Scale scale;
    Color color = white;
    std::optional<Size> box;  ///< The text box, before scaling.
    int z = 0;
    Vec2 anchor{0.5, 0.5};
    int tag = 0;
    bool visible = true;
    Node* layer = nullptr;
    Node* inside = nullptr;
};

/// Gives `node` all that `place` says but its z and its parent.
void arrange(Node& node, const Place& place);

}  // namespace fox
