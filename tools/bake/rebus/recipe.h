#pragma once

#include <string>
#include <string_view>

#include "bake/drawings.h"
#include "bake/origin.h"
#include "bake/rebus/figure.h"
#include "bake/table.h"

namespace bake::rebus {

struct Puzzle {
    /// SVG markup for the template "rebus".
    std::string svg;
    /// Every word that the picture spells out.
    std::string printed;
};

/// Draws a recipe (its language is in docs/assets.md) so that it fills `area`. `things` holds the recipes
/// that others use by name.
Puzzle compose(std::string_view recipe, const Box& area, const Fields& things, const DrawingLibrary& drawings,
               const Origin& origin);

}  // namespace bake::rebus
