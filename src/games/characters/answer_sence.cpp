/*
 * Takes a level from filling the slots to the result dialog, with `phase_` deciding which touches
 * count. Taps and helps change the sheet, and `sheetChanged` copies it to the labels. A full sheet
 * starts a countdown in `tick`, which gives the verdict and hands over to `judged`; from there
 * play goes on through `resumePlay` or finishes in `endLevel`. Points are sent at once, but their
 * arrival is reported only when the animation ends.
 */
#include "games/characters/answer_sence.h"

#include "games/common/grid.h"

namespace fox {
namespace {

using Help = AnswerStyle::Help;

constexpr int mostSlotsInRow = 5;
constexpr int slotPitch = 20;
constexpr int tilesInRow = 8;
constexpr Vec2 tilePitch{11, -8};
constexpr Color wrongColor{202, 2, 3};
constexpr Vec2 pointsStart{50, 35};

/// The row is centred. An answer that is too long for it has no place.
Vec2 slotPlace(int slot, int count, float y) {
    if (count > mostSlotsInRow) return {};
    // With 4 slots the shift is 20 * 3 / 2 = 30, which gives 20, 40, 60 and 80 percent. Five slots
    // reach from 10 to 90, the widest row allowed.
    return {50 + slotPitch * slot - slotPitch * (count - 1) / 2, y};
}

}  // namespace

AnswerSence::AnswerSence(const AnswerStyle& style, int level, Characters answer, const Characters& sources)
    : PlaySence(style.game, level), style_(style), sheet_(std::move(answer), sources), points_(style.game) {
    settleOnLeaving(points_);
    startMusic(asset("bgmusic_game.mp3"));

    addBackground(asset("gamebg.png"));
    if (style.topBar) addStyled(*style.topBar);
    backButton_ = addStyled(style.back);
    addCounter(style.level, level);
    points_.showIn(addCounter(style.points, points_.value()));
    // Kept in the order of `style.helps`, because `touchBegan` pairs a button with its help by
    // index.
    for (const AnswerStyle::HelpButton& help : style.helps) helpButtons_.push_back(addStyled(help.picture));
    addTargetFontBgAndLabel();
    addSelectFontBgAndLabel();

    every(style.tick, [this] { tick(); });
}

Sprite* AnswerSence::addStyled(const AnswerStyle::Picture& picture) {
    return addPicture(picture.name, {.at = picture.at, .scale = picture.scale});
}

Label* AnswerSence::addCounter(const AnswerStyle::Counter& counter, int value) {
    addStyled(counter.badge);
    return addLabel(value, {.at = counter.numberAt, .size = 44, .scale = 0.5});
}

void AnswerSence::addTargetFontBgAndLabel() {
    const AnswerStyle::Slots& look = style_.slots;
    for (int slot = 0; slot < sheet_.slotCount(); ++slot) {
        const Vec2 at = slotPlace(slot, sheet_.slotCount(), look.y);
        const int tag = slot + 1;
        slots_.push_back(
            {addPicture(asset("target_font_bg.png"), {.at = at, .scale = look.scale, .tag = tag}),
             addLabel(
                 "",
                 {.at = at, .size = 90, .scale = 0.5, .color = look.color, .tag = tag, .visible = false})});
    }
}

void AnswerSence::addSelectFontBgAndLabel() {
    const AnswerStyle::Tiles& look = style_.tiles;
    const Grid places{.columns = tilesInRow, .first = look.firstAt, .step = tilePitch};
    // 24 tiles at 8 to a row make three rows.
    for (int tile = 0; tile < AnswerSheet::tileCount; ++tile) {
        const Vec2 at = places.at(tile);
        const int tag = tile + 1;
        tiles_.push_back(
            {addPicture(asset("select_font_bg.png"), {.at = at, .scale = look.scale, .tag = tag}),
             addLabel(sheet_.tileText(tile),
                      {.at = at, .size = 60, .scale = 0.5, .color = look.color, .tag = tag})});
    }
}

// The order of the tests matters. The back button works in every phase, and the dialog's buttons
// come before whatever lies in the same place. Help buttons are tested before the phase, since a
// late tap on them has an answer of its own.
void AnswerSence::touchBegan(const Touch& touch) {
    const Vec2 point = touch.point;
    if (backButton_->isHit(point)) return keyback();
    if (const auto choice = result_.choiceAt(point); choice != ResultDialog::Choice::none)
        return phase_ == Phase::paying ? refuse() : resultChosen(choice);
    for (std::size_t i = 0; i < helpButtons_.size(); ++i) {
        if (helpButtons_[i]->isHit(point)) return helpTapped(style_.helps[i], helpButtons_[i]);
    }
    if (phase_ != Phase::playing) return;
    if (const auto tile = cellAt(tiles_, point)) {
        sheetTapped(sheet_.addOneFontFormSelectToTarget(*tile));
    } else if (const auto slot = cellAt(slots_, point)) {
        sheetTapped(sheet_.fontBackToSelectFromTarget(*slot));
    }
}

void AnswerSence::keyback() {
    playClick(style_.sounds.obey);
    showSelectionOf(id());
}

// A help must be affordable and greater than the one already taken. After `twoCharacters` only
// `wholeAnswer` passes, and after `wholeAnswer` none does. A refused help costs nothing and leaves
// the sheet as it was.
void AnswerSence::helpTapped(const AnswerStyle::HelpButton& help, Node* button) {
    if (phase_ != Phase::playing) return helpTappedTooLate();
    scaleOnce(button, help.picture.scale);
    if (!points_.checkFunds(help.price) || helpTaken_ >= help.gives) return refuse();

    play(style_.sounds.click);
    sendPoints(-help.price, /*armsButtons=*/false);
    helpTaken_ = help.gives;
    if (help.gives == Help::twoCharacters) {
        sheet_.showHelp1();
    } else {
        sheet_.showHelp2();
    }
    // A help can complete the answer, so it goes through the same check as a tap and may start the
    // wait for the verdict.
    sheetChanged();
}

void AnswerSence::sheetTapped(bool accepted) {
    if (!accepted) return refuse();
    play(style_.sounds.click);
    sheetChanged();
}

// Refreshes every label instead of the one tapped, because a help can move many characters at
// once. Leaving `playing` here blocks further changes to a complete answer.
void AnswerSence::sheetChanged() {
    for (int tile = 0; tile < AnswerSheet::tileCount; ++tile)
        tiles_[tile].label->setVisible(!sheet_.isTileInUse(tile));
    for (int slot = 0; slot < sheet_.slotCount(); ++slot) {
        slots_[slot].label->setText(sheet_.slotText(slot));
        slots_[slot].label->setVisible(sheet_.isSlotFilled(slot));
    }
    if (!sheet_.isAnswerFinish()) return;
    phase_ = Phase::complete;
    ticksToVerdict_ = style_.judgingTick;
    for (const TextCell& slot : slots_) blink(slot.label);
}

void AnswerSence::tick() {
    // The countdown runs only in `complete`. With a `judgingTick` of 3, two ticks leave 2 and 1,
    // and the third reaches 0 and judges.
    if (phase_ != Phase::complete || --ticksToVerdict_ > 0) return;
    // Set before anything else, so that the next tick does not judge again while the verdict is
    // being shown.
    phase_ = Phase::verdict;
    for (const TextCell& slot : slots_) slot.label->stopActions();
    const bool right = sheet_.isAnswerRight();
    play(right ? style_.sounds.right : style_.sounds.wrong);
    changeTargetFontLabelColor(right ? style_.slots.rightColor : wrongColor);
    if (right) passJudged(pointFor(true));
    judged(right);
}

void AnswerSence::changeTargetFontLabelColor(Color color) {
    for (const TextCell& slot : slots_) slot.label->setColor(color);
}

// The sheet is left as it is. Its slots are still full, so tile taps are refused until a character
// is given back.
void AnswerSence::resumePlay() {
    phase_ = Phase::playing;
    changeTargetFontLabelColor(style_.slots.color);
}

// A pass wins 1 and a failure loses 1. Nothing is at stake if the level is not unfinished or the
// whole answer was shown; the help with two characters leaves the point in play.
int AnswerSence::pointFor(bool passed) const {
    if (!isUnfinished() || helpTaken_ == Help::wholeAnswer) return 0;
    return passed ? 1 : -1;
}

void AnswerSence::endLevel(bool passed) {
    if (passed) savePass();
    if (const int point = pointFor(passed); point != 0) {
        // Set before sending, because the end of the animation moves the phase on to `over`.
        // Without a point there is no animation to do so, hence the direct step below.
        phase_ = Phase::paying;
        sendPoints(point, /*armsButtons=*/true);
    } else {
        phase_ = Phase::over;
    }
    for (const TextCell& tile : tiles_) tile.hide();
    addResultSprites(passed);
}

void AnswerSence::addResultSprites(bool passed) {
    result_.show(*this, style_.result, passed);
}

// `armsButtons` is true only for the point of a verdict. The price of a help flies during play,
// and its arrival must not set `over`, or tiles and slots would stop answering.
void AnswerSence::sendPoints(int amount, bool armsButtons) {
    points_.send(amount);
    playPointAnimam(points_.pictureOf(amount),
                    {.from = fromPercent(pointsStart), .to = points_.labelPosition(), .scale = 0.3, .z = 3},
                    [this, armsButtons] { playPointAnimamFinishCallback(armsButtons); });
}

void AnswerSence::playPointAnimamFinishCallback(bool armsButtons) {
    points_.arrive();
    play(style_.sounds.coin);
    if (armsButtons) phase_ = Phase::over;
}

}  // namespace fox
