/*
 * Plays the rotation game on its own screen with simulated taps and checks what is then shown.
 * Whole levels are won through solveRotation, while the finer tests tap single cells and buttons.
 * The effects played are kept in a record that takeEffects empties, so a test calls it once before
 * the act that it wants to judge.
 */
#include "players/rotation_player.h"
#include "support/timed_test.h"

namespace fox::test {
namespace {

class Rotation : public TimedTest {
protected:
    const std::string& steps() const { return textAt({79.75, 65}); }

    /// Taps a cell and waits until its row and column have stopped blinking.
    void select(int row, int column) {
        tap(rotationCell(row, column));
        wait(0.3s);
    }
};

class RotationLevels : public Rotation, public testing::WithParamInterface<int> {};

TEST_P(RotationLevels, CanBeWon) {
    const int level = GetParam();
    open(Game::rotation, level);
    solveRotation(*this);
    expectPassed(Game::rotation, level);
}

// The upper bound of Range is left out, so this covers levels 1 to 18.
INSTANTIATE_TEST_SUITE_P(All, RotationLevels, testing::Range(1, 19), testing::PrintToStringParamName());

TEST_F(Rotation, AButtonTurnsTheSelectedLineAndNothingElse) {
    struct Case {
        const char* button;
        bool isRow;
        // The selected line after one turn. The digit pushed off one end returns at the other, so
        // 387233000 turned left gives 872330003.
        std::string_view line;
    };
    // At the start, the fourth row reads 387233000 and the first column 563300106.
    for (const Case& each : {Case{"game33_direction_left.png", true, "872330003"},
                             Case{"game33_direction_right.png", true, "038723300"},
                             Case{"game33_direction_up.png", false, "633001065"},
                             Case{"game33_direction_down.png", false, "656330010"}}) {
        SCOPED_TRACE(each.button);
        open(Game::rotation, 18);
        std::string expected = shownBoards(*this).current;
        // The board is one string of nine rows, so row 3 starts at 27 and column 0 takes every
        // ninth digit. The other 72 digits stay as they were, which lets one comparison show that
        // nothing else moved.
        for (int i = 0; i < 9; ++i) expected[each.isRow ? 27 + i : 9 * i] = each.line[i];
        // Must be forgotten once the second cell is tapped, or the button would turn the wrong
        // line.
        select(7, 7);
        select(3, 0);
        takeEffects();
        tap(each.button);
        EXPECT_EQ(shownBoards(*this).current, expected);
        EXPECT_EQ(steps(), "1");
        EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3"));
    }
}

TEST_F(Rotation, TheButtonsAppearAtTheEndsOfTheTappedRowAndColumn) {
    setSceneSize(phoneScene);
    open(Game::rotation, 1);
    EXPECT_FALSE(shows("game33_direction_"));
    select(3, 5);
    EXPECT_THAT(picture("game33_direction_up.png").position(), IsNear(fromPercent({58.3, 56.5})));
    EXPECT_THAT(picture("game33_direction_down.png").position(), IsNear(fromPercent({58.3, 3.5})));
    EXPECT_THAT(picture("game33_direction_left.png").position(), IsNear(fromPercent({7, 35.2})));
    EXPECT_THAT(picture("game33_direction_right.png").position(), IsNear(fromPercent({93, 35.2})));
    EXPECT_EQ(steps(), "0");
}

TEST_F(Rotation, ATappedRowAndColumnBlinkAndEndVisible) {
    open(Game::rotation, 1);
    tap(rotationCell(3, 5));
    wait(0.05s);
    // A row and a column share one cell, so 9 + 9 - 1 = 17 are dark.
    EXPECT_EQ(shownBoards(*this).current.size(), 81 - 17);
    select(3, 2);  // While it is dark.
    EXPECT_EQ(shownBoards(*this).current.size(), 81);
    EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3", "ef_gamebtn.mp3"));
}

TEST_F(Rotation, NoButtonOverlapsACellAtTheHeightOfItsPulse) {
    open(Game::rotation, 1);
    select(4, 4);
    wait(0.3s);
    for (const Sprite* button : pictures("game33_direction_")) {
        for (const Sprite* cell : pictures("game33_block_"))
            EXPECT_FALSE(button->box().overlaps(cell->box())) << button->picture();
    }
}

TEST_F(Rotation, ASolvedBoardRefusesTaps) {
    open(Game::rotation, 1);
    solveRotation(*this);
    takeEffects();
    tap("game33_direction_up.png");
    tap(rotationCell(0, 0));
    EXPECT_THAT(takeEffects(), IsEmpty());
    EXPECT_EQ(shownBoards(*this).current, shownBoards(*this).target);
}

}  // namespace
}  // namespace fox::test
