/*
 * Lists named factories for screens, so that a test can run the same check on each; the fixed ones
 * come first, then those that the game catalogue yields, and a screen is made only when its
 * factory is called.
 */
#include "support/every_screen.h"

#include <fmt/core.h>

#include "app/gate_sence.h"
#include "app/menu_sence.h"
#include "app/routes.h"
#include "user/forms.h"
#include "user/my_collect_info_sence.h"

namespace fox::test {

std::vector<NamedScreen> everyScreen() {
    std::vector<NamedScreen> screens{
        {"menu", MenuSence::createScene},
        {"hub", [] { return GateSence::createScene(9, true); }},
        {"riddle library", routes::riddleLibrary},
        {"user centre", routes::userCentre},
        {"feedback", CommentSence::createScene},
        {"account deletion", DelAccountSence::createScene},
        {"information correction", AccountUpdateSence::createScene},
        {"collected information", MyCollectInfoSence::createScene},
        {"consent withdrawal", CheHuiYszcSence::createScene},
    };
    for (const GameInfo& info : gameCatalogue) {
        // A game without levels has neither a selection nor a level to open.
        if (info.levels == 0) continue;
        const Game game = info.game;
        screens.push_back({fmt::format("selection {}", numberOf(game)),
                           [game] { return routes::levelSelection(game, 1); }});
        // A game with a single level gets that level twice, under the same name.
        for (const int level : {1, info.levels}) {
            screens.push_back({fmt::format("game {} level {}", numberOf(game), level),
                               [=] { return routes::play(game, level); }});
        }
    }
    return screens;
}

}  // namespace fox::test
