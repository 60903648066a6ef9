#include <set>

#include "quiz_test.h"

namespace fox::test {
namespace {

constexpr Vec2 pointsLabel{75, 84.2};
constexpr auto progress = "finishGateId_game602";
constexpr auto points = "point_game602";
constexpr auto deleteHint = "game602_btn_delete.png";
constexpr auto answerHint = "game602_btn_answer.png";
constexpr auto refusal = "game602_wrong.mp3";
constexpr Duration flightTime = 1.5s;

class Songs : public QuizTest {
protected:
    /// Opens a level and goes on to its titles. Returns the right one.
    std::string startChoosing(int level, int balance) {
        store(points, balance);
        open(Game::songs, level);
        std::string title = recogniseSong(*this);
        takeEffects();
        return title;
    }
};

TEST_F(Songs, EveryLevelOffersTenDifferentTitlesIsPassedByItsOwnAndAllTextsFit) {
    std::set<std::ptrdiff_t> rightPlaces;
    for (int number = 1; number <= 140; ++number) {
        SCOPED_TRACE(number);
        open(Game::songs, number);
        ASSERT_EQ(machine.music, fmt::format("game602_{}.mp3", number));
        const std::string title = recogniseSong(*this);
        const std::vector<std::string> offered = offeredTitles(*this);
        ASSERT_EQ(std::set(offered.begin(), offered.end()).size(), 10U);
        const std::ptrdiff_t place = std::ranges::find(offered, title) - offered.begin();
        rightPlaces.insert(place);
        EXPECT_TRUE(textFits(label(title), insideOf(*pictures("game602_answerbg.png").at(place), {12, 8})));

        nameSong(*this, title);
        EXPECT_TRUE(shows(number < 140 ? "game602_result_success.png" : "game602_result_finish.png"));
        EXPECT_EQ(machine.music, fmt::format("game602_{}_a.mp3", number));
        EXPECT_EQ(textAt({50, 40}), texts().text(fmt::format("game602_author_{}", number)));
        EXPECT_EQ(textAt({50, 32}), title);
        for (const Vec2 line : {Vec2{50, 40}, Vec2{50, 32}}) {
            EXPECT_TRUE(
                textFits(labelAt(line), drawnArea(42, 460, 438, 660), {&picture("game602_button_ok.png")}));
        }
        EXPECT_EQ(stored(progress), number);
        EXPECT_EQ(stored(points), 50 + 3 * number);
    }
    EXPECT_EQ(rightPlaces.size(), 10U);
}

TEST_F(Songs, TheSongPlaysOnceWhateverTheSwitchUntilItsListeningTimeIsOver) {
    launch();
    GameUtil::isSoundOpen = false;
    open(Game::songs, 7);
    wait(std::chrono::seconds(texts().integer("game602_asktime_7")) - 25ms);
    EXPECT_EQ(machine.music, "game602_7.mp3");
    EXPECT_FALSE(machine.musicLoops);
    EXPECT_FALSE(shows("game602_answerbg.png") || shows(deleteHint) || shows(answerHint));
    wait(25ms);
    EXPECT_EQ(machine.music, "");
    EXPECT_EQ(offeredTitles(*this).size(), 10U);
    EXPECT_FALSE(shows("game602_anim") || shows("game602_progess") || shows("game602_music_stop.png"));
}

TEST_F(Songs, AfterTheStopButtonTheBarNeverFires) {
    startChoosing(1, 50);
    EXPECT_EQ(machine.music, "");
    const std::vector<std::string> offered = offeredTitles(*this);
    wait(30s);
    EXPECT_EQ(offeredTitles(*this), offered);
}

TEST_F(Songs, PointsProgressAndTheWayBackDependOnWhetherTheLevelIsNew) {
    struct Case {
        int finished, level;
        bool rightly;
        int balance;
        int balanceAfter, finishedAfter, page;
    };
    setSceneSize(phoneScene);
    for (const Case play : {Case{34, 35, true, 50, 53, 35, 2},
                            {34, 35, false, 50, 49, 34, 1},
                            {34, 35, false, 0, 0, 34, 1},
                            {40, 35, true, 50, 50, 40, 1},
                            {40, 36, false, 50, 50, 40, 2},
                            {139, 140, true, 50, 53, 140, 4}}) {
        SCOPED_TRACE(fmt::format("level {} after {}, {}", play.level, play.finished, play.rightly));
        store(progress, play.finished);
        nameSong(*this, startChoosing(play.level, play.balance), play.rightly);
        EXPECT_EQ(stored(points), play.balanceAfter);
        EXPECT_EQ(stored(progress), play.finishedAfter);
        tap("game602_button_ok.png");
        EXPECT_TRUE(returnsTo(Game::songs, play.page));
    }
}

TEST_F(Songs, LeavingBeforeTheResultKeepsWhatWasJudgedAndBought) {
    enum class Tap { rightTitle, wrongTitle, deletion, hand };
    struct Case {
        const char* play;
        std::vector<Tap> taps;
        Duration then;
        int balanceAfter, finishedAfter;
    };
    for (const WayOut way : everyWayOut) {
        for (const Case& the :
             {Case{"the right title", {Tap::rightTitle}, 0s, 53, 1},
              {"the right title, once its points are in", {Tap::rightTitle}, flightTime, 53, 1},
              {"a wrong title", {Tap::wrongTitle}, 0s, 49, 0},
              {"the hand, then the right title", {Tap::hand, Tap::rightTitle}, 0s, 45, 1},
              {"the delete hint", {Tap::deletion}, 0s, 49, 0}}) {
            SCOPED_TRACE(fmt::format("{}, then {}", the.play, nameOf(way)));
            store(progress, 0);
            const std::string title = startChoosing(1, 50);
            const std::vector<std::string> offered = offeredTitles(*this);
            for (const Tap each : the.taps) {
                switch (each) {
                    case Tap::rightTitle: tapText(title); break;
                    case Tap::wrongTitle: tapText(offered.at(offered.front() == title ? 1 : 0)); break;
                    case Tap::deletion: tap(deleteHint); break;
                    case Tap::hand: tap(answerHint); break;
                }
            }
            wait(the.then);
            ASSERT_FALSE(shows("game602_result_"));
            leaveBy(way, "game602_btn_back.png");
            EXPECT_EQ(stored(points), the.balanceAfter);
            EXPECT_EQ(stored(progress), the.finishedAfter);
        }
    }
}

TEST_F(Songs, AWrongTitleIsFinalAndIsShownWithoutTheRightOne) {
    const std::string title = startChoosing(1, 50);
    const std::vector<std::string> offered = offeredTitles(*this);
    const std::string& wrong = offered.at(offered.front() == title ? 1 : 0);
    tapText(wrong);
    tapText(title);
    tap(deleteHint);
    tap(answerHint);
    wait(1.55s);
    EXPECT_THAT(takeEffects(),
                ElementsAre("game602_answer_wrong.mp3", "game602_money.mp3", "game602_game_fail.mp3"));
    EXPECT_TRUE(shows("game602_result_fail.png"));
    EXPECT_EQ(textAt({50, 35}), wrong);
    EXPECT_FALSE(showsText(title) || shows(deleteHint));
    EXPECT_EQ(machine.music, "");
}

TEST_F(Songs, NineDeletionsLeaveTheRightTitleAndATenthIsRefused) {
    const std::string title = startChoosing(1, 50);
    const std::vector<Sprite*> buttons = pictures("game602_answerbg.png");
    for (int i = 0; i < 9; ++i) tap(deleteHint);
    EXPECT_THAT(offeredTitles(*this), ElementsAre(title));
    EXPECT_EQ(stored(points), 50);
    wait(flightTime);
    takeEffects();

    tap(deleteHint);
    tap(*buttons.at(buttons.front()->isVisible() ? 1 : 0));
    EXPECT_FALSE(blinks(labelAt(pointsLabel)));
    wait(flightTime);
    EXPECT_THAT(takeEffects(), ElementsAre(refusal));
    EXPECT_EQ(stored(points), 41);
    EXPECT_EQ(textAt(pointsLabel), "41");
}

TEST_F(Songs, TheHandCostsFiveOnceAndForfeitsTheReward) {
    const std::string title = startChoosing(1, 50);
    tap(answerHint);
    tap(answerHint);
    EXPECT_THAT(takeEffects(), ElementsAre("game602_buttonclick.wav", refusal));
    EXPECT_THAT(picture("game602_handanim_").position(), IsNear(label(title).position() + Vec2(13, -23)));
    nameSong(*this, title);
    EXPECT_FALSE(shows("game602_handanim_"));
    EXPECT_EQ(stored(points), 45);
    EXPECT_EQ(stored(progress), 1);
}

TEST_F(Songs, AHintNeedsItsPriceAtTheMomentOfTheTap) {
    struct Case {
        const char* hint;
        int balance;
        bool sold;
    };
    for (const auto [hint, balance, sold] :
         {Case{deleteHint, 0, false}, {deleteHint, 1, true}, {answerHint, 4, false}, {answerHint, 5, true}}) {
        SCOPED_TRACE(fmt::format("{} with {}", hint, balance));
        startChoosing(1, balance);
        tap(hint);
        EXPECT_THAT(takeEffects(), ElementsAre(sold ? "game602_buttonclick.wav" : refusal));
        EXPECT_EQ(offeredTitles(*this).size() < 10 || shows("game602_handanim_"), sold);
        EXPECT_EQ(blinks(labelAt(pointsLabel)), !sold);
        wait(flightTime);
        EXPECT_EQ(stored(points), sold ? 0 : balance);
    }

    startChoosing(1, 1);
    tap(deleteHint);
    tap(deleteHint);
    wait(flightTime);
    EXPECT_EQ(offeredTitles(*this).size(), 8U);
    EXPECT_EQ(stored(points), 0);
}

TEST_F(Songs, StarsAppearAsLongAsTheSecondTrackPlays) {
    nameSong(*this, startChoosing(1, 50));
    EXPECT_FALSE(machine.musicLoops);
    wait(10s);
    EXPECT_THAT(pictures("game602_anim_star_").size(), testing::AnyOf(5U, 6U));
    machine.stopMusic();
    wait(1.6s);
    EXPECT_FALSE(shows("game602_anim_star_"));
}

TEST_F(Songs, LeavingStopsTheSongEvenWhenNoOtherMusicFollows) {
    open(Game::songs, 36);
    GameUtil::isSoundOpen = false;
    tap("game602_btn_back.png");
    EXPECT_TRUE(returnsTo(Game::songs, 2));
    EXPECT_EQ(machine.music, "");
}

TEST_F(Songs, ALevelWithoutItsSongIsStillPlayable) {
    removeAsset("game602_1.mp3");
    removeAsset("game602_1_a.mp3");
    open(Game::songs, 1);
    tap("game602_music_stop.png");
    nameSong(*this, texts().text("game602_answer_1"));
    EXPECT_EQ(stored(progress), 1);
}

TEST_F(Songs, WithoutAListeningTimeTheTitlesComeAtOnce) {
    removeAsset("strings.plist");
    open(Game::songs, 1);
    wait(25ms);
    EXPECT_EQ(pictures("game602_answerbg.png").size(), 10U);
}

}  // namespace
}  // namespace fox::test
