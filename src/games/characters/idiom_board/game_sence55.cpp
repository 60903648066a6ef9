/*
 * Runs a game against the clock in which picked cells are judged as soon as the board's slots are
 * full. `phase_` goes from picking to judging and back once the round's message has played, and an
 * open hint holds it in a phase of its own. `outcome_` is kept apart from it, because time can run
 * out during either. `tick` drives the clock and, after the end, the short wait before the screen
 * is left.
 */
#include "games/characters/idiom_board/game_sence55.h"

#include <fmt/format.h>

#include <utility>

#include "games/common/grid.h"

namespace fox {
namespace {

constexpr int timeLimit = 300;
/// The clock is heard in this many last seconds.
constexpr int warningSeconds = 10;
// In ticks of one second.
constexpr int ticksAfterEnd = 3;
constexpr int idiomReward = 10;
constexpr int hintPrice = 30;

constexpr Grid cellPlaces{.columns = 6, .first = {10, 10}, .step = {16, 10}};
constexpr Scale cellLabelScale = 0.5;
constexpr Scale helpScale = 0.4;
constexpr Vec2 messageAt{50, 40};
constexpr int overlayZ = 3;

void play(const std::string& effect) {
    playEffect(effect, Switch::music);
}

std::vector<Idiom> idiomsOf(int level) {
    std::vector<Idiom> idioms(getGateChengYuNum(level));
    // The texts are numbered from 1 through all levels, one character to a key. With 5 idioms
    // before this level and 4 characters to an idiom, the first key is `game55_21`.
    int key = idiomsBefore(level) * idiomLength;
    for (Idiom& idiom : idioms) {
        for (std::string& character : idiom) character = texts().text(fmt::format("game55_{}", ++key));
    }
    return idioms;
}

/// A picked cell shows the number of its slot.
std::string cellPicture(std::optional<int> slot = {}) {
    return slot ? fmt::format("game55_select_font_bg{}.png", *slot + 1) : "game55_select_font_bg.png";
}

}  // namespace

GameSence55::GameSence55(int level)
    : PlaySence(Game::idiomBoard, level),
      board_(idiomsOf(level)),
      points_(Game::idiomBoard),
      timeLeft_(timeLimit) {
    startMusic("bgmusic_game55.mp3");

    addBackground("game55_gamebg.png");
    addPicture("game55_kuang_top.png", {.at = {50, 80}});
    scaleBigToSmallRepeat(addPicture("game55_clock.png", {.at = {50, 95}}));
    addLabel(level, {.at = {24, 76}, .size = 50, .scale = 0.5});
    points_.showIn(addLabel(points_.value(), {.at = {62, 76}, .size = 50, .scale = 0.5}));
    helpButton_ = addPicture("game55_button_help.png", {.at = {87, 76}, .scale = helpScale});
    runProgess();
    addSelectFonts();
    backButton_ = addPicture("game55_btn_back.png", {.at = {6, 69}, .scale = 0.8});

    every(1s, [this] { tick(); });
}

void GameSence55::runProgess() {
    addPicture("game55_progessbg.png", {.at = {50, 85}, .scale = {0.75, 0.86}});
    bar_ =
        addBar("game55_progess.png", ProgressBar::Style::draining, {.at = {50, 85}, .scale = {0.75, 0.85}});
    // Only a picture of the time: it starts with the ticks and lasts as long, but `timeLeft_`
    // decides when the level is lost.
    bar_->run(progressTo(std::chrono::seconds(timeLimit), 100));
}

void GameSence55::addSelectFonts() {
    for (int cell = 0; cell < board_.fontCount(); ++cell) {
        const Vec2 at = cellPlaces.at(cell);
        const int tag = cell + 1;
        cells_.push_back({addPicture(cellPicture(), {.at = at, .scale = 0.32, .tag = tag}),
                          addLabel(board_.text(cell), {.at = at,
                                                       .offset = {-1, -1},
                                                       .size = 60,
                                                       .scale = cellLabelScale,
                                                       .color = black,
                                                       .tag = tag})});
    }
}

// Back and an open hint are tested before `isOver`, so both still answer after time has run out.
// While a round is judged or a hint is shown, a tap on the cells only sounds a refusal.
void GameSence55::touchBegan(const Touch& touch) {
    if (backButton_->isHit(touch.point)) return keyback();
    if (helpButton_->isHit(touch.point)) return helpTapped();
    if (hits(hintPanel_, touch.point)) return closeHint();
    if (isOver()) return;
    if (phase_ != Phase::picking) return play("ef_wrong.mp3");
    if (const auto cell = cellAt(cells_, touch.point)) cellTapped(*cell);
}

void GameSence55::keyback() {
    playClick(Switch::music);
    showSelectionOf(id());
}

void GameSence55::cellTapped(int cell) {
    playClick(Switch::music);
    board_.toggle(cell);
    // Serves both directions of the toggle: a picked cell gets its slot's number, and a cell
    // without a slot gets the plain picture.
    cells_[cell].background->setPicture(cellPicture(board_.slotOf(cell)));
    if (board_.isCurrentSelectFontIdMapFull()) startValidate();
}

void GameSence55::startValidate() {
    // Blocks further picks until `addRoundMsgCallBack`, which reads the same picked cells again.
    phase_ = Phase::judging;
    for (int cell : board_.pickedCells()) scaleBigToSmallRepeat(cells_[cell].label, 1.2F);
    const bool right = board_.isRoundRight();
    play(right ? "game55_round_right.mp3" : "game55_round_wrong.mp3");
    addRoundMsg(right);
}

void GameSence55::addRoundMsg(bool right) {
    Sprite* message = addPicture(right ? "game55_msg_right_bg.png" : "game55_msg_wrong_bg.png",
                                 {.at = {-10, messageAt.y}, .scale = 0.5});
    // The message slides in from beyond the left edge for 0.75 s and blinks for 1 s, so the
    // verdict takes effect 1.75 s after the last pick.
    message->run(sequence(moveTo(0.75s, fromPercent(messageAt)), blinkFor(1s, 2),
                          call([this, right] { addRoundMsgCallBack(right); }), removeSelf()));
}

void GameSence55::addRoundMsgCallBack(bool right) {
    if (right) {
        clearPicks();
        changePoints(idiomReward);
    } else {
        resetSelectData();
    }
    phase_ = Phase::picking;
    // Time may have run out while the message played. Without the second test, a last right idiom
    // would turn a lost level into a won one.
    if (board_.isGameWin() && !isOver()) win();
}

void GameSence55::clearPicks() {
    for (int picked : board_.pickedCells()) {
        const TextCell& cell = cells_[picked];
        cell.label->stopActions();
        cell.hide();
        runAnimOnce("eff4_", 7, 0.15s,
                    {.at = atPoint(cell.background->position()), .scale = 0.9, .z = overlayZ});
    }
    // Comes last, since the loop needs the picks to find the cells it hides.
    board_.clearPicks();
}

void GameSence55::resetSelectData() {
    for (int picked : board_.pickedCells()) {
        const TextCell& cell = cells_[picked];
        cell.background->setPicture(cellPicture());
        cell.label->stopActions();
        // The pulse begun in `startValidate` can be stopped at any size, so the label is set back
        // to its normal one.
        cell.label->setScale(cellLabelScale.onWindow());
    }
    board_.dropPicks();
}

void GameSence55::helpTapped() {
    // Silent during judging, because `showHelp` would drop the picks that the coming verdict still
    // has to handle. A second hint or too few points is refused with a sound instead.
    if (isOver() || phase_ == Phase::judging) return;
    scaleOnce(helpButton_, helpScale);
    if (!points_.checkFunds(hintPrice) || phase_ == Phase::hintShown) return play("ef_wrong.mp3");
    playClick(Switch::music);
    showHelp();
}

void GameSence55::showHelp() {
    resetSelectData();
    const std::optional<Idiom> idiom = board_.availableIdiom();
    // Without an idiom to show, nothing is charged and the phase stays at picking, though the
    // player's picks are already dropped.
    if (!idiom) return;
    hintPanel_ = addPicture("game55_msg_tishi.png", {.at = messageAt, .scale = 0.9});
    hintLabel_ = addLabel(fmt::to_string(fmt::join(*idiom, " ")), {.at = {50, 37}, .size = 84, .scale = 0.5});
    changePoints(-hintPrice);
    phase_ = Phase::hintShown;
}

void GameSence55::closeHint() {
    playClick(Switch::music);
    // The members become null in the same step, so `touchBegan` does not test a removed panel.
    std::exchange(hintLabel_, nullptr)->remove();
    std::exchange(hintPanel_, nullptr)->remove();
    phase_ = Phase::picking;
}

void GameSence55::changePoints(int amount) {
    // On a level that is not unfinished, idioms earn nothing and hints are free, though
    // `helpTapped` still asks for the price to be at hand.
    if (!isUnfinished()) return;
    points_.change(amount);
    points_.updateLabel();
    playPointAnimam(points_.pictureOf(amount),
                    {.from = fromPercent(messageAt),
                     .to = points_.labelPosition() - fromDesign({0, 10}),
                     .scale = 0.25,
                     .z = 1},
                    [] { play("game55_money.mp3"); });
}

void GameSence55::tick() {
    if (isOver()) {
        // Tested for equality, so the screen is left once, on the third tick after the end.
        if (++endTicks_ == ticksAfterEnd) showSelectionOf(outcome_ == Outcome::won ? id() + 1 : id());
        return;
    }
    // The count is lowered first, so the clock sounds at 9 down to 0, which makes ten times.
    if (--timeLeft_ < warningSeconds) play("game55_ticking_clock.mp3");
    // The bar runs out in this same frame. Ending the level here keeps the last tick audible.
    if (timeLeft_ == 0) showResult(false);
}

// Stops the bar where it stands. The pass and the points are stored only for an unfinished level,
// so a replay changes neither.
void GameSence55::win() {
    bar_->stopActions();
    if (isUnfinished()) {
        savePass();
        points_.store();
    }
    showResult(true);
}

void GameSence55::showResult(bool won) {
    // Kept for `tick`, which chooses the next selection by it: one further after a win, the same
    // after a loss.
    outcome_ = won ? Outcome::won : Outcome::lost;
    play(won ? "game55_game_success.mp3" : "game55_game_fail.mp3");
    addPicture("resultbg.png", {.z = overlayZ});
    addPicture(won ? "game55_img_win.png" : "game55_img_lose.png", {.at = {50, 45}, .z = overlayZ})
        ->run(sequence(rotateBy(0.9s, 360), scaleAndBack(0.5s, 0.1F)));
}

}  // namespace fox
