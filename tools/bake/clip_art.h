#pragma once

#include <functional>
#include <map>
#include <string>

#include "bake/origin.h"

namespace bake {

/// Reads an Iconify collection. Gives each subject, by its name and by its aliases, as a whole SVG drawing.
std::map<std::string, std::string, std::less<>> readClipArt(const fs::path& collection);

}  // namespace bake
