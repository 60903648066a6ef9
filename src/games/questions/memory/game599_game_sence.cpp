/*
 * Runs a memory level from the picture to the stars. The constructor puts the picture, a running
 * bar and a button on one layer; whichever of bar and button comes first leads to startAsk(),
 * which swaps that layer for the questions. Then each choice goes through userSelectAnswer() and,
 * after its blink, blinkCallback(), which asks the next question or saves and shows the result.
 * `phase_` decides which touches count on the way, and `round_` carries the score to the end.
 */
#include "games/questions/memory/game599_game_sence.h"

#include <fmt/core.h>

#include "app/progress.h"
#include "games/questions/quiz_parts.h"

namespace fox {
namespace {

constexpr auto click = "game599_buttonclick.wav";
constexpr Duration memorisingTime = 30s;
constexpr int pointsPerAnswer = 100;
constexpr int dialogZ = 3;
// Above `dialogZ`, so that the level's picture lies on top of the result's background.
constexpr int sceneZ = 4;
/// The back button still acts while the result shows, so it must not be covered.
constexpr int backButtonZ = sceneZ + 1;

}  // namespace

Game599GameSence::Game599GameSence(int level) : PlaySence(Game::memory, level) {
    startMusic("game599_bgmusic_game.mp3");
    addBackground("game599_gamebg.png");
    addTopBar();

    memorising_ = addLayer();
    addScene(48, memorising_);
    scaleBigToSmallRepeat(
        addPicture("game599_jiyishijian.png", {.at = {50, 18}, .scale = 0.35, .layer = memorising_}), 1.02F);
    runProgess(*this, {.at = {50, 13}, .scale = 0.75, .layer = memorising_}, memorisingTime,
               [this] { startAsk(); });
    timeUpButton_ =
        addPicture("game599_button_timeup.png", {.at = {50, 6}, .scale = 0.5, .layer = memorising_});
}

void Game599GameSence::addTopBar() {
    addPicture("game599_kuang_top.png", {.at = {50, 82}});
    backButton_ = addPicture("game599_btn_fallback.png", {.at = {90, 82}, .z = backButtonZ});
    addPicture("game599_game_gate.png", {.at = {20, 82}, .scale = 0.5});
    addLabel(id(), {.at = {22, 82.1}, .size = 40, .scale = 0.5});
    addPicture("game599_game_money.png", {.at = {60, 82}, .scale = 0.5});
    points_.showIn(addLabel(points_.value(), {.at = {62, 82.1}, .size = 40, .scale = 0.5}));
}

void Game599GameSence::addScene(float y, Node* layer) {
    addPicture("game599_question_bg.png", {.at = {50, y}, .scale = 0.92, .z = sceneZ, .layer = layer});
    addPicture(fmt::format("game599_{}.jpg", id()), {.at = {50, y}, .z = sceneZ, .layer = layer});
}

void Game599GameSence::startAsk() {
    // This also stops the bar, so a tap on the button is not followed by a second startAsk() when
    // the time would have run out.
    memorising_->remove();
    addAskAndAnswer();
    showQuestion();
}

void Game599GameSence::addAskAndAnswer() {
    addPicture("game599_bganswer_ask.png", {.at = {50, 62}, .scale = {0.5, 0.3}});
    const ChoicePanel::Look look{
        .question = {.at = {50, 46}, .size = 60, .scale = 0.5, .box = Size{800, 800}},
        .rows = {40, 30, 20, 10},
        .rowScale = 0.85,
        .answerSize = 50};
    panel_.emplace(*this, look);
}

void Game599GameSence::showQuestion() {
    // The key joins level and question: level 7 asks 7_1, 7_2 and 7_3.
    panel_->ask(fmt::format("{}_{}", id(), round_.questionId()));
    phase_ = Phase::question;
}

void Game599GameSence::touchBegan(const Touch& touch) {
    // Tested before the phases, so that the player can leave at each stage.
    if (backButton_->isHit(touch.point) || hits(resultBackButton_, touch.point)) {
        keyback();
    } else if (hits(nextButton_, touch.point)) {
        replay(id() + 1);
    } else if (phase_ == Phase::memorising && timeUpButton_->isHit(touch.point)) {
        playEffect(click);
        startAsk();
    } else if (phase_ == Phase::question) {
        if (const auto choice = panel_->choiceAt(touch.point)) userSelectAnswer(*choice);
    }
}

void Game599GameSence::playReplayClick() const {
    playEffect(click);
}

void Game599GameSence::userSelectAnswer(int choice) {
    // Set before the blink starts, so that further touches cannot choose again until
    // showQuestion() opens the next question.
    phase_ = Phase::verdict;
    const bool right = panel_->isAnswerRight(choice);
    const Vec2 at = panel_->rowPosition(choice);
    resultBlink(*this, right, atPoint(at), {1.7s, 5}, [this, right] { blinkCallback(right); });
    // A finished level still shows the verdict but pays nothing.
    if (!right || !isUnfinished()) return;

    points_.change(pointsPerAnswer);
    playPointAnimam(points_.pictureOf(pointsPerAnswer),
                    {.from = at, .to = points_.labelPosition(), .scale = 0.55, .z = 3, .riseTime = 0.8s},
                    [this] { playPointAnimamFinishCallback(); });
}

void Game599GameSence::playPointAnimamFinishCallback() const {
    playEffect("game599_money.mp3");
    // The label catches up only now, though the balance changed when the answer was chosen.
    points_.updateLabel();
}

void Game599GameSence::blinkCallback(bool right) {
    // Counted before the test for the last question, because saveResult() and showResult() read
    // the total.
    if (right) round_.countRightAnswer();
    if (!round_.isLastQuestion()) {
        round_.moveOn();
        showQuestion();
        return;
    }
    phase_ = Phase::result;
    saveResult();
    showResult();
}

void Game599GameSence::saveResult() {
    if (isUnfinished()) {
        points_.store();
        savePass();
    }
    const int stars = round_.rightAnswers();
    // On a finished level only a better result is stored: 2 stars stay 2 after a replay with 1.
    if (isUnfinished() || stars > memoryStars(id())) storeMemoryStars(id(), stars);
}

void Game599GameSence::showResult() {
    playEffect("game599_game_success.mp3");
    addPicture("game599_resultbg.png", {.z = dialogZ});
    addScene(65, this);
    addPicture("game599_chengji.png", {.at = {50, 35}, .scale = 0.8, .z = dialogZ});
    for (int star = 1; star <= round_.size(); ++star) {
        // With two right answers the stars at 25 and 50 get the first picture and the one at 75
        // the second.
        addPicture(star <= round_.rightAnswers() ? "game599_star2.png" : "game599_star1.png",
                   {.at = {25 * star, 23}, .z = dialogZ});
    }
    // Without a next button the back button stands in the middle.
    resultBackButton_ = addPicture("game599_resultbtn_back.png",
                                   {.at = {isLastLevel() ? 50 : 30, 7}, .scale = 0.8, .z = dialogZ});
    if (!isLastLevel())
        nextButton_ = addPicture("game599_resultbtn_next.png", {.at = {70, 7}, .scale = 0.8, .z = dialogZ});
}

}  // namespace fox
