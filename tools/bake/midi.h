#pragma once

#include <string_view>
#include <vector>

namespace bake {

/// How many seconds each track that has notes lasts, closing rests included, in a file that abc2midi wrote.
std::vector<double> trackSeconds(std::string_view midi);

}  // namespace bake
