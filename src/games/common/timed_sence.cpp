/*
 * Drives the part of a level that the timed games share, from the first picture to the result
 * dialog. The constructor lays out the frame and starts a repeating one-second tick. While
 * `state_` is playing, the tick hands over to `secondPassed`; once `win` or `lose` has changed it,
 * the next tick stores a pass and opens the dialog. From then on `isOver` holds, which turns ticks
 * and physics steps into no-ops and sends touches to the dialog's buttons.
 */
#include "games/common/timed_sence.h"

#include <fmt/core.h>

#include "games/common/physics_world.h"

namespace fox {
namespace {

/// The clock is heard from this many seconds left.
constexpr int warningSeconds = 9;
constexpr float barFrameDrop = 0.4F;
constexpr int dialogZ = 3;

}  // namespace

TimedSence::TimedSence(Game game, int level, const TimedFrame& frame)
    : PlaySence(game, level), frame_(frame), remaining_(frame.seconds) {
    startMusic(fmt::format("bgmusic_game{}.mp3", numberOf(game)), halfVolume);

    const int z = frame.z;
    if (!frame.background.empty()) addPicture(frame.background, {.at = {50, 0}, .z = -1, .anchor = {0.5, 0}});
    topBar_ = addPicture(frame.topBar, {.at = frame.topBarAt, .scale = frame.topBarScale, .z = z});
    if (!frame.heading.empty()) addPicture(frame.heading, {.at = {50, 100}, .z = z, .anchor = {0.5, 1}});
    addPicture("progessbg.png", {.at = {50, frame.barY - barFrameDrop}, .z = z});
    bar_ = addBar("progess.png", ProgressBar::Style::filling, {.at = {50, frame.barY}, .z = z});
    bar_->setPercentage(100);
    if (frame.levelAt) addCounter("game_gate.png", *frame.levelAt, level);
    // `counter_` stays null for `Counter::none`. `countMove` writes to it unchecked, so it is only
    // for games whose frame asks for a counter.
    if (frame.counter == TimedFrame::Counter::seconds)
        counter_ = addCounter("game_time.png", frame.counterAt, remaining_);
    if (frame.counter == TimedFrame::Counter::moves)
        counter_ = addCounter("game_bushu.png", frame.counterAt, moves_);
    backButton_ = addPicture("btn_fallback.png", {.at = frame.backAt, .z = z});
    if (frame.retryAt) retryButton_ = addPicture("btn_retry.png", {.at = *frame.retryAt, .z = z});

    every(1s, [this] { tick(); });
}

void TimedSence::runPhysics(PhysicsWorld& physics, Duration interval, std::function<void()> afterStep) {
    auto step = [this, &physics, interval, afterStep = std::move(afterStep)] {
        // The test is for the dialog, not for `state_`: between `win` or `lose` and the next tick
        // the bodies still move and `afterStep` still runs, so it must cope with a decided level.
        if (isOver()) return;
        physics.step(interval);
        if (afterStep) afterStep();
    };
    // A step on every frame leaves nothing to draw between; drawing a step behind would only show it late.
    if (interval == engine().frameInterval) {
        every(interval, std::move(step));
        return;
    }
    // Under the dialog the bodies stay where they were last drawn.
    every(interval, std::move(step), [this, &physics](float share) {
        if (!isOver()) physics.placePictures(share);
    });
}

Label* TimedSence::addCounter(const std::string& icon, Vec2 at, int value) {
    addPicture(icon, {.at = at, .scale = frame_.counterIconScale, .z = frame_.z});
    return addLabel(value, {.at = at, .offset = {18, 0}, .size = frame_.counterTextSize, .z = frame_.z});
}

void TimedSence::tick() {
    if (isOver()) return;
    if (state_ == State::playing) {
        secondPassed();
        return;
    }
    // Reached once a level, because the dialog opened below makes `isOver` return early on later
    // ticks.
    if (state_ == State::won) savePass();
    showResult(state_ == State::won);
}

void TimedSence::secondPassed() {
    --remaining_;
    // Both counts are made floats first, as whole-number division would give 0 right after the
    // first second. With 600 seconds, 599 left gives about 99.8 and 300 left gives 50.
    bar_->setPercentage(100.F * static_cast<float>(remaining_) / static_cast<float>(frame_.seconds));
    if (frame_.counter == TimedFrame::Counter::seconds) counter_->setText(remaining_);
    // Sounds on ten ticks if the level runs out of time: at 9 seconds left, at each second below,
    // and at 0 too.
    if (remaining_ <= warningSeconds) playEffect("ef_clock.mp3");
    if (remaining_ == 0) timeIsUp();
}

void TimedSence::showResult(bool passed) {
    addPicture("resultbg.png", {.z = dialogZ});
    playEffect(passed ? "result_success.mp3" : "result_fail.mp3");
    const ResultDialog::Look look{.success = "resultbg_success.png",
                                  .finish = "resultbg_finish.png",
                                  .fail = "resultbg_fail.png",
                                  .at = {50, frame_.resultBannerY},
                                  .scale = 0.6,
                                  .main = {"btn_main.png", {32, frame_.resultButtonsY}},
                                  .retry = {"btn_retry.png", {50, frame_.resultButtonsY}},
                                  .next = {"btn_start.png", {68, frame_.resultButtonsY}},
                                  .z = dialogZ};
    result_.show(*this, look, passed);
}

void TimedSence::touchBegan(const Touch& touch) {
    if (isOver()) {
        // With the dialog open, the frame's own buttons and the game get no touches.
        resultChosen(result_.choiceAt(touch.point), Transition::splitColumns);
    } else if (backButton_->isHit(touch.point)) {
        keyback();
    } else if (hits(retryButton_, touch.point)) {
        replay(id(), Transition::splitColumns);
    } else {
        playTouchBegan(touch);
    }
}

}  // namespace fox
