/*
 * Plays the fruit game through its screen with simulated touches, on a clock that the tests move
 * forward. The player member finds moves on the shown board and draws them, while the fixture
 * reads back pictures, sounds, time and score. Fruits and bubbles carry their cell number as tag,
 * which ties what is seen to the rules of the board. A chain goes through press, slides and
 * release, and several tests break off that order on purpose. Sounds pile up until takeEffects
 * fetches them, so tests drop earlier ones first.
 */
#include <fmt/core.h>

#include "games/boards/fruit/game_sence23.h"
#include "players/fruit_player.h"
#include "support/timed_test.h"

namespace fox::test {
namespace {

const std::string bubble = "game23_qipao.png";

class FruitGame : public TimedTest {
protected:
    static Vec2 centreOf(int cell) { return GameSence23::centreOf(cell); }

    // Takes the first of the longest moves. The board must offer at least one, because the maximum
    // of an empty range is undefined.
    std::vector<int> longestChain() const {
        return std::ranges::max(player.moves(), {}, [](const auto& move) { return move.chain.size(); }).chain;
    }
    std::vector<int> bubbledCells() const {
        std::vector<int> cells;
        for (const Sprite* sprite : pictures(bubble)) cells.push_back(sprite->tag());
        return cells;
    }

    void winLevel(int level) {
        SCOPED_TRACE(level);
        player.start(level);
        ASSERT_TRUE(player.playLevel());
        EXPECT_GT(timeLeft(), 0);
        // The target grows by 300 a level: 1650 points at level 1, 12150 at level 36.
        EXPECT_GE(player.shownScore(), 1350 + 300 * level);
        expectPassed(Game::fruit, level);
    }

    FruitPlayer player{*this};
};

TEST_F(FruitGame, TheBannerNamesTheLevelAndThenPlayBegins) {
    open(Game::fruit, 36);
    EXPECT_EQ(machine.music, "bgmusic_game23.mp3");
    EXPECT_TRUE(showsText("12150"));
    wait(1.3s);
    float left = fromPercent({35, 45}).x;
    // The banner is put together from pieces, here with the digits 3 and 6. Each must start where
    // the one before it ends, with the first at 35 percent of the width.
    for (const char* piece : {"game23_gateinfo_di", "game23_num_3", "game23_num_6", "game23_gateinfo_guan"}) {
        EXPECT_NEAR(picture(piece).sceneBox().left(), left, 0.1) << piece;
        left = picture(piece).sceneBox().right();
    }
    // This brings the time to 3.9 seconds, just before play begins. The tap must do nothing, and a
    // tenth of a second later the banner is gone and all fruits are there.
    wait(2.6s);
    tap(centreOf(1));
    EXPECT_FALSE(shows("game23_obj_"));
    EXPECT_EQ(timeLeft(), 100);
    wait(0.1s);
    EXPECT_FALSE(shows("game23_gateinfo_"));
    EXPECT_EQ(pictures("game23_obj_").size(), 56U);
    EXPECT_THAT(takeEffects(), ElementsAre("ef_ready_go.mp3"));
    tap("btn_fallback.png");
    EXPECT_EQ(selectionPage(Game::fruit), 2);
}

TEST_F(FruitGame, TheClockWaitsUntilTheTutorialIsTapped) {
    open(Game::fruit, 5);
    wait(10s);
    tap(fromPercent({50, 5}));
    EXPECT_EQ(timeLeft(), 100);
    press(picture("game23_tishi_5.png").position());
    EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3", "ef_ready_go.mp3"));
    EXPECT_FALSE(shows("game23_tishi_"));
    EXPECT_FALSE(shows(bubble)) << "the tap must not reach the fruit under it";
    wait(9s);
    // The banner takes about four of these nine seconds before the clock starts, so five are gone
    // from 100.
    EXPECT_FLOAT_EQ(timeLeft(), 95);
}

TEST_F(FruitGame, BackingUpToOneLinkOrStartingOffTheBoardClearsNothing) {
    player.start(6);
    const std::vector<int> chain = longestChain();
    takeEffects();
    player.draw({chain[0], chain[1]});
    EXPECT_EQ(bubbledCells().size(), 2U);
    slide(centreOf(chain[0]));
    EXPECT_THAT(bubbledCells(), ElementsAre(chain[0]));
    release(centreOf(chain[0]));

    // A touch that starts beside the board never begins a chain, even when it later slides over
    // fruits that would link.
    press(fromPercent({50, 70}));
    for (const int cell : chain) slide(centreOf(cell));
    EXPECT_FALSE(shows(bubble));
    release(centreOf(chain.back()));
    EXPECT_THAT(takeEffects(), ElementsAre("ef_selected.mp3", "ef_selected.mp3", "ef_unselected.mp3"));
    EXPECT_EQ(player.shownScore(), 0);
}

TEST_F(FruitGame, ClosingALoopClearsAtOnceAndEndsTheDrag) {
    // One clearing cannot reach the target here: 56 fruits at a doubled 100 give 11200 points, and
    // level 70 asks for 22350. So the level goes on after the loop.
    player.start(70);
    const FruitPlayer::Move move = player.bestMove();
    // Praise 0 would not do, because its picture is the one that announces the target.
    ASSERT_GE(move.clearing.praise, 1);
    player.draw(move.chain);
    takeEffects();
    slide(centreOf(move.chain.front()));
    // The score must be there before the finger is lifted.
    EXPECT_EQ(player.shownScore(), move.clearing.points());
    // Bursts and points are counted against the cleared cells, not the chain, since features can
    // clear more fruits than were linked.
    EXPECT_EQ(pictures("eff4_1.png").size(), move.clearing.cells.size());
    EXPECT_EQ(pictures(fmt::format("game23_point_add_{}.png", move.clearing.pointsPerFruit)).size(),
              move.clearing.cells.size());
    EXPECT_TRUE(shows(fmt::format("game23_xiaochu_tishi_{}.png", move.clearing.praise)));

    wait(1.5s);
    for (const char* gone : {"eff4_", "game23_point_add_", "game23_xiaochu_"})
        EXPECT_FALSE(shows(gone)) << gone;
    // The finger is still down from the closed loop. It must be lifted before another chain can
    // begin, so these slides link nothing.
    for (const int cell : longestChain()) slide(centreOf(cell));
    EXPECT_FALSE(shows(bubble));
    release({});
    EXPECT_THAT(takeEffects(), ElementsAre("ef_xiaochu.mp3"));
}

TEST_F(FruitGame, ACancelledTouchDropsItsChain) {
    player.start(6);
    player.draw(longestChain());
    cancel();
    EXPECT_FALSE(shows(bubble));
    // A single bubble after a new press shows that no link of the cancelled chain is left.
    press(centreOf(56));
    EXPECT_THAT(bubbledCells(), ElementsAre(56));
    release(centreOf(56));
    EXPECT_EQ(player.shownScore(), 0);
}

TEST_F(FruitGame, OtherFingersAreIgnoredWhileOneDraws) {
    player.start(6);
    const std::vector<int> chain = longestChain();
    // Finger 1 lands beside the board first, so the finger that draws is not the first one down.
    // The others then slide, cancel, press, release and try the back button, and only the release
    // by the drawing finger may score. The chain needs at least three links.
    press(fromPercent({50, 70}), 1);
    player.draw({chain[0], chain[1]});
    const std::vector<int> before = bubbledCells();
    slide(centreOf(chain[2]), 1);
    cancel(1);
    press(centreOf(chain[2]), 2);
    release(centreOf(chain[2]), 2);
    press(picture("btn_fallback.png").position(), 3);
    ASSERT_TRUE(isOn<GameSence23>());
    EXPECT_EQ(bubbledCells(), before);
    EXPECT_EQ(player.shownScore(), 0);
    release(centreOf(chain[1]));
    EXPECT_GT(player.shownScore(), 0);
}

TEST_F(FruitGame, AFruitThatFallsAgainInMidAirEndsOnItsCellWithItsBubble) {
    player.start(6);
    player.play(longestChain());
    wait(0.6s);
    std::vector<Game23Fruit*> falling = shown<Game23Fruit>();
    std::erase_if(falling, [](const Node* fruit) { return !fruit->hasActions(); });
    // A fruit in flight already has the tag of the cell it falls to. A move undermines it by
    // clearing the cell right below, seven less, but not the fruit itself: for a fruit bound for
    // 22, the move takes 15 and leaves 22.
    const auto undermines = [&](const FruitPlayer::Move& move) {
        return std::ranges::any_of(falling, [&](const Node* fruit) {
            return std::ranges::count(move.clearing.cells, fruit->tag()) == 0 &&
                   std::ranges::count(move.clearing.cells, fruit->tag() - FruitBoard::columns) == 1;
        });
    };
    const std::vector<FruitPlayer::Move> moves = player.moves();
    const auto move = std::ranges::find_if(moves, undermines);
    ASSERT_NE(move, moves.end());
    const int score = player.shownScore();
    press(centreOf(move->chain.front()));
    for (const int cell : move->chain) slide(centreOf(cell));
    release({});
    // Makes sure that the chain was accepted while fruits were still falling; otherwise the checks
    // below would prove nothing.
    ASSERT_EQ(player.shownScore(), score + move->clearing.points());

    wait(0.2s);
    press(picture("game23_obj_").position());
    wait(0.5s);
    std::set<int> cells;
    for (const Node* fruit : shown<Game23Fruit>()) {
        EXPECT_THAT(fruit->position(), IsNear(centreOf(fruit->tag())));
        cells.insert(fruit->tag());
    }
    // Tags are gathered in a set, so 56 different ones mean that no cell was left without a fruit.
    EXPECT_EQ(cells.size(), 56U);
    EXPECT_THAT(picture(bubble).sceneBox().centre(), IsNear(centreOf(picture(bubble).tag())));
}

TEST_F(FruitGame, ReachingTheTargetIsAnnouncedAndLocksTheBoard) {
    player.start(1);
    ASSERT_TRUE(player.playLevel());
    EXPECT_TRUE(shows("game23_xiaochu_tishi_0.png"));
    EXPECT_EQ(std::ranges::count(takeEffects(), "ef_pass.mp3"), 1);
    press(picture("game23_obj_").position());
    EXPECT_FALSE(shows(bubble));
    wait(1s);
    tap("btn_start.png");
    EXPECT_EQ(screen<GameSence23>().id(), 2);
}

TEST_F(FruitGame, AChainHeldPastTheEndNeitherScoresNorBlocksTheDialog) {
    player.start(6);
    player.draw(longestChain());
    // The chain is held while the clock runs out; 180 seconds is only the limit for waiting.
    ASSERT_TRUE(waitUntil([&] { return shows("resultbg_fail.png"); }, 180s));
    slide(centreOf(longestChain().front()));
    EXPECT_EQ(player.shownScore(), 0);
    EXPECT_EQ(stored("finishGateId_game23"), 0);
    // The first finger is still down, so the dialog has to take a press from a second one.
    press(picture("btn_retry.png").position(), 1);
    EXPECT_EQ(waitForScreen(), Transition::splitColumns);
}

TEST_F(FruitGame, OneChainCanClearTheWholeBoard) {
    EXPECT_EQ(startLargestFruitClearing(*this), 56);
}

TEST_F(FruitGame, IsWonOnAPhone) {
    setSceneSize(phoneScene);
    winLevel(40);
}

/// The first of ten levels.
class FruitLevels : public FruitGame, public testing::WithParamInterface<int> {};

// Plays ten levels in a row from its parameter. The range stops short of 71, so the starts 1, 11
// and so on up to 61 cover levels 1 to 70.
TEST_P(FruitLevels, AreWonInTime) {
    for (int level = GetParam(); level < GetParam() + 10; ++level) winLevel(level);
}

INSTANTIATE_TEST_SUITE_P(All, FruitLevels, testing::Range(1, 71, 10));

}  // namespace
}  // namespace fox::test
