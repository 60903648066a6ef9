// Writes every screen and dialog of the app as a PNG.

#include <fmt/core.h>

#include <map>

#include "engine/sdl/media.h"
#include "gallery.h"

namespace fox::test {
namespace {

// Tours are added while the constants of other source files are being set up, in no fixed order. A
// map inside the function exists from the first call on, whichever comes first.
std::map<std::string, std::function<void(Gallery&)>>& tours() {
    static std::map<std::string, std::function<void(Gallery&)>> all;
    return all;
}

/// False if the tour could not be finished or missed an asset.
bool take(const std::string& name, const std::filesystem::path& folder) {
    Gallery gallery(folder);
    bool finished = true;
    try {
        tours().at(name)(gallery);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        finished = false;
    }
    // Printed even when the tour broke off, since a missing asset may explain why.
    for (const std::string& asset : gallery.missing()) fmt::print(stderr, "{}: missing {}\n", name, asset);
    return finished && gallery.missing().empty();
}

}  // namespace

Tour::Tour(const std::string& name, std::function<void(Gallery&)> walk) {
    // If a name is used twice, the first tour stays and the second is dropped.
    tours().emplace(name, std::move(walk));
}

void Gallery::save(const std::string& name, const Image& image) const {
    const std::filesystem::path file = folder_ / (name + ".png");
    // The exception ends only the current tour, because take catches it.
    if (!sdl::savePng(image, file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace fox::test

int main(int count, char** arguments) {
    using namespace fox::test;
    if (count < 2 || count > 3 || (count == 3 && !tours().contains(arguments[2]))) {
        fmt::print(stderr, "usage: gallery DIR [TOUR]\ntours:");
        for (const auto& tour : tours()) fmt::print(stderr, " {}", tour.first);
        fmt::print(stderr, "\n");
        return 2;
    }
    std::error_code ignored;
    // A failure here needs no message of its own, since the first picture that cannot be written
    // reports it.
    std::filesystem::create_directories(arguments[1], ignored);
    bool complete = true;
    for (const auto& tour : tours()) {
        // take stands before the &&, so the remaining tours still run after one has failed.
        if (count == 2 || tour.first == arguments[2]) complete = take(tour.first, arguments[1]) && complete;
    }
    return complete ? 0 : 1;
}
