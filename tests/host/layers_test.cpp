/*
 * Scans the sources under src for include lines and fails for each one that points the wrong way.
 * The first folder of a path gives its layer, mayInclude judges quoted headers by it, and the test
 * itself keeps SDL headers to one folder.
 */
#include <regex>

#include "support/app_test.h"

namespace fox::test {
namespace {

/// A layer may include those with a lower number, and itself.
const std::map<std::string, int> heights{{"engine", 0}, {"app", 1},  {"levels", 2},
                                         {"games", 3},  {"user", 3}, {"host", 4}};

// Different folders of equal height, such as games and user, may not include each other. A top
// folder missing from the table makes at() throw.
bool mayInclude(const std::filesystem::path& file, const std::filesystem::path& header) {
    const std::string from = *file.begin();
    const std::string to = *header.begin();
    if (from != to) return heights.at(to) < heights.at(from);
    if (from != "games") return true;
    // A game sees its own folder, those that it lies in, and the common one.
    const std::string folder = header.parent_path().string() + "/";
    // The slash at the end keeps games/car from matching games/cars.
    return folder == "games/common/" || file.string().starts_with(folder);
}

TEST(Layers, IncludesPointOneWay) {
    const std::filesystem::path root = PROJECT_FOLDER "/src";
    const std::regex include(R"(#include (["<])(.+)[">])");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::filesystem::path file = entry.path().lexically_relative(root);
        const std::string text = readFile(entry.path()).value_or("");
        for (std::sregex_iterator match(text.begin(), text.end(), include), end; match != end; ++match) {
            const std::string header = (*match)[2];
            if ((*match)[1] == "\"") {
                EXPECT_TRUE(mayInclude(file, header)) << file << " includes " << header;
            } else if (header.starts_with("SDL")) {
                EXPECT_EQ(file.parent_path(), "engine/sdl") << file << " includes " << header;
            }
        }
    }
}

}  // namespace
}  // namespace fox::test
