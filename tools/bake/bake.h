#pragma once

#include "bake/origin.h"
#include "bake/oven.h"

namespace bake {

struct Places {
    fs::path sources;
    fs::path output;
    fs::path cache;
    /// An Iconify collection.
    fs::path clipArt;
    fs::path labelFont;
};

/// Brings the output folder up to date with the sources. Throws `SourceError` at the first bad source.
Report bakeAssets(const Places& places, const Progress& progress = {});

}  // namespace bake
