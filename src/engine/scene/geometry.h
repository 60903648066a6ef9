#pragma once

#include <cstdint>

namespace fox {

/// A point, an offset or a pair of factors. The y axis points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any two numbers, so that layout tables can mix whole numbers and fractions.
    constexpr Vec2(auto across, auto up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    float length() const;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
};

/// A width (x) and a height (y).
using Size = Vec2;

struct Rect {
    Vec2 origin;  ///< The lower left corner.
    Size size;

    float left() const { return origin.x; }
    float right() const { return origin.x + size.x; }
    float bottom() const { return origin.y; }
    float top() const { return origin.y + size.y; }
    Vec2 centre() const { return origin + size / 2; }
    bool isEmpty() const { return size.x <= 0 || size.y <= 0; }

    /// The edges belong to the rectangle, but an empty one holds nothing.
    bool contains(Vec2 point) const;
    bool contains(const Rect& other) const;
    Rect intersection(const Rect& other) const;
    bool overlaps(const Rect& other) const { return !intersection(other).isEmpty(); }
};

/// A rectangle after a transform.
struct Quad {
    Vec2 bottomLeft, bottomRight, topRight, topLeft;

    Rect bounds() const;
};

/// An affine map from a node's own space to the space around it.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales about `pivot`, turns clockwise about it and puts it at `position`.
    static Transform placing(Vec2 pivot, Vec2 position, Vec2 scale, float degrees);

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Quad operator()(const Rect& rect) const;
    /// This transform applied after `inner`.
    Transform operator*(const Transform& inner) const;
    /// The point that this transform takes to `point`.
    Vec2 undo(Vec2 point) const;
};

struct Color {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;

    /// This colour with its alpha multiplied by `opacity` (0 to 1).
    Color faded(float opacity) const;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};

}  // namespace fox
