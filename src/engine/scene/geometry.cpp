/*
 * The arithmetic behind layout, drawing and hit tests. A `Transform` holds the images of the two
 * unit axes and of the origin; `placing` makes one, `*` nests them, and `undo` leads back from the
 * outer space to the inner one. Angles are in degrees and turn clockwise although y points up.
 */
#include "engine/scene/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fox {

float Vec2::length() const {
    return std::hypot(x, y);
}

bool Rect::contains(Vec2 point) const {
    return !isEmpty() && point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
}

bool Rect::contains(const Rect& other) const {
    // Two opposite corners are enough, because the sides of both rectangles are parallel to the
    // axes.
    return contains(other.origin) && contains(other.origin + other.size);
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
    // Spans that do not meet give a negative difference: 0 to 2 and 5 to 9 give 2 - 5 = -3.
    // Cutting it off at 0 makes the result empty, which `overlaps` relies on.
    return {low, {std::max(high.x - low.x, 0.F), std::max(high.y - low.y, 0.F)}};
}

Rect Quad::bounds() const {
    // After a turn any corner can be the outermost, so all four are compared.
    const auto [left, right] = std::minmax({bottomLeft.x, bottomRight.x, topRight.x, topLeft.x});
    const auto [bottom, top] = std::minmax({bottomLeft.y, bottomRight.y, topRight.y, topLeft.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Transform Transform::placing(Vec2 pivot, Vec2 position, Vec2 scale, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    Transform result{Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, {}};
    // The origin is still zero here, so `result(pivot)` is just the scaled and turned pivot. With
    // pivot (10, 0), position (100, 50), scale 1 and 90 degrees it is (0, -10), so the origin
    // becomes (100, 60) and the pivot lands on (100, 50).
    result.origin = position - result(pivot);
    return result;
}

Quad Transform::operator()(const Rect& rect) const {
    const Vec2 corner = (*this)(rect.origin);
    const Vec2 across = xAxis * rect.size.x;
    const Vec2 up = yAxis * rect.size.y;
    return {corner, corner + across, corner + across + up, corner + up};
}

Transform Transform::operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
}

Vec2 Transform::undo(Vec2 point) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A scale of zero flattens the space, so there is no way back and the answer is (0, 0).
    if (determinant == 0) return {};
    const Vec2 offset = point - origin;
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} /
           determinant;
}

Color Color::faded(float opacity) const {
    // Rounds to the nearest step: 255 at opacity 0.5 is 127.5 and becomes 128.
    return {red, green, blue, static_cast<std::uint8_t>(std::lround(static_cast<float>(alpha) * opacity))};
}

}  // namespace fox
