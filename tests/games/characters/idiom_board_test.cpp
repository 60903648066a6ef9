#include "games/characters/idiom_board/idiom_board.h"

#include <fmt/format.h>

#include "character_test.h"
#include "support/text_fit.h"

namespace fox::test {
namespace {

constexpr Vec2 pointsAt{62, 76};
constexpr Vec2 hintAt{50, 37};
const std::string help = "game55_button_help.png";
const std::string hintPanel = "game55_msg_tishi.png";

class IdiomBoardGame : public CharacterTest {
protected:
    void openLevel(int id) {
        open(Game::idiomBoard, id);
        idioms = player.idioms();
    }
    std::size_t picks() const { return player.tiles().size() - pictures("game55_select_font_bg.png").size(); }

    std::vector<Word> idioms;
};

TEST(IdiomBoard, AnyCellsThatSpellAnIdiomCount) {
    IdiomBoard board({{"一", "心", "一", "意"}, {"三", "心", "二", "意"}});
    // From the far end, whichever idiom each cell was dealt for.
    for (const char* character : {"一", "心", "一", "意"}) {
        int cell = board.fontCount() - 1;
        while (board.text(cell) != character || board.slotOf(cell)) --cell;
        board.toggle(cell);
    }
    EXPECT_TRUE(board.isRoundRight());
    board.clearPicks();
    EXPECT_EQ(board.availableIdiom(), (Idiom{"三", "心", "二", "意"}));
    EXPECT_FALSE(board.isGameWin());
}

TEST_F(IdiomBoardGame, TheBoardGrowsFromTheBottom) {
    for (const auto& [id, cells, lastY] : {std::tuple{1, 12, 20}, {2, 24, 40}, {5, 24, 40}, {6, 36, 60}}) {
        openLevel(id);
        ASSERT_EQ(std::ssize(player.tiles()), cells);
        EXPECT_THAT(player.tiles().front()->position(), IsNear(fromPercent({10, 10})));
        EXPECT_THAT(player.tiles().back()->position(), IsNear(fromPercent({90, lastY})));
    }
    EXPECT_EQ(machine.music, "bgmusic_game55.mp3");
}

TEST_F(IdiomBoardGame, AFreedSlotIsFilledFirstAndARightIdiomIsCleared) {
    openLevel(1);
    const Word& idiom = idioms[0];
    player.spell({idioms[1][0], idiom[1], idiom[2]});
    tap("game55_select_font_bg1.png");
    EXPECT_EQ(picks(), 2);
    player.spell({idiom[0]});
    EXPECT_THAT(textsOn(pictures("game55_select_font_bg1.png")), ElementsAre(idiom[0]));
    takeEffects();

    player.spell({idiom[3]});
    wait(1.725s);
    tap(help);
    tap(player.tileWith(idioms[1][0]));
    EXPECT_EQ(player.tiles().size(), 12);
    wait(25ms);
    EXPECT_EQ(player.tiles().size(), 8);
    EXPECT_EQ(pictures("eff4_").size(), 4);
    EXPECT_EQ(textAt(pointsAt), "310");
    wait(1.5s);
    EXPECT_THAT(takeEffects(),
                ElementsAre("ef_btn.mp3", "game55_round_right.mp3", "ef_wrong.mp3", "game55_money.mp3"));
}

TEST_F(IdiomBoardGame, AWrongIdiomIsUndone) {
    openLevel(1);
    const Word dealt = tileTexts();
    const Word wrong{idioms[0][0], idioms[0][1], idioms[1][2], idioms[1][3]};
    const Label& label = *labelOn(player.tileWith(wrong[0]));
    player.tryIdiom(wrong);
    EXPECT_THAT(takeEffects(), Contains("game55_round_wrong.mp3"));
    wait(0.3s);
    EXPECT_EQ(picks(), 0);
    EXPECT_EQ(tileTexts(), dealt);
    EXPECT_THAT(label.scale(), IsNear(Vec2{0.5, 0.5}));
    EXPECT_EQ(textAt(pointsAt), "300");
}

TEST_F(IdiomBoardGame, AHintNamesTheFirstIdiomLeftAndBlocksTheBoard) {
    openLevel(1);
    player.tryIdiom(idioms[0]);
    player.spell({idioms[2][0]});
    takeEffects();
    tap(help);
    EXPECT_EQ(textAt(hintAt), fmt::to_string(fmt::join(idioms[1], " ")));
    EXPECT_TRUE(textFits(labelAt(hintAt), insideOf(picture(hintPanel), {44, 52})));
    tap(help);
    tap(fromPercent({10, 10}));
    EXPECT_EQ(picks(), 0);
    EXPECT_EQ(textAt(pointsAt), "280");
    tap(hintPanel);
    EXPECT_FALSE(shows(hintPanel));
    EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3", "ef_wrong.mp3", "ef_wrong.mp3", "ef_btn.mp3"));

    player.tryIdiom(idioms[1]);
    player.tryIdiom(idioms[2]);
    EXPECT_EQ(stored("point_game55"), 300);
}

TEST_F(IdiomBoardGame, AHintNeedsThirtyPointsButIsFreeOnAPassedLevel) {
    store("finishGateId_game55", 1);
    for (const auto& [id, before, after] : {std::tuple{1, 29, 29}, {2, 29, 29}, {1, 30, 30}, {2, 30, 0}}) {
        store("point_game55", before);
        openLevel(id);
        tap(help);
        EXPECT_EQ(shows(hintPanel), before == 30);
        EXPECT_EQ(textAt(pointsAt), std::to_string(after));
        EXPECT_EQ(blinks(labelAt(pointsAt)), before == 29);

        tap("game55_btn_back.png");
        EXPECT_EQ(waitForScreen(), Transition::fadeDown);
        EXPECT_EQ(stored("point_game55"), before);
    }
}

TEST_F(IdiomBoardGame, AWinLeadsToThePageOfTheNextLevelAndAReplayEarnsNothing) {
    store("finishGateId_game55", 70);
    store("point_game55", 5);
    for (const auto& [id, page] : {std::pair{34, 1}, {35, 2}, {70, 2}}) {
        openLevel(id);
        player.solve();
        EXPECT_THAT(takeEffects(), Contains("game55_game_success.mp3"));
        EXPECT_EQ(textAt(pointsAt), "5");
        wait(2s);
        EXPECT_TRUE(shows("game55_img_win.png"));
        wait(1s);
        EXPECT_TRUE(returnsTo(Game::idiomBoard, page));
    }
    EXPECT_EQ(stored("finishGateId_game55"), 70);
}

TEST_F(IdiomBoardGame, TimeRunsOutAfterTenWarnings) {
    openLevel(35);
    wait(150s);
    EXPECT_NEAR(shown<ProgressBar>().front()->percentage(), 50, 0.1);
    wait(140s);
    EXPECT_THAT(takeEffects(), IsEmpty());
    wait(10s);
    Word sounds(10, "game55_ticking_clock.mp3");
    sounds.push_back("game55_game_fail.mp3");
    tap(help);
    tap(*player.tiles().front());
    EXPECT_EQ(takeEffects(), sounds);
    wait(2.975s);
    EXPECT_TRUE(shows("game55_img_lose.png"));
    wait(25ms);
    EXPECT_TRUE(returnsTo(Game::idiomBoard, 1));
}

TEST_F(IdiomBoardGame, TheLastIdiomJudgedTooLateWinsNothing) {
    openLevel(1);
    player.tryIdiom(idioms[0]);
    player.tryIdiom(idioms[1]);
    wait(295.5s);
    player.tryIdiom(idioms[2]);
    EXPECT_THAT(player.tiles(), IsEmpty());
    EXPECT_TRUE(shows("game55_img_lose.png"));
    EXPECT_FALSE(shows("game55_img_win.png"));
    EXPECT_EQ(stored("finishGateId_game55"), 0);
    EXPECT_EQ(stored("point_game55"), 0);
}

TEST_F(IdiomBoardGame, IsSilentWithTheMusicOff) {
    launch();
    GameUtil::isSoundOpen = false;
    openLevel(1);
    tap(help);
    tap(help);
    tap(hintPanel);
    player.solve();
    back();
    EXPECT_THAT(takeEffects(), IsEmpty());
}

}  // namespace
}  // namespace fox::test
