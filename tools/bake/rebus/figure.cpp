/*
 * Builds larger figures out of smaller ones by wrapping and joining their SVG markup, while
 * keeping the two boxes that tell how much room they take. Moves, scalings and turns share one
 * matrix step, which changes markup and boxes together. Rows, columns, heaps and rings place
 * copies with these steps and then merge them. Layouts space by extent but align by body, so that
 * something sticking out does not push an item off its line.
 */
#include "bake/rebus/figure.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::rebus {
namespace {

Box united(const Box& a, const Box& b) {
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

/// An affine map, in the order of SVG's `matrix`.
struct Matrix {
    // The defaults change nothing, so callers name only what differs. A point goes to (ax + cy +
    // e, bx + dy + f).
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    /// The bounds of the ellipse within the box: things seldom fill their corners, so a turned one needs no
    /// more.
    Box map(const Box& box) const {
        // A square of 100 turned by 45 degrees keeps a width of hypot(70.7, 70.7) = 100, where its
        // corners would need 141. Since `hypot` drops signs, mirrored boxes keep positive sizes.
        const auto [x, y] = box.centre();
        const double width = std::hypot(a * box.width, c * box.height);
        const double height = std::hypot(b * box.width, d * box.height);
        return {a * x + c * y + e - width / 2, b * x + d * y + f - height / 2, width, height};
    }
};

Figure transformed(const Figure& figure, const Matrix& m) {
    // The raw string needs its own delimiter, because the markup contains a bracket followed by a
    // quote.
    return {fmt::format(R"svg(<g transform="matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f})">{}</g>)svg",
                        m.a, m.b, m.c, m.d, m.e, m.f, figure.svg),
            m.map(figure.body), m.map(figure.extent)};
}

// Needs at least one figure. A lone one keeps its own body, while several get a body around them
// all.
Figure together(const std::vector<Figure>& figures) {
    Figure all = figures.front();
    for (std::size_t i = 1; i < figures.size(); ++i) all = withOver(std::move(all), figures[i]);
    return figures.size() == 1 ? all : grouped(std::move(all));
}

}  // namespace

Figure moved(const Figure& figure, Point by) {
    return transformed(figure, {.e = by.x, .f = by.y});
}

Figure centred(const Figure& figure, Point on) {
    const Point centre = figure.body.centre();
    return moved(figure, {on.x - centre.x, on.y - centre.y});
}

// Scales about the origin, so the distance from there changes too; callers place the result
// afterwards.
Figure scaled(const Figure& figure, double across, double down) {
    return transformed(figure, {.a = across, .d = down});
}

// Turns about the origin. As y grows downwards in SVG, a positive angle is clockwise: 90 degrees
// takes (1, 0) to (0, 1).
Figure turned(const Figure& figure, double degreesClockwise) {
    const double angle = degreesClockwise * std::numbers::pi / 180;
    return transformed(figure, {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)});
}

Figure styled(Figure figure, std::string_view style) {
    figure.svg = fmt::format(R"(<g class="{}">{}</g>)", style, figure.svg);
    return figure;
}

Figure cropped(const Figure& figure, const Box& keep) {
    // The viewport equals the view box, so the content keeps its place and size, and an inner
    // `svg` clips what lies outside.
    return {fmt::format(R"(<svg x="{0:.2f}" y="{1:.2f}" width="{2:.2f}" height="{3:.2f}" )"
                        R"(viewBox="{0:.2f} {1:.2f} {2:.2f} {3:.2f}">{4}</svg>)",
                        keep.x, keep.y, keep.width, keep.height, figure.svg),
            keep, keep};
}

Figure withOver(Figure base, const Figure& over) {
    base.svg += over.svg;
    base.extent = united(base.extent, over.extent);
    return base;
}

Figure withBehind(Figure base, const Figure& behind) {
    // SVG paints in document order, so what comes first lies underneath.
    base.svg.insert(0, behind.svg);
    base.extent = united(base.extent, behind.extent);
    return base;
}

Figure grouped(Figure figure) {
    figure.body = figure.extent;
    return figure;
}

Figure row(const std::vector<Figure>& figures, double gap) {
    std::vector<Figure> placed;
    double x = 0;
    for (const Figure& figure : figures) {
        // The left edge of the extent goes to `x`, the middle of the body to the line y = 0.
        placed.push_back(moved(figure, {x - figure.extent.x, -figure.body.centre().y}));
        x += figure.extent.width + gap;
    }
    return together(placed);
}

Figure column(const std::vector<Figure>& figures, double gap) {
    std::vector<Figure> placed;
    double y = 0;
    for (const Figure& figure : figures) {
        placed.push_back(moved(figure, {-figure.body.centre().x, y - figure.extent.y}));
        y += figure.extent.height + gap;
    }
    return together(placed);
}

Figure heap(const Figure& figure, int count) {
    const int lines = count < 3 ? 1 : count < 7 ? 2 : 3;
    // Spare copies go where they keep the heap symmetrical: 2-3-2, 3-2-3, 1-2.
    std::vector<int> lengths(lines, count / lines);
    // Seven copies start as 2-2-2 and the spare one makes 2-3-2; eight make 3-2-3. A single line
    // has no remainder, so `lengths[1]` exists whenever it is used.
    if (count % lines == 1) ++lengths[1];
    if (count % lines == 2) ++lengths.front(), ++lengths.back();

    constexpr double gap = 5;
    std::vector<Figure> rows;
    rows.reserve(lengths.size());
    for (const int length : lengths) rows.push_back(row(std::vector(length, figure), gap));
    // More copies take more room, but each is smaller.
    const double scale = std::pow(count, -0.33);
    return scaled(column(rows, gap), scale, scale);
}

Figure ring(const Figure& figure, int count) {
    // Up to five copies stay at 0.6. Beyond that their widths add up to three, on a circle about
    // 3.8 widths round.
    const double scale = std::min(0.6, 3.0 / count);
    const double radius = 0.6 * figure.extent.width;
    std::vector<Figure> placed;
    for (int i = 0; i < count; ++i) {
        // Starts at the top and runs clockwise.
        const double angle = 2 * std::numbers::pi * i / count;
        placed.push_back(
            centred(scaled(figure, scale, scale), {radius * std::sin(angle), -radius * std::cos(angle)}));
    }
    return together(placed);
}

}  // namespace bake::rebus
