/*
 * Makes the figures that recipes name, and applies modifiers to them. Pictures come from the
 * drawing library, either as parts with their own view box or as clip art in a standard square,
 * while words and numbers become SVG text. A modifier with an amount is looked up among the
 * measured ones; one without is tried as a style or a way of breaking, then as a decoration drawn
 * from parts. The helpers return nothing for a name they don't know, and `modified` turns that
 * into an error.
 */
#include "bake/rebus/workshop.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <pugixml.hpp>
#include <sstream>

#include "bake/text.h"

namespace bake::rebus {
namespace {

constexpr Box itemBox{0, 0, itemSize, itemSize};

/// The classes of the template's style sheet that a recipe may name.
constexpr auto colours = std::to_array<std::string_view>({"red", "orange", "yellow", "gold", "green", "teal",
                                                          "blue", "navy", "pale", "purple", "pink", "brown",
                                                          "grey", "black", "white", "faint", "shadow"});

std::string partReference(std::string_view name) {
    return fmt::format("part:rebus-{}", name);
}

Figure placed(std::string_view reference, const Box& box) {
    // The markup only refers to the drawing, and the given box serves as both body and extent.
    return {fmt::format(R"(<g class="art"><use href="{}" x="{}" y="{}" width="{}" height="{}"/></g>)",
                        reference, box.x, box.y, box.width, box.height),
            box, box};
}

/// A piece of a broken figure: the style that cuts it out, and how it has moved.
struct Shard {
    std::string_view style;
    // In percent of the whole figure's body; the tilt is in degrees clockwise.
    Point shift;
    double tilt = 0;
};

Figure inShards(const Figure& figure, std::initializer_list<Shard> shards) {
    // Centred on the origin first, so that each shard tilts about the middle of the figure.
    const Figure whole = centred(figure, {0, 0});
    // Starts without markup but with the boxes of the whole, so the result is still measured as
    // the unbroken figure while its extent grows with the shards.
    Figure all{"", whole.body, whole.extent};
    for (const Shard& shard : shards) {
        const Point shift{whole.body.width * shard.shift.x / 100, whole.body.height * shard.shift.y / 100};
        // Each shard is the whole figure again under a style. The style goes innermost, so that
        // its cut tilts and moves along. With a body 200 wide, a shift of 8 moves it by 16.
        all = withOver(std::move(all), moved(turned(styled(whole, shard.style), shard.tilt), shift));
    }
    return all;
}

std::optional<Figure> altered(const Figure& figure, std::string_view modifier) {
    if (std::ranges::count(colours, modifier)) return styled(figure, modifier);
    // Mirrors about x = 0, which may also carry the figure to the other side; later placing goes
    // by its box.
    if (modifier == "mirror") return scaled(figure, -1, 1);
    // The trace of the whole lies behind the left part, and the body stays that of the whole.
    if (modifier == "half") return withBehind(styled(figure, "cut-left"), styled(figure, "trace"));
    if (modifier == "cut") return inShards(figure, {{"cut-left", {-8, -3}}, {"cut-right", {8, 3}}});
    if (modifier == "broken") {
        return inShards(figure, {{"broken-left", {-8, 0}, -9}, {"broken-right", {8, 0}, 9}});
    }
    if (modifier == "shattered") {
        return inShards(figure, {{"shard-top", {0, -9}, 5},
                                 {"shard-right", {9, 0}, 6},
                                 {"shard-bottom", {0, 9}, -4},
                                 {"shard-left", {-9, 0}, -6}});
    }
    return std::nullopt;
}

}  // namespace

Figure Workshop::picture(std::string_view name) const {
    // A part hides clip art of the same name.
    if (hasPart(name)) return part(name);
    const std::string clipArt = fmt::format("clip:{}", name);
    if (!drawings_.has(clipArt)) origin_.fail(fmt::format("unknown picture \"{}\"", name));
    return placed(clipArt, itemBox);
}

Figure Workshop::word(std::string_view text) {
    constexpr double wideLetter = 84;
    constexpr double narrowLetter = 52;
    double width = 0;
    // An estimate by the length in bytes: characters of three or more, such as Chinese ones in
    // UTF-8, count as wide. Two ASCII letters and one Chinese character make 52 + 52 + 84 = 188,
    // so the box starts at -94.
    for (const std::string& letter : characters(text)) width += letter.size() > 2 ? wideLetter : narrowLetter;
    const Box box{-width / 2, -wideLetter / 2, width, wideLetter};
    return {fmt::format(R"(<text class="word" y="28">{}</text>)",
                        replaceAll(replaceAll(std::string(text), "&", "&amp;"), "<", "&lt;")),
            box, box};
}

Figure Workshop::number(int value) const {
    const std::string_view carrier = value < 100 ? "ball" : "note";
    // The text has no x and so starts from 0, which is why the carrier is centred on the origin.
    // 99 still goes on the ball, 100 on the note.
    Figure figure = centred(part(carrier), {0, 0});
    figure.svg += fmt::format(R"(<text class="on-{}" y="17">{}</text>)", carrier, value);
    return figure;
}

Figure Workshop::modified(const Figure& figure, std::string_view modifier, std::optional<int> amount) const {
    std::optional<Figure> result = amount ? measured(figure, modifier, *amount) : altered(figure, modifier);
    // Styles come before decorations, so a part cannot take over the name of a colour.
    if (!result && !amount) result = decorated(figure, modifier);
    if (!result) origin_.fail(fmt::format("unknown modifier \"{}\"", modifier));
    return *result;
}

Figure Workshop::pointedAt(const Figure& figure, Point percent) const {
    // The direction from the middle to the point: (100, 50) gives 0 degrees and (50, 100) gives
    // 90, which is downwards. The middle itself gives 0.
    const double outwards = std::atan2(percent.y - 50, percent.x - 50) * 180 / std::numbers::pi;
    // Moved rather than centred: the origin of the pointer's drawing lands on the point, and the
    // pointer turns about it.
    return withOver(figure, moved(turned(part("pointer"), outwards), figure.body.at(percent)));
}

Figure Workshop::part(std::string_view name) const {
    const std::string reference = partReference(name);
    if (!hasPart(name)) origin_.fail(fmt::format("unknown \"{}\"", reference));
    const Drawing& drawing = drawings_.piece(reference);
    pugi::xml_document document;
    document.load_string(drawing.svg.c_str());
    // Four numbers parted by white space are needed. A missing `svg` or attribute reads as empty
    // text and ends in the same error.
    std::istringstream viewBox(document.child("svg").attribute("viewBox").value());
    Box box;
    if (!(viewBox >> box.x >> box.y >> box.width >> box.height)) drawing.failAt(0, "no viewBox");
    return placed(reference, box);
}

bool Workshop::hasPart(std::string_view name) const {
    return drawings_.has(partReference(name));
}

std::optional<Figure> Workshop::measured(const Figure& figure, std::string_view modifier, int amount) const {
    // Comes before the check because zero and negative angles make sense, while sizes and counts
    // start at 1. `heap` and `ring` rely on that.
    if (modifier == "turn") return turned(figure, amount);
    if (amount < 1) origin_.fail(fmt::format("\"{}\" needs an amount above zero", modifier));

    const double share = amount / 100.0;
    const auto [x, y, width, height] = figure.body;
    if (modifier == "size") return scaled(figure, share, share);
    if (modifier == "wide") return scaled(figure, share, 1);
    if (modifier == "tall") return scaled(figure, 1, share);
    // "left30" on a body from 0 to 100 keeps 0 to 30, and "right30" keeps 70 to 100. What sticks
    // out of the body is cut off as well.
    if (modifier == "left") return cropped(figure, {x, y, width * share, height});
    if (modifier == "right") return cropped(figure, {x + width * (1 - share), y, width * share, height});

    constexpr double gap = 4;
    if (modifier == "heap") return heap(figure, amount);
    if (modifier == "ring") return ring(figure, amount);
    if (modifier == "row") return row(std::vector(amount, figure), gap);
    if (modifier == "stack") return column(std::vector(amount, figure), gap);
    return std::nullopt;
}

std::optional<Figure> Workshop::decorated(const Figure& figure, std::string_view decoration) const {
    const std::string behind = fmt::format("behind-{}", decoration);
    const std::string over = fmt::format("over-{}", decoration);
    // Either part is enough; a decoration may lie only behind or only over the figure.
    if (!hasPart(behind) && !hasPart(over)) return std::nullopt;

    // A decoration is drawn around the square of a normal item. It follows the figure's shape only so far
    // that a thin thing does not squash it.
    const Box& body = figure.body;
    // A body of 20 by 100 gives 65, so its decoration is scaled by 0.65 across and 1 down instead
    // of 0.2 and 1.
    const double least = 0.65 * std::max(body.width, body.height);
    const auto fitted = [&](const std::string& name) {
        Figure drawing = part(name);
        // Centring then goes by the item's square instead of the part's view box, so an uneven
        // overhang stays where it was drawn. The extent still covers all of it.
        drawing.body = itemBox;
        return centred(
            scaled(drawing, std::max(body.width, least) / itemSize, std::max(body.height, least) / itemSize),
            body.centre());
    };
    // Besides its parts, this decoration restyles the figure itself.
    Figure result = decoration == "gone" ? styled(figure, "missing") : figure;
    if (hasPart(behind)) result = withBehind(std::move(result), fitted(behind));
    if (hasPart(over)) result = withOver(std::move(result), fitted(over));
    return result;
}

}  // namespace bake::rebus
