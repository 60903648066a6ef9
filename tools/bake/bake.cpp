/*
 * Splits the source files into drawings, which fill a library, and the rest, which readers turn
 * into entries of a plan; the plan's jobs then run. The library has to be filled before any reader
 * starts, because readers reach its templates through the plan.
 */
#include "bake/bake.h"

#include <algorithm>
#include <vector>

#include "bake/content/readers.h"
#include "bake/drawings.h"
#include "bake/plan.h"
#include "bake/system.h"

namespace bake {
namespace {

/// Sorted, so that neither products nor messages depend on the file system's order.
std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

// Only the folder directly above the file counts: `a/templates/x.svg` is a template, but
// `templates/a/x.svg` stays an ordinary source.
bool isDrawingIn(const fs::path& file, const fs::path& folderName) {
    return file.extension() == ".svg" && file.parent_path().filename() == folderName;
}

}  // namespace

Report bakeAssets(const Places& places, const Progress& progress) {
    DrawingLibrary drawings(places.clipArt);
    std::vector<fs::path> sources;
    for (const fs::path& file : filesUnder(places.sources)) {
        if (isDrawingIn(file, "templates")) {
            drawings.addTemplate(file);
        } else if (isDrawingIn(file, "parts")) {
            drawings.addPart(file);
        } else {
            sources.push_back(file);
        }
    }

    Plan plan(drawings);
    plan.addFile("font.ttc", readFile(places.labelFont), {places.labelFont});
    for (const fs::path& file : sources) {
        // The patterns are written for paths within the source folder. A file without a reader
        // adds nothing and raises no error.
        if (Reader* read = findReader(file.lexically_relative(places.sources))) read(plan, file);
    }
    return runJobs(std::move(plan).finish(), places.cache, places.output, progress);
}

}  // namespace bake
