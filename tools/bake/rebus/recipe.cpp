/*
 * Parses a recipe for a picture puzzle and draws it in the same pass, then fits the result to an
 * area. Each parsing method eats its part of the remaining text and returns a finished figure,
 * with `Workshop` supplying the pictures and modifiers. A name may stand for another recipe, which
 * is read in the middle of the current one. Spelled-out words are gathered along the way, so they
 * are complete only once reading has ended.
 */
#include "bake/rebus/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "bake/rebus/workshop.h"
#include "bake/text.h"

namespace bake::rebus {
namespace {

constexpr double gapInRow = 14;
constexpr double gapBetweenRows = 10;
/// A small picture is not blown up further than this, so that "small" stays small.
constexpr double greatestScale = 1.6;
/// A row is folded in two only if that shows it so much larger.
constexpr double gainWorthFolding = 1.22;
// In percent, for an item laid on another without a ":" size of its own.
constexpr int laidOnSize = 50;

using Rows = std::vector<std::vector<Figure>>;

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// The hyphen serves both negative numbers and names of several words.
bool isNumeric(char c) {
    return (c >= '0' && c <= '9') || c == '-';
}

bool isInName(char c) {
    return isLetter(c) || isNumeric(c);
}

bool isBeyondAscii(char c) {
    // `char` may be signed, which would make these bytes negative.
    return static_cast<unsigned char>(c) >= 0x80;
}

Figure stacked(const Rows& rows) {
    std::vector<Figure> lines;
    lines.reserve(rows.size());
    for (const std::vector<Figure>& figures : rows) lines.push_back(row(figures, gapInRow));
    return column(lines, gapBetweenRows);
}

/// Reads a recipe by recursive descent, and draws as it reads:
///
///     rows = pile+ ("/" pile+)*
///     pile = item (("+" | "&") item)*
///     item = (name | word | "#" number | "(" rows ")") modifier*
class Parser {
public:
    Parser(const Fields& things, const DrawingLibrary& drawings, const Origin& origin)
        : things_(things), workshop_(drawings, origin), origin_(origin) {}

    // Can be entered again from `named` while an outer recipe is half read, so the outer remainder
    // is put aside and restored. After a failure it is not, and the message quotes the inner text.
    Rows read(std::string_view recipe) {
        const std::string_view outer = std::exchange(rest_, recipe);
        Rows result = rows();
        if (!rest_.empty()) fail("the end");
        rest_ = outer;
        return result;
    }

    const std::string& printed() const { return printed_; }

private:
    struct Item {
        Figure figure;
        // In percent of the body that the item is laid on.
        std::optional<Point> place;
        bool isSized = false;
    };

    Rows rows() {
        Rows result(1);
        do {
            // In "a b / c" the space after b is taken first, then "/ " opens the second row. A
            // slash at the start, or two in a row, is left for `subject` to refuse, so no row ends
            // up empty.
            if (!result.back().empty() && take("/ ")) result.emplace_back();
            result.back().push_back(pile());
        } while (take(" "));
        return result;
    }

    Figure pile() {
        Item base = item();
        if (base.place) origin_.fail(R"(only an item after "+" or "&" has a place)");
        while (true) {
            const bool isOver = take("+");
            if (!isOver && !take("&")) return base.figure;
            Item laid = item();
            if (!laid.isSized) laid.figure = workshop_.modified(laid.figure, "size", laidOnSize);
            // Each laid item is measured on the first one, whose body `withOver` and `withBehind`
            // keep. Without a place it goes to the middle. This must come before the move below
            // empties the base.
            const Figure there =
                centred(laid.figure, base.figure.body.at(laid.place.value_or(Point{50, 50})));
            base.figure = (isOver ? withOver : withBehind)(std::move(base.figure), there);
        }
    }

    // Modifiers work from left to right on the result so far: "x*3.turn90" turns a heap,
    // "x.turn90*3" heaps turned copies. Of several places the last one counts.
    Item item() {
        Item result{subject()};
        Figure& figure = result.figure;
        while (true) {
            if (take("@")) {
                result.place = point();
            } else if (take("!")) {
                figure = workshop_.pointedAt(figure, point());
            } else if (take("*")) {
                figure = workshop_.modified(figure, "heap", integer());
            } else if (take(":")) {
                figure = workshop_.modified(figure, "size", integer());
                result.isSized = true;
            } else if (take(".")) {
                // ".turn90" splits into "turn" and "90", whereas ".red" leaves no digits.
                // `modified` chooses between its two sets of modifiers by whether there is an
                // amount.
                const std::string_view modifier = takeWhile(isLetter);
                figure = workshop_.modified(figure, modifier, parseInteger(takeWhile(isNumeric)));
            } else {
                return result;
            }
        }
    }

    Figure subject() {
        if (take("#")) return workshop_.number(integer());
        if (take("(")) {
            // Grouping makes the whole bracket the body, so places and modifiers are measured on
            // all of it. `rows` stops at the bracket because no space precedes it.
            Figure group = grouped(stacked(rows()));
            expect(")");
            return group;
        }
        if (take("\"")) {
            const std::string_view text = takeWhile([](char c) { return c != '"'; });
            expect("\"");
            return word(text);
        }
        // An unquoted word ends at the first ASCII character; words with ASCII in them need
        // quotes.
        if (const std::string_view text = takeWhile(isBeyondAscii); !text.empty()) return word(text);
        if (const std::string_view name = takeWhile(isInName); !name.empty()) return named(name);
        fail("an item");
    }

    Figure word(std::string_view text) {
        // Words inside things count as well, and are joined without a separator.
        printed_ += text;
        return Workshop::word(text);
    }

    Figure named(std::string_view name) {
        const auto thing = things_.find(name);
        // Within its own recipe a thing's name means the picture, so a thing can never contain itself.
        if (thing == things_.end() || std::ranges::count(openThings_, name) > 0)
            return workshop_.picture(name);
        // Open only while its recipe is read, so the same thing may appear again beside itself.
        // The view stays valid, as it points into the recipe or into `things_`.
        openThings_.push_back(name);
        Figure figure = grouped(stacked(read(thing->second)));
        openThings_.pop_back();
        return figure;
    }

    Point point() {
        // Not limited to 0 to 100: "@110,50" lies just to the right of the body.
        const double x = integer();
        expect(",");
        const double y = integer();
        return {x, y};
    }

    int integer() {
        const std::optional<int> value = parseInteger(takeWhile(isNumeric));
        if (!value) fail("a number");
        return *value;
    }

    // Eats the token only if it comes next, so callers can try one after another.
    bool take(std::string_view token) {
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    std::string_view takeWhile(bool (*belongs)(char)) {
        const std::string_view taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void expect(std::string_view token) {
        if (!take(token)) fail(fmt::format("\"{}\"", token));
    }

    [[noreturn]] void fail(std::string_view expected) const {
        // The unread text shows where in the recipe reading stopped.
        origin_.fail(fmt::format("expected {} before \"{}\"", expected, rest_));
    }

    const Fields& things_;
    Workshop workshop_;
    Origin origin_;
    std::string_view rest_;
    std::vector<std::string_view> openThings_;
    std::string printed_;
};

double scaleToFit(const Figure& figure, const Box& area) {
    // A figure of 400 by 100 in an area of 300 by 200 gets min(0.75, 2) = 0.75.
    return std::min({area.width / figure.extent.width, area.height / figure.extent.height, greatestScale});
}

/// A single row of four or more is folded in the middle where that suits the area better.
Figure laidOut(const Rows& rows, const Box& area) {
    Figure plain = stacked(rows);
    const std::vector<Figure>& first = rows.front();
    if (rows.size() > 1 || first.size() < 4) return plain;
    // Of an odd number, the lower row gets one more: five become two and three.
    const auto middle = first.begin() + std::ssize(first) / 2;
    const Figure folded = stacked({{first.begin(), middle}, {middle, first.end()}});
    // Four items of 100 make a row 442 wide, or 214 by 210 when folded. In a square of 300 the
    // scales are 0.68 and 1.40, so it folds; in 442 by 150 they are 1 and 0.71, so it stays.
    return scaleToFit(folded, area) > gainWorthFolding * scaleToFit(plain, area) ? folded : plain;
}

}  // namespace

Puzzle compose(std::string_view recipe, const Box& area, const Fields& things, const DrawingLibrary& drawings,
               const Origin& origin) {
    Parser parser(things, drawings, origin);
    // Grouped so that centring goes by all that is drawn, not by the body of a lone item with
    // something sticking out.
    const Figure figure = grouped(laidOut(parser.read(recipe), area));
    const double scale = scaleToFit(figure, area);
    return {centred(scaled(figure, scale, scale), area.centre()).svg, parser.printed()};
}

}  // namespace bake::rebus
