/*
 * Photographs the riddle library: its pages, categories, search results and an answer, and last
 * the screen without its database.
 */
#include "app/routes.h"
#include "gallery.h"

namespace fox::test {
namespace {

void search(Gallery& app, const std::string& word) {
    app.tap("game616_search_editbox.png");
    app.type(word);
    app.tap("game616_search_btn.png");
    app.waitForScreen();
}

const Tour riddleLibrary("riddle_library", [](Gallery& app) {
    app.open(routes::riddleLibrary);
    app.shoot("game616_first_page");
    app.tap("game616_search_dropdownlist.png");
    app.shoot("game616_categories");
    // A second tap on the list closes it before the page is turned.
    app.tap("game616_search_dropdownlist.png");
    app.tap("game616_btn_nextpage.png");
    app.waitForScreen();
    app.drag(fromPercent({50, 20}), fromPercent({50, 70}));
    app.wait(2s);
    app.shoot("game616_second_page");
    search(app, "白");
    app.tap(*app.pictures("game616_obj_answerbtn.png").at(1));
    app.shoot("game616_answer");
    search(app, "色的信号塔");
    app.shoot("game616_nothing_found");

    // Both the asset and the copy in the writable folder must go, or the riddles could still be
    // read. This comes last because the earlier steps need them.
    app.removeAsset("miyu.db");
    std::filesystem::remove(app.writableFolder() / "miyu.db");
    app.open(routes::riddleLibrary);
    app.shoot("game616_unreadable");
});

}  // namespace
}  // namespace fox::test
