#include "games/common/timed_sence.h"

#include "players/lights_player.h"
#include "support/timed_test.h"

namespace fox::test {
namespace {

/// The frame, mostly as the lights puzzle uses it.
class TimedPlay : public TimedTest {
protected:
    void pass(int level) {
        open(Game::lights, level);
        solveLights(*this);
        wait(1s);
        takeEffects();
    }

    int progress() { return stored("finishGateId_game31"); }
};

TEST_F(TimedPlay, TheClockWarnsTenTimesAndThenTheLevelIsLost) {
    for (const auto& [game, limit] : {std::pair{Game::lights, 600s}, {Game::rotation, 1000s}}) {
        SCOPED_TRACE(numberOf(game));
        open(game, 1);
        wait(limit / 2);
        EXPECT_FLOAT_EQ(timeLeft(), 50);
        wait(limit / 2 - 10s);
        EXPECT_THAT(takeEffects(), IsEmpty());
        wait(10s);
        EXPECT_EQ(takeEffects(), std::vector<std::string>(10, "ef_clock.mp3"));
        EXPECT_FALSE(shows("resultbg"));

        wait(1s);
        EXPECT_TRUE(shows("resultbg_fail.png"));
        EXPECT_FALSE(shows("btn_start.png"));
        wait(3s);
        EXPECT_THAT(takeEffects(), ElementsAre("result_fail.mp3"));
        EXPECT_EQ(stored("finishGateId_game" + std::to_string(numberOf(game))), 0);

        tap("btn_retry.png");
        EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
        EXPECT_EQ(timeLeft(), 100);
        EXPECT_EQ(waitForScreen(), Transition::splitColumns);
        EXPECT_EQ(level(), 1);
    }
}

TEST_F(TimedPlay, AWinStopsTheClockAndIsShownAndStoredOnTheNextTick) {
    open(Game::lights, 1);
    wait(3s);
    solveLights(*this);
    const float atTheWin = timeLeft();
    takeEffects();
    wait(0.5s);
    EXPECT_FALSE(shows("resultbg"));
    EXPECT_EQ(progress(), 0);

    wait(0.25s);
    EXPECT_TRUE(shows("resultbg_success.png"));
    EXPECT_EQ(progress(), 1);
    wait(3s);
    EXPECT_THAT(takeEffects(), ElementsAre("result_success.mp3"));
    EXPECT_EQ(timeLeft(), atTheWin);
}

TEST_F(TimedPlay, RetryKeepsTheLevelAndNextOpensTheFollowingOne) {
    for (const auto& [button, opened] : {std::pair{"btn_retry.png", 59}, {"btn_start.png", 60}}) {
        SCOPED_TRACE(button);
        pass(59);
        tap(button);
        EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
        EXPECT_EQ(waitForScreen(), Transition::splitColumns);
        EXPECT_EQ(textAt({31.75, 87}), std::to_string(opened));
        EXPECT_FALSE(shows("resultbg"));
    }
}

TEST_F(TimedPlay, TheLastLevelOffersNoNext) {
    pass(60);
    EXPECT_TRUE(shows("resultbg_finish.png"));
    EXPECT_FALSE(shows("btn_start.png"));
}

TEST_F(TimedPlay, ProgressOnlyRises) {
    store("finishGateId_game31", 5);
    pass(3);
    EXPECT_EQ(progress(), 5);
    pass(6);
    EXPECT_EQ(progress(), 6);
}

TEST_F(TimedPlay, EveryWayBackLeadsToThePageOfTheLevel) {
    struct Case {
        int level;
        bool passed;
        std::string button;  ///< Empty for the back key.
        int page;
    };
    for (const Case& each : {Case{30, false, "btn_fallback.png", 1}, Case{31, false, "", 2},
                             Case{30, true, "btn_main.png", 1}, Case{60, true, "", 2}}) {
        SCOPED_TRACE(testing::Message() << each.level << ' ' << each.button);
        each.passed ? pass(each.level) : open(Game::lights, each.level);
        each.button.empty() ? back() : tap(each.button);
        EXPECT_THAT(takeEffects(), ElementsAre("ef_btn.mp3"));
        EXPECT_EQ(waitForScreen(), Transition::fadeDown);
        EXPECT_EQ(selectionPage(Game::lights), each.page);
        EXPECT_EQ(machine.music, "bgmusic_game31_gate.mp3");
    }
}

TEST_F(TimedPlay, LeavingBeforeTheDialogStoresNoPass) {
    open(Game::lights, 1);
    solveLights(*this);
    tap("btn_fallback.png");
    wait(2s);
    EXPECT_EQ(selectionPage(Game::lights), 1);
    EXPECT_EQ(progress(), 0);
}

TEST_F(TimedPlay, UnderTheDialogTheFramesButtonsAreDead) {
    pass(1);
    tap(fromPercent({10, 77}));
    tap(fromPercent({90, 77}));
    EXPECT_THAT(takeEffects(), IsEmpty());
    EXPECT_EQ(waitForScreen(), Transition::none);
}

TEST_F(TimedPlay, TheMusicSwitchSilencesTheMusicButNotTheEffects) {
    open(Game::lights, 1);
    EXPECT_EQ(machine.music, "bgmusic_game31.mp3");
    EXPECT_TRUE(machine.musicLoops);
    EXPECT_EQ(machine.musicVolume, 0.5F);

    GameUtil::isSoundOpen = false;
    machine.stopMusic();
    open(Game::lights, 1);
    solveLights(*this);
    wait(1s);
    EXPECT_EQ(machine.music, "");
    EXPECT_THAT(takeEffects(), Contains("result_success.mp3"));
}

}  // namespace
}  // namespace fox::test
