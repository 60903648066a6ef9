#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake::rebus {

/// The side of an item of normal size, in the units of the drawings.
constexpr double itemSize = 100;

struct Point {
    double x = 0;
    double y = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    /// The place so many percent across and down.
    Point at(Point percent) const { return {x + width * percent.x / 100, y + height * percent.y / 100}; }
    Point centre() const { return at({50, 50}); }
};

/// SVG markup that knows how much room it takes.
struct Figure {
    std::string svg;
    /// The item itself: places and decorations are measured on it.
    Box body;
    /// The body and all that sticks out of it: neighbours keep clear of this.
    Box extent;
};

Figure moved(const Figure& figure, Point by);
Figure centred(const Figure& figure, Point on);
/// A negative factor mirrors.
Figure scaled(const Figure& figure, double across, double down);
Figure turned(const Figure& figure, double degreesClockwise);
/// Gives the figure a class of the template's style sheet.
Figure styled(Figure figure, std::string_view style);
/// Keeps what lies within the box.
Figure cropped(const Figure& figure, const Box& keep);

/// Both where they stand, with the body of `base`.
Figure withOver(Figure base, const Figure& over);
Figure withBehind(Figure base, const Figure& behind);
/// Takes all that the figure covers as its body.
Figure grouped(Figure figure);

Figure row(const std::vector<Figure>& figures, double gap);
Figure column(const std::vector<Figure>& figures, double gap);
/// Copies in short rows that are easy to count.
Figure heap(const Figure& figure, int count);
Figure ring(const Figure& figure, int count);

}  // namespace bake::rebus
