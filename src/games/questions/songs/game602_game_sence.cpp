/*
 * Runs a level in which a song is heard and its title picked. Listening ends with the stop button
 * or the bar, both through pushStopButtonOrTimeUp(), and addAnswer() then lays out the titles. A
 * choice is judged in choose(); after the blink, resultBlinkCallback() saves a pass and shows the
 * result. flyPoints() announces a change of points with send() and confirms it with arrive() once
 * the flying picture lands.
 */
#include "games/questions/songs/game602_game_sence.h"

#include <fmt/core.h>

#include "games/questions/quiz_parts.h"

namespace fox {
namespace {

constexpr auto click = "game602_buttonclick.wav";

// The hint buttons and the flying pictures print these too.
constexpr int deletePrice = 1;
constexpr int answerPrice = 5;
constexpr int reward = 3;
constexpr int penalty = 1;

constexpr int titlesPerColumn = 5;
constexpr int dialogZ = 2;

const std::string& titleOf(int song) {
    return texts().text(fmt::format("game602_answer_{}", song));
}

}  // namespace

Game602GameSence::Game602GameSence(int level) : PlaySence(Game::songs, level) {
    settleOnLeaving(points_);
    addBackground("game602_gamebg.png");
    addTopBar();
    startListening();
    // Runs through all phases but adds stars only after a pass, for as long as the music lasts.
    every(0.3s, [this] {
        if (phase_ == Phase::passed && sound().isMusicPlaying()) addStar();
    });
}

void Game602GameSence::addTopBar() {
    addPicture("game602_game_top_bg.png", {.at = {50, 81}, .scale = {0.55, 0.6}});
    addPicture("game602_point.png", {.at = {28, 84}, .scale = 0.45});
    addLabel(id(), {.at = {30, 84.2}, .size = 40, .scale = 0.5});
    addPicture("game602_right.png", {.at = {73, 84}, .scale = 0.45});
    points_.showIn(addLabel(points_.value(), {.at = {75, 84.2}, .size = 40, .scale = 0.5}));
    backButton_ = addPicture("game602_btn_back.png", {.at = {20, 77}, .scale = 0.55});
}

void Game602GameSence::startListening() {
    sound().playMusicOnce(fmt::format("game602_{}.mp3", id()));
    // Each song has its own listening time, in whole seconds.
    const std::chrono::seconds time(texts().integer(fmt::format("game602_asktime_{}", id())));

    listening_ = addLayer();
    runAnimRepeatForever("game602_anim", 3, 0.15s, {.scale = 0.75, .layer = listening_});
    addPicture("game602_belowtime.png", {.at = {50, 23}, .scale = 0.3, .layer = listening_});
    runProgess(*this, {.at = {50, 18}, .scale = 0.63, .layer = listening_}, time,
               [this] { pushStopButtonOrTimeUp(); });
    stopButton_ = addPicture("game602_music_stop.png", {.at = {50, 10}, .scale = 0.7, .layer = listening_});
}

void Game602GameSence::pushStopButtonOrTimeUp() {
    sound().stopMusic();
    // Takes the bar along and so stops it; otherwise its end would call this method again after
    // the stop button.
    listening_->remove();
    addAnswer();
}

void Game602GameSence::addAnswer() {
    phase_ = Phase::choosing;
    choices_.emplace(id(), infoOf(game()).levels);
    choosing_ = addLayer();
    for (int place = 0; place < SongChoices::count; ++place) {
        // Places 0 to 4 fill the left column from 57 down to 17. Place 7 goes right, at 57 - 10 *
        // 2 = 37.
        const Vec2 at{place < titlesPerColumn ? 25 : 75, 57 - 10 * (place % titlesPerColumn)};
        // Pushed in order of place, so an index into `titles_` is also a place in `choices_`.
        titles_.push_back({addPicture("game602_answerbg.png", {.at = at, .scale = 0.6, .layer = choosing_}),
                           addLabel(titleOf(choices_->titleAt(place)),
                                    {.at = at, .size = 40, .scale = 0.5, .layer = choosing_})});
    }
    deleteButton_ = addPicture("game602_btn_delete.png", {.at = {50, 77}, .scale = 0.55, .layer = choosing_});
    answerButton_ = addPicture("game602_btn_answer.png", {.at = {80, 77}, .scale = 0.55, .layer = choosing_});
}

void Game602GameSence::touchBegan(const Touch& touch) {
    if (backButton_->isHit(touch.point) || result_.choiceAt(touch.point) == ResultDialog::Choice::main) {
        keyback();
    } else if (phase_ == Phase::listening && stopButton_->isHit(touch.point)) {
        clickAlone(click);
        pushStopButtonOrTimeUp();
    } else if (phase_ == Phase::choosing) {
        choiceTouched(touch.point);
    }
}

void Game602GameSence::keyback() {
    playClick();
    sound().stopMusic();
    // After a pass of level 7 this is 8 if isUnfinished() holds, and 7 in the other cases.
    showSelectionOf(phase_ == Phase::passed && isUnfinished() ? id() + 1 : id());
}

void Game602GameSence::choiceTouched(Vec2 point) {
    if (deleteButton_->isHit(point)) {
        // A wrong title is taken out of the choices only once the hint is paid for.
        if (buyHint(*deleteButton_, deletePrice, choices_->hasWrongTitles()))
            titles_[choices_->deleteWrongTitle()].hide();
    } else if (answerButton_->isHit(point)) {
        // A hand on the screen means that the answer was bought already, so a second tap is
        // refused without charge.
        if (buyHint(*answerButton_, answerPrice, hand_ == nullptr)) showRightAnswer();
    } else if (const auto place = cellAt(titles_, point)) {
        choose(*place);
    }
}

bool Game602GameSence::buyHint(const Node& button, int price, bool helps) {
    // Both tests come before the payment, so a refused hint costs nothing.
    if (!points_.checkFunds(price) || !helps) {
        playEffect("game602_wrong.mp3");
        return false;
    }
    playEffect(click);
    flyPoints(-price, button);
    return true;
}

void Game602GameSence::showRightAnswer() {
    const Vec2 title = titles_[choices_->rightPlace()].background->position();
    hand_ = runAnimRepeatForever("game602_handanim_", 2, 0.3s,
                                 {.at = atPoint(title), .offset = {13, -23}, .scale = 0.5, .z = 3});
}

void Game602GameSence::choose(int place) {
    // Leaves the choosing phase first, so that neither a hint nor a second title can be taken
    // during the blink.
    phase_ = Phase::verdict;
    const Node& button = *titles_[place].background;
    const int title = choices_->titleAt(place);
    const bool right = title == id();
    if (isUnfinished() && !right) flyPoints(-penalty, button);
    // The reward is lost once the hand has shown the answer. Deleting titles keeps it: one
    // deletion and a right choice give -1 + 3 = 2 points.
    if (isUnfinished() && right && hand_ == nullptr) flyPoints(reward, button);
    if (right) passJudged();
    resultBlink(*this, right, atPoint(button.position()), {1.55s, 3},
                [this, title] { resultBlinkCallback(title); });
}

void Game602GameSence::flyPoints(int change, const Node& from) {
    points_.send(change);
    playPointAnimam(points_.pictureOf(change),
                    {.from = from.position(), .to = points_.labelPosition(), .scale = 0.25},
                    [this] { playPointAnimamFinishCallback(); });
}

void Game602GameSence::playPointAnimamFinishCallback() {
    playEffect("game602_money.mp3");
    points_.arrive();
}

void Game602GameSence::resultBlinkCallback(int title) {
    choosing_->remove();
    // The hand is not on the `choosing_` layer, so it has to go separately.
    if (hand_ != nullptr) hand_->remove();
    const bool passed = title == id();
    // After a pass, the constructor's timer may add stars from here on.
    phase_ = passed ? Phase::passed : Phase::failed;
    if (passed) {
        savePass();
        sound().playMusicOnce(fmt::format("game602_{}_a.mp3", id()));
    } else {
        playEffect("game602_game_fail.mp3");
    }
    addResultSprites(passed, title);
}

void Game602GameSence::addResultSprites(bool passed, int title) {
    result_.show(*this,
                 {.success = "game602_result_success.png",
                  .finish = "game602_result_finish.png",
                  .fail = "game602_result_fail.png",
                  .at = {50, 35},
                  .scale = 0.8,
                  .main = {"game602_button_ok.png", {50, 23}},
                  .buttonScale = 0.4,
                  .z = dialogZ},
                 passed);
    const auto addLine = [this](const std::string& text, float y, float size) {
        addLabel(text, {.at = {50, y}, .size = size, .scale = 0.5, .color = black, .z = dialogZ});
    };
    if (passed) {
        addLine(texts().text(fmt::format("game602_author_{}", id())), 40, 60);
        addLine(titleOf(title), 32, 60);
    } else {
        // This is the title the player chose, so the right one is not given away.
        addLine(titleOf(title), 35, 70);
    }
    blink(addVerdict(*this, passed, {50, 35}, dialogZ));
}

void Game602GameSence::addStar() {
    // Each star gets a new place, and the ranges keep it off the edges and below the top of the
    // window.
    const int x = range_random(10, 90);
    const int y = range_random(10, 70);
    runAnimOnce("game602_anim_star_", 13, 0.12s, {.at = {x, y}, .scale = 0.15, .z = 3});
}

}  // namespace fox
