/*
 * Plays the picture puzzle, in which 24 pieces of a picture are put in order by swapping two at a
 * time. A level waits for its start button, which draws the deal and sets the clock going; start
 * does this and drops the sound of the button. Tests then tap pieces and compare their places,
 * listed by piece, so a swap shows as two exchanged entries. The last test looks at the picture
 * files themselves.
 */
#include <cstdlib>

#include "players/swap_player.h"
#include "support/timed_test.h"

namespace fox::test {
namespace {

class PictureSwap : public TimedTest {
protected:
    void start(int level) {
        open(Game::pictureSwap, level);
        tap("game14_game_start.png");
        takeEffects();
    }

    const std::string& clock() const { return textAt({65.75, 87}); }

    std::vector<Vec2> deal() const { return placesOf("game14_1.jpg"); }
};

TEST_F(PictureSwap, EveryLevelCanBeWon) {
    setSceneSize(phoneScene);
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        start(level);
        EXPECT_EQ(pictures("game14_" + std::to_string(level) + ".jpg").size(), 24);
        solvePictureSwap(*this);
        expectPassed(Game::pictureSwap, level);
        EXPECT_EQ(std::ranges::count(takeEffects(), "ef_win.mp3"), 1);
    }
}

TEST_F(PictureSwap, TheClockWaitsForTheStartButton) {
    open(Game::pictureSwap, 1);
    tap("game14_1.jpg");
    wait(5s);
    EXPECT_EQ(clock(), "600");
    EXPECT_THAT(takeEffects(), IsEmpty());

    tap("game14_game_start.png");
    wait(2s);
    EXPECT_EQ(clock(), "598");
    EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
    EXPECT_FALSE(shows("game14_game_start.png"));
}

TEST_F(PictureSwap, TheDealIsDrawnAtTheMomentOfStarting) {
    launch();
    const auto opened = machine.timeOfDay;
    const auto dealAfter = [&](Duration pause) {
        // Turning the time of day back makes the deals comparable: equal pauses start at the same
        // moment and give the same deal, while one second more gives another. It also keeps the
        // result free of the order in which the two calls run.
        machine.timeOfDay = opened;
        open(Game::pictureSwap, 1);
        wait(pause);
        tap("game14_game_start.png");
        return deal();
    };
    EXPECT_EQ(dealAfter(1s), dealAfter(1s));
    EXPECT_NE(dealAfter(1s), dealAfter(2s));
}

TEST_F(PictureSwap, TheSelectedPieceBlinksUntilItIsTappedAgain) {
    start(1);
    const std::vector<Vec2> dealt = deal();
    const Sprite& piece = picture("game14_1.jpg");
    tap(piece);
    ASSERT_TRUE(waitUntil([&] { return !piece.isVisible(); }, 0.5s));
    tap(piece);
    // The second tap on a piece ends its selection and must not count as a swap with itself.
    EXPECT_FALSE(waitUntil([&] { return deal() != dealt; }, 1s));

    tap(piece);
    EXPECT_TRUE(waitUntil([&] { return !piece.isVisible(); }, 0.5s));
    EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3", "ef_gamebtn.mp3", "ef_gamebtn.mp3"));
}

TEST_F(PictureSwap, ASwapTakesASecondAndCannotBeDisturbed) {
    start(1);
    std::vector<Vec2> places = deal();
    tap(places[0]);
    // This tap must neither make a sound nor drop the selection, or the next tap would select a
    // piece instead of swapping.
    tap(fromDesign({20, 300}));  // Beside the frame.
    tap(places[1]);
    EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3", "ef_gamebtn.mp3"));

    wait(0.5s);
    // Halfway through the second, the piece is in the middle between the two places.
    EXPECT_THAT(deal()[0], IsNear((places[0] + places[1]) / 2));
    tap(places[2]);
    EXPECT_THAT(takeEffects(), ElementsAre("ef_gamebtn.mp3", "ef_wrong.mp3"));

    wait(0.5s);
    std::swap(places[0], places[1]);
    EXPECT_EQ(deal(), places);
}

TEST_F(PictureSwap, ASwapThatEndsAfterTheClockWinsNothing) {
    start(1);
    // Two misplaced pieces are one swap away from the finished picture. The wait lets each swap
    // end, since taps during a swap are refused.
    while (misplacedPieces(*this).size() > 2) {
        swapOnePieceHome(*this);
        wait(1s);
    }
    // A swap takes a second, so one begun at 1 ends when the time is up. The picture is then
    // complete, but the level stays lost.
    ASSERT_TRUE(waitUntil([&] { return clock() == "1"; }, 600s));
    swapOnePieceHome(*this);
    wait(2s);
    EXPECT_THAT(misplacedPieces(*this), IsEmpty());
    EXPECT_TRUE(shows("resultbg_fail.png"));
    EXPECT_EQ(stored("finishGateId_game14"), 0);
}

/// The share of the pixels of two pieces that plainly differ.
double difference(const Image& picture, int piece, int other) {
    constexpr int side = 100;
    constexpr int plainly = 40;
    constexpr int stride = 4;
    const auto pixel = [&](int number, int x, int y) {
        // Pieces are numbered row by row, four to a row, with four bytes to a pixel. For piece 5
        // at x 8 and y 12 in a picture 400 wide, the pixel is at 108, 112 and its first byte at 4
        // * (112 * 400 + 108) = 179632.
        return &picture.rgba.at(4 * ((number / 4 * side + y) * picture.width + number % 4 * side + x));
    };
    int all = 0;
    int different = 0;
    for (int y = 0; y < side; y += stride) {
        for (int x = 0; x < side; x += stride) {
            const auto* a = pixel(piece, x, y);
            const auto* b = pixel(other, x, y);
            ++all;
            // Red, green and blue count together, so three small differences of 14 are enough: 42
            // is over 40. Alpha is left out.
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > plainly) ++different;
        }
    }
    return static_cast<double>(different) / all;
}

TEST_F(PictureSwap, NoTwoPiecesOfAPictureLookAlike) {
    launch();
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        const TexturePtr picture = textures().load("game14_" + std::to_string(level) + ".jpg");
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->size(), Size(400, 600));
        const Image pixels = picture->takePixels();
        for (int piece = 0; piece < 24; ++piece) {
            // Compares each pair once. With 25 x 25 sampled pixels, more than 0.15 means at least
            // 94 that differ. Pieces that looked alike would leave the player guessing which one
            // is misplaced.
            for (int other = 0; other < piece; ++other)
                EXPECT_GT(difference(pixels, piece, other), 0.15) << other << " and " << piece;
        }
    }
}

}  // namespace
}  // namespace fox::test
