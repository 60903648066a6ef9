#pragma once

#include <string_view>
#include <vector>

#include "bake/origin.h"

namespace bake {

/// Draws self-contained SVG at its own size, as PNG or JPEG according to the file's extension.
void rasterise(std::string_view svg, const fs::path& file);

/// The files that decide what a drawing looks like, for `Job::tools`.
const std::vector<fs::path>& pictureTools();

}  // namespace bake
