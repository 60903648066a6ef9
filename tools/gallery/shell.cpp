/*
 * Defines three named tours, constructed at static initialisation, that drive the app through a
 * Gallery and take named screenshots. One walks from loading through consent to the menu and game
 * hubs, one captures level selections with prepared progress, and one samples scene transitions
 * midway. Steps run strictly in order, since taps act on whatever screen the previous step left.
 */
#include <fmt/core.h>

#include "app/gate_sence.h"
#include "app/menu_sence.h"
#include "app/progress.h"
#include "app/routes.h"
#include "gallery.h"

namespace fox::test {
namespace {

const Tour shell("shell", [](Gallery& app) {
    app.launchToLoading();
    app.shoot("shell_loading");
    app.launch();
    app.shoot("shell_consent_first");
    app.tap("yszc_btn_cancel.png");
    app.shoot("shell_consent_second");
    app.tap("yszc_btn_second_base.png");
    app.launch();
    app.shoot("shell_consent_base_mode");
    app.tap("yszc_base_showprivce.png");
    app.tap("yszc_btn_ok.png");
    app.wait(3s);
    app.shoot("shell_menu");
    for (int item = 1; item <= std::ssize(gameCatalogue); ++item) {
        app.open([item] { return GateSence::createScene(item, true); });
        app.shoot(fmt::format("hub_{:02}", item));
    }
});

const Tour selections("selections", [](Gallery& app) {
    app.launch();
    // The remainder cycles through 0 to 3, so level 21 gets 1 star, 23 gets 3 and 24 gets 0.
    for (int level = 21; level <= 30; ++level) storeMemoryStars(level, level % 4);
    for (const GameInfo& info : gameCatalogue) {
        // Must precede the divisions below, which need a game that has levels.
        if (info.levels == 0) continue;
        // Far enough for the longest numbers and for both paging buttons, with some levels still closed.
        const int page =
            std::max(info.levels / info.levelsPerPage - 1, std::min(info.levels / info.levelsPerPage, 2));
        // Passes up to the middle of the chosen page: 100 levels at 20 per page give page 4 and
        // level 70.
        recordPass(info.game, (page - 1) * info.levelsPerPage + info.levelsPerPage / 2);
        app.open([&] { return routes::levelSelection(info.game, page); });
        app.shoot(fmt::format("selection_game{}", numberOf(info.game)));
    }
});

const Tour transitions("transitions", [](Gallery& app) {
    using enum Transition;
    app.store("appUseTime_new", 1);
    for (const auto& [name, transition] : {std::pair{"fade", fade},
                                           {"fade_down", fadeDown},
                                           {"flip", flip},
                                           {"split_columns", splitColumns},
                                           {"roto_zoom", rotoZoom},
                                           {"slide_in_left", slideInLeft},
                                           {"slide_in_right", slideInRight}}) {
        // Reopening the menu gives every transition the same starting scene.
        app.open(MenuSence::createScene);
        GateSence::showAtSavedItem(transition);
        app.wait(0.3s);
        app.shoot(fmt::format("transition_{}_early", name));
        app.wait(0.45s);
        app.shoot(fmt::format("transition_{}_late", name));
    }
});

}  // namespace
}  // namespace fox::test
