#pragma once

#include <optional>
#include <string_view>

#include "bake/drawings.h"
#include "bake/origin.h"
#include "bake/rebus/figure.h"

namespace bake::rebus {

/// Makes the items of a recipe from the library's drawings, and applies its modifiers.
class Workshop {
public:
    /// Faults are reported at `origin`.
    Workshop(const DrawingLibrary& drawings, Origin origin)
        : drawings_(drawings), origin_(std::move(origin)) {}

    /// The part "rebus-NAME", or else the clip art of that name.
    Figure picture(std::string_view name) const;
    static Figure word(std::string_view text);
    /// Digits on a ball or, from a hundred up, on a banknote.
    Figure number(int value) const;

    Figure modified(const Figure& figure, std::string_view modifier, std::optional<int> amount) const;
    /// Rings a place, given in percent of the figure, and points an arrow at it from outside.
    Figure pointedAt(const Figure& figure, Point percent) const;

private:
    /// A part in the coordinates of its own `viewBox`.
    Figure part(std::string_view name) const;
    bool hasPart(std::string_view name) const;
    std::optional<Figure> measured(const Figure& figure, std::string_view modifier, int amount) const;
    std::optional<Figure> decorated(const Figure& figure, std::string_view decoration) const;

    const DrawingLibrary& drawings_;
    Origin origin_;
};

}  // namespace bake::rebus
