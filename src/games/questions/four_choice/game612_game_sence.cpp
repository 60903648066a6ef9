/*
 * Plays one round of a timed quiz: a banner crosses the screen, the questions follow, and a result
 * dialog ends the round. The phase decides whether the clock runs and what a touch means. An
 * answer and a timeout both lead to updateData(), which either moves on to the next question or
 * shows the result. The counters and the panel are built only once the banner has gone, so nothing
 * may use them before initGame().
 */
#include "games/questions/four_choice/game612_game_sence.h"

#include <fmt/core.h>

#include "games/questions/quiz_parts.h"

namespace fox {
namespace {

constexpr int secondsPerQuestion = 30;
/// The clock is heard from this many seconds left.
constexpr int warningSeconds = 5;

}  // namespace

Game612GameSence::Game612GameSence(int level)
    : PlaySence(Game::fourChoice, level), round_(fourChoiceRound(level)) {
    startMusic("game612_bgmusic_game.mp3");
    addBackground("game612_gamebg.png");
    backButton_ = addPicture("btn_fallback.png", {.at = {10, 7}, .scale = 0.9});
    gateInfoRun();
    // One timer serves the whole round and is not restarted for a question, so the first second of
    // a question can be shorter than the rest.
    every(1s, [this] { tick(); });
}

void Game612GameSence::gateInfoRun() {
    playEffect("game612_gateinfo.mp3", Switch::effects);
    Node* banner =
        addPicture(fmt::format("game612_start_game_{}.png", id()), {.at = {140, 50}, .scale = 0.8});
    // Enters from beyond the right edge, pulses in the middle and leaves past the left edge. The
    // callback comes last, so the game starts only when the banner is out of sight.
    banner->run(sequence(moveTo(1.5s, fromPercent({50, 50})), scaleAndBack(1s, 1.2F),
                         moveTo(1.7s, fromPercent({-40, 50})),
                         call([this, banner] { gateInfoRunCallBack(banner); })));
}

void Game612GameSence::gateInfoRunCallBack(Node* banner) {
    banner->remove();
    initGame();
}

void Game612GameSence::initGame() {
    questionCounter_ = addCounter("game612_point.png", 20);
    rightCounter_ = addCounter("game612_right.png", 50);
    clock_ = addCounter("game612_time.png", 80);
    const ChoicePanel::Look look{
        .question = {.at = {50, 43}, .size = 48, .scale = 0.5, .color = black, .box = Size{780, 600}},
        .rows = {42, 35, 28, 21},
        .rowScale = 0.7,
        .answerSize = 44};
    panel_.emplace(*this, look);
    showRightAnswers();
    showQuestion();
}

Label* Game612GameSence::addCounter(const std::string& icon, float x) {
    addPicture(icon, {.at = {x, 70}, .scale = 0.5});
    return addLabel("", {.at = {x + 3, 70.2}, .size = 40, .scale = 0.5});
}

void Game612GameSence::showQuestion() {
    questionCounter_->setText(fmt::format("{} / {}", round_.number(), round_.size()));
    panel_->ask(std::to_string(round_.questionId()));
    secondsLeft_ = secondsPerQuestion;
    clock_->setText(secondsLeft_);
    // Starts the clock and lets answers in, so the question and its time must be set by now.
    phase_ = Phase::question;
}

void Game612GameSence::showRightAnswers() {
    rightCounter_->setText(fmt::format("{} / {}", round_.rightAnswers(), round_.needed()));
}

void Game612GameSence::tick() {
    if (phase_ != Phase::question) return;
    clock_->setText(--secondsLeft_);
    // Heard at 5, 4, 3, 2, 1 and 0 seconds left, six times for a question that runs out.
    if (secondsLeft_ <= warningSeconds) playEffect("game612_ticking_clock.mp3");
    if (secondsLeft_ > 0) return;
    // Above the result dialog, which follows at once after the last question.
    addPicture("game612_timeup.png", {.scale = 0.4, .z = 1})->run(sequence(blinkFor(0.9s, 2), removeSelf()));
    // A timeout skips the verdict and adds nothing to the right answers. If questions remain, the
    // next one appears at once under the blinking picture.
    updateData();
}

void Game612GameSence::touchBegan(const Touch& touch) {
    // Tested before the phase, so the player can go back at any time, even during the banner or a
    // verdict.
    if (backButton_->isHit(touch.point)) {
        keyback();
    } else if (phase_ == Phase::result) {
        resultChosen(result_.choiceAt(touch.point));
    } else if (phase_ == Phase::question) {
        if (const auto choice = panel_->choiceAt(touch.point)) userSelectAnswer(*choice);
    }
}

void Game612GameSence::userSelectAnswer(int choice) {
    // Set first, as it stops the clock and shuts out a second answer until the flying point lands.
    // Otherwise one question could move the round on twice.
    phase_ = Phase::verdict;
    const bool right = panel_->isAnswerRight(choice);
    const Vec2 at = panel_->textPosition(choice);
    resultBlink(*this, right, atPoint(at), {1.5s, 4});
    playPointAnimam(right ? "game612_point_1.png" : "game612_point_0.png",
                    {.from = at, .to = rightCounter_->position(), .scale = 0.35, .rise = 50},
                    [this, right] { playPointAnimamFinishCallback(right); });
}

void Game612GameSence::playPointAnimamFinishCallback(bool right) {
    // The answer must be counted before updateData(), which judges after the last question whether
    // the round is passed.
    if (right) round_.countRightAnswer();
    showRightAnswers();
    updateData();
}

void Game612GameSence::changeToNextAsk() {
    playEffect("game612_change.mp3");
    // The round moves on first, because showQuestion() reads the number and the id of the current
    // question from it.
    round_.moveOn();
    showQuestion();
}

void Game612GameSence::updateData() {
    if (!round_.isLastQuestion()) return changeToNextAsk();
    // Stops the clock and sends later touches to the dialog's buttons.
    phase_ = Phase::result;
    panel_->hide();
    const bool passed = round_.isPassed();
    playEffect(passed ? "game612_gate_success.mp3" : "game612_gate_fail.mp3");
    if (passed) savePass();
    addResultSprites(passed);
}

void Game612GameSence::addResultSprites(bool passed) {
    result_.show(*this,
                 {.success = "game612_result_success.png",
                  .finish = "game612_result_finish.png",
                  .fail = "game612_result_fail.png",
                  .at = {50, 35},
                  .scale = 0.85,
                  .retry = {"game612_btn_retry.png", {32.5, 24.5}},
                  .next = {"game612_btn_start.png", {67.5, 24.5}},
                  .buttonScale = 0.75},
                 passed);
    // The number of right answers needed stands above the number the player got.
    addLabel(round_.needed(), {.at = {56, 37.7}, .size = 66, .scale = 0.5});
    addLabel(round_.rightAnswers(), {.at = {56, 32.3}, .size = 66, .scale = 0.5});
}

void Game612GameSence::playReplayClick() const {
    clickAlone("game612_buttonclick.wav");
}

}  // namespace fox
