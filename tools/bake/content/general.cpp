// The readers of the formats that every folder may use.

#include "bake/content/readers.h"
#include "bake/table.h"

namespace bake {

// The result's format is taken from the name: `a.jpg.svg` has the stem `a.jpg` and keeps it, while
// `a.svg` gives `a.png`.
void readDrawing(Plan& plan, const fs::path& file) {
    const std::string stem = file.stem().string();
    plan.addPicture(stem.ends_with(".jpg") ? stem : stem + ".png", Drawing::load(file));
}

void readFamily(Plan& plan, const fs::path& file) {
    for (const Row& row : Table(file, {"file", "template"})) {
        // The template gets the row's cells as its fields, and faults in it are reported at that
        // row.
        plan.addPicture(row.text("file"),
                        plan.drawings().fillTemplate(row.text("template"), row.cells(), row.origin()),
                        row.origin());
    }
}

void readTexts(Plan& plan, const fs::path& file) {
    for (const Row& row : Table(file, {"key", "text"}))
        plan.addText(row.text("key"), row["text"], row.origin());
}

}  // namespace bake
