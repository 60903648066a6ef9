/*
 * Checks the selection of levels, first the arithmetic of its pages and then the screen itself.
 * Where progress matters, a test stores it before it opens a page. It then taps, swipes or goes
 * back, and looks at the icons, the transition, the screen reached and the effects. Several games
 * are used, since they differ in icons, music and transitions.
 */
#include "levels/level_selection.h"

#include "app/gate_sence.h"
#include "app/routes.h"
#include "games/common/play_sence.h"
#include "support/app_test.h"

namespace fox::test {
namespace {

TEST(Page, WorksOutPagesNeighboursAndTheWindow) {
    struct Case {
        int page, records, perPage;
        std::array<int, 6> countFirstRecordPrevNextWindow;
    };
    // The window reaches five pages to either side and is pushed back inside the range: page 9 of
    // 20 sees 4 to 14, and page 1 sees 1 to 11. At page INT_MAX the first record would overflow,
    // so INT_MAX is expected instead.
    for (const Case& c : std::vector<Case>{{6, 210, 35, {6, 175, 5, 6, 1, 6}},
                                           {1, 10, 10, {1, 0, 1, 1, 1, 1}},
                                           {3, 250, 100, {3, 200, 2, 3, 1, 3}},
                                           {1, 0, 100, {0, 0, 1, 0, 1, 0}},
                                           {1, -1, 100, {0, 0, 1, 0, 1, 0}},
                                           {1, 200, 10, {20, 0, 1, 2, 1, 11}},
                                           {9, 200, 10, {20, 80, 8, 10, 4, 14}},
                                           {20, 200, 10, {20, 190, 19, 20, 10, 20}},
                                           {INT_MAX, 200, 10, {20, INT_MAX, INT_MAX - 1, 20, 10, 20}}}) {
        const Page page(c.page, c.records, c.perPage, 10);
        EXPECT_EQ((std::array{page.getPageCount(), page.getPageRecordNo(), page.getPrev(), page.getNext(),
                              page.getScopeStart(), page.getScopeLast()}),
                  c.countFirstRecordPrevNextWindow)
            << "page " << c.page << " of " << c.records;
    }
}

class Selection : public AppTest {
protected:
    void openPage(Game game, int page) {
        open([=] { return routes::levelSelection(game, page); });
    }
    // The names are matched by their beginning, so an empty state finds open and closed icons
    // alike.
    std::vector<Sprite*> icons(Game game, const std::string& state = "") const {
        return pictures("game" + std::to_string(numberOf(game)) + "_gate_" + state);
    }
    // Positive is to the right, which leads to the page before.
    void swipe(float designPixels) {
        drag(fromPercent({50, 50}), fromPercent({50, 50}) + fromDesign({designPixels, 0}));
    }
};

TEST_F(Selection, EveryIconOfEveryGameOpensItsOwnLevelAtBothSceneSizes) {
    for (const Size scene : {designSize, phoneScene}) {
        setSceneSize(scene);
        for (const GameInfo& info : gameCatalogue) {
            if (info.levels == 0) continue;
            SCOPED_TRACE(numberOf(info.game));
            store("finishGateId_game" + std::to_string(numberOf(info.game)), info.levels);
            // This is the last page as long as the levels fill their pages: 210 levels at 35 a
            // page give 6. The count of icons below depends on that.
            openPage(info.game, info.levels / info.levelsPerPage);
            EXPECT_THAT(machine.music, testing::HasSubstr(std::to_string(numberOf(info.game))));
            const std::vector<Sprite*> all = icons(info.game, "open");
            ASSERT_EQ(std::ssize(all), info.levelsPerPage);
            for (const Sprite* icon : all) {
                // Counts the icon itself, so 1 means that no other icon lies over its middle.
                EXPECT_EQ(std::ranges::count_if(
                              all, [&](const Sprite* other) { return other->holds(icon->position()); }),
                          1);
            }
            // The last icon of the last page must open the last level.
            tap(*all.back());
            EXPECT_EQ(waitForScreen(), Transition::splitColumns);
            EXPECT_EQ(screen<PlaySence>().game(), info.game);
            EXPECT_EQ(screen<PlaySence>().id(), info.levels);
        }
    }
}

TEST_F(Selection, OnlyLevelsUpToTheNextAreOpenAndNumbered) {
    // With two levels finished, 1 to 3 are open, and 3 is the next.
    store("finishGateId_game31", 2);
    openPage(Game::lights, 1);
    EXPECT_EQ(icons(Game::lights, "open").size(), 3U);
    EXPECT_EQ(shown<Label>().size(), 3U);
    for (const Sprite* icon : icons(Game::lights))
        EXPECT_EQ(icon->hasActions(), icon->tag() == 3) << "the next one pulses";
    tap(*icons(Game::lights, "close").front());
    EXPECT_THAT(takeEffects(), ElementsAre("ef_wrong.mp3"));
    EXPECT_EQ(selectionPage(Game::lights), 1);

    openPage(Game::fourChoice, 1);
    EXPECT_EQ(shown<Label>().size(), 10U) << "this game numbers its closed levels too";
}

TEST_F(Selection, SwipesTurnPagesWithinTheRangeWhileTheMusicRunsOn) {
    setSceneSize(phoneScene);
    openPage(Game::rotation, 1);
    const int musicStarts = machine.musicStarts;
    // 21 design pixels are just enough for a swipe. Page 1 has none before it and page 2 none
    // after it, so the first swipe on each is refused with ef_wrong.
    swipe(21);
    swipe(-21);
    EXPECT_EQ(waitForScreen(), Transition::slideInRight);
    EXPECT_EQ(selectionPage(Game::rotation), 2);
    swipe(-21);
    swipe(21);
    EXPECT_EQ(waitForScreen(), Transition::slideInLeft);
    EXPECT_THAT(takeEffects(), ElementsAre("ef_wrong.mp3", "ef_btn.mp3", "ef_wrong.mp3", "ef_btn.mp3"));
    EXPECT_EQ(machine.musicStarts, musicStarts);

    // Only the sideways distance counts, however far the finger moves upwards.
    drag(fromPercent({25, 10}) + fromDesign({20, 0}), fromPercent({25, 70}));
    EXPECT_EQ(waitForScreen(), Transition::splitColumns)
        << "20 design pixels are still a tap, at the end point";
}

TEST_F(Selection, PagingButtonsAppearWhereThereIsAPageToGoTo) {
    openPage(Game::idiomBoard, 1);
    const int musicStarts = machine.musicStarts;
    EXPECT_FALSE(shows("btn_prev.png"));
    tap("btn_next.png");
    waitForScreen();
    EXPECT_EQ(machine.musicStarts, musicStarts + 1) << "this game restarts its music on every page";
    EXPECT_FALSE(shows("btn_next.png"));
    EXPECT_THAT(picture("ball_selected.png").position(), IsNear(fromPercent({55, 8})));

    // Drops what was played so far, so that the silence checked below concerns the second page
    // turn alone.
    takeEffects();
    GameUtil::isSoundOpen = false;
    tap("btn_prev.png");
    EXPECT_EQ(selectionPage(Game::idiomBoard), 1);
    EXPECT_THAT(takeEffects(), IsEmpty()) << "and its effects obey the music switch";
}

TEST_F(Selection, TheMemoryQuizShowsEachLevelsStars) {
    store("finishGateId_game599", 3);
    // There is no icon for 7 stars, so the plain open one is expected. Level 5 is still closed
    // with three levels finished, so its 3 stars do not show.
    store("game599_gate_star_2", 7);
    store("game599_gate_star_3", 2);
    store("game599_gate_star_5", 3);
    openPage(Game::memory, 1);
    const std::vector<Sprite*> all = icons(Game::memory);
    EXPECT_EQ(all[1]->picture(), "game599_gate_open.png");
    EXPECT_EQ(all[2]->picture(), "game599_gate_open2.png");
    EXPECT_EQ(all[4]->picture(), "game599_gate_close.png");
}

TEST_F(Selection, EachVariantReturnsToTheHubWithItsOwnTransition) {
    openPage(Game::riddles, 3);
    // Leaves by the button here and by the back key below, and both reach the same hub.
    tap("btn_fallback.png");
    EXPECT_EQ(waitForScreen(), Transition::flip);
    EXPECT_TRUE(isOn<GateSence>());
    openPage(Game::cars, 1);
    back();
    EXPECT_EQ(waitForScreen(), Transition::fadeDown);
    EXPECT_TRUE(isOn<GateSence>());
}

}  // namespace
}  // namespace fox::test
