/*
 * Runs a quiz of yes-or-no statements as a small state machine driven by touches. Level 1 waits on
 * an intro picture, while other levels start with a statement at once. An answer is judged against
 * the text table and opens an explanation; a touch on its panel leads to the next statement or,
 * after the last one, to the result. phase_ decides which nodes a touch may reach, and round_
 * holds the position and the score that the counters show.
 */
#include "games/questions/yes_no/game600_game_sence.h"

#include <fmt/core.h>

namespace fox {
namespace {

constexpr auto click = "game600_buttonclick.wav";
constexpr Size textBox{800, 800};

}  // namespace

Game600GameSence::Game600GameSence(int level) : PlaySence(Game::yesNo, level), round_(yesNoRound(level)) {
    startMusic("game600_bgmusic_game.mp3");
    addBackground("game600_gamebg.png");
    // On level 1 phase_ keeps its default, intro, and the quiz nodes stay null until the picture
    // is touched. On other levels initGame() ends in showQuestion(), which sets the question
    // phase.
    if (level == 1) {
        intro_ = addPicture("game600_message.png", {});
    } else {
        initGame();
    }
}

void Game600GameSence::initGame() {
    addPicture("game600_game_topbg.png", {.at = {50, 83}, .scale = {0.6, 0.4}});
    backButton_ = addPicture("game600_game_btn_back.png", {.at = {91, 83}, .scale = 0.4});
    addPicture("game600_gate.png", {.at = {9, 83}, .scale = 0.4});
    addLabel(id(), {.at = {9.2, 83}, .size = 46, .scale = 0.5});
    addPicture("game600_point.png", {.at = {34, 83}, .scale = 0.6});
    questionCounter_ = addLabel("", {.at = {38, 83}, .size = 40, .scale = 0.5});
    addPicture("game600_right.png", {.at = {67, 83}, .scale = 0.6});
    rightCounter_ = addLabel(round_.rightAnswers(), {.at = {71, 83}, .size = 40, .scale = 0.5});
    addPicture("game600_picbg.png", {.at = {51, 57}});
    question_ = addLabel("", {.at = {52, 45}, .size = 48, .scale = 0.5, .box = textBox});
    // Both buttons hang on one layer, so that a single setVisible() hides or shows the pair.
    answerButtons_ = addLayer();
    yesButton_ = addPicture("game600_button_yes.png", {.at = {25, 25}, .layer = answerButtons_});
    noButton_ = addPicture("game600_button_no.png", {.at = {75, 25}, .layer = answerButtons_});
    // Has to come last, because it writes to the counter, the statement label and the button layer
    // created above.
    showQuestion();
}

void Game600GameSence::showQuestion() {
    questionCounter_->setText(fmt::format("{}/{}", round_.number(), round_.size()));
    question_->setText(texts().text(fmt::format("game600_ask_{}", round_.questionId())));
    answerButtons_->setVisible(true);
    phase_ = Phase::question;
}

void Game600GameSence::touchBegan(const Touch& touch) {
    // backButton_ is still null while the intro of level 1 shows, so nothing may be called on it
    // directly here.
    if (hits(backButton_, touch.point)) {
        keyback();
        return;
    }
    switch (phase_) {
        case Phase::intro:
            if (!intro_->isHit(touch.point)) break;
            playEffect(click);
            intro_->setVisible(false);
            initGame();
            break;
        case Phase::question:
            if (yesButton_->isHit(touch.point)) {
                pressAnswer(yesButton_, Answer::yes);
            } else if (noButton_->isHit(touch.point)) {
                pressAnswer(noButton_, Answer::no);
            }
            break;
        case Phase::explanation:
            if (!messagePanel_->isHit(touch.point)) break;
            playEffect(click, Switch::effects);
            // The panel lies in this layer and goes with it. updateData() leaves the explanation
            // phase at once, so neither pointer is used again before addMessage() sets both anew.
            message_->remove();
            updateData();
            break;
        case Phase::result: resultChosen(result_.choiceAt(touch.point)); break;
    }
}

void Game600GameSence::pressAnswer(Node* button, Answer answer) {
    playEffect(click, Switch::effects);
    scaleOnce(button, 1);
    addMessage(answer);
}

bool Game600GameSence::isAnswerRight(Answer answer) const {
    // The table stores 0 for yes and 1 for no, the values of the enum. If the entry is 1,
    // Answer::no is right and Answer::yes is wrong.
    return static_cast<int>(answer) == texts().integer(fmt::format("game600_answer_{}", round_.questionId()));
}

void Game600GameSence::addMessage(Answer answer) {
    // Leaving the question phase first means that a further touch cannot answer the same statement
    // again, so a right answer is counted once.
    phase_ = Phase::explanation;
    answerButtons_->setVisible(false);
    const bool right = isAnswerRight(answer);
    playEffect(right ? "game600_game_success.mp3" : "game600_game_fail.wav");

    message_ = addLayer();
    messagePanel_ =
        addPicture(round_.isLastQuestion() ? "game600_messagebg_gateover.png" : "game600_messagebg.png",
                   {.at = {52, 20}, .scale = {1, 0.85}, .layer = message_});
    addLabel(texts().text(right ? "game600_answer_right" : "game600_answer_wrong"),
             {.at = {51, 30}, .size = 70, .scale = 0.5, .layer = message_});
    addLabel(texts().text(fmt::format("game600_des_{}", round_.questionId())),
             {.at = {52.5, 1}, .size = 48, .scale = 0.5, .box = textBox, .layer = message_});

    // Counted now and not in updateData(), so that the counter is up to date beside the
    // explanation and the last answer is already in the score when isPassed() is asked.
    if (right) round_.countRightAnswer();
    rightCounter_->setText(round_.rightAnswers());
}

// Called once an explanation is dismissed. The round moves on only while statements remain; after
// the last one it stays put, the verdict is taken, and a pass is saved before the result appears.
void Game600GameSence::updateData() {
    if (!round_.isLastQuestion()) {
        round_.moveOn();
        showQuestion();
        return;
    }
    phase_ = Phase::result;
    const bool passed = round_.isPassed();
    playEffect(passed ? "game600_gate_success.mp3" : "game600_gate_fail.mp3");
    if (passed) savePass();
    addResultSprites(passed);
}

void Game600GameSence::addResultSprites(bool passed) {
    result_.show(*this,
                 {.success = "game600_result_success.png",
                  .finish = "game600_result_finish.png",
                  .fail = "game600_result_fail.png",
                  .at = {50, 25},
                  .main = {"game600_btn_main.png", {25, 13}},
                  .retry = {"game600_btn_retry.png", {50, 13}},
                  .next = {"game600_btn_start.png", {75, 13}},
                  .z = 2},
                 passed);
}

void Game600GameSence::playReplayClick() const {
    playEffect(click, Switch::effects);
}

}  // namespace fox
