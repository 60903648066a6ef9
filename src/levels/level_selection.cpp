/*
 * Shows one page of a game's levels as icons and opens the level that is touched. The look of the
 * game decides the slots, labels and music, and whether pages are turned by buttons. A finished
 * touch is either a swipe, which turns the page, or a tap, which is tested against the buttons and
 * icons. Turning builds a new screen for the other page, so the nodes of this one are laid out
 * once, in the constructor.
 */
#include "levels/level_selection.h"

#include <fmt/core.h>

#include "app/gate_sence.h"
#include "app/progress.h"
#include "app/routes.h"

namespace fox {
namespace {

/// A touch that moves further sideways than this, in design pixels, is a swipe.
constexpr float swipeThreshold = 20;

}  // namespace

LevelSelection::LevelSelection(Game game, int curentPageNo, bool changeBgMusic)
    : look_(levelSelectionLookOf(game)),
      page_(curentPageNo, infoOf(game).levels, infoOf(game).levelsPerPage, Page::usualScope),
      finished_(finishedLevel(game)) {
    // A page reached through turnTo() arrives with false and leaves the music alone, unless the
    // look wants it restarted on every page.
    if (changeBgMusic || look_.restartsMusicOnEveryPage) {
        startMusic(look_.music, hasPagingButtons() ? std::nullopt : std::optional(halfVolume));
    }
    addBackground(fmt::format("game{}_gatebg.png", numberOf(game)));
    backButton_ = addPicture(look_.buttons.prefix + "btn_fallback.png", {.at = look_.buttons.back});
    initCurrentPageObj();
}

void LevelSelection::initCurrentPageObj() {
    // The record count bounds the loop, so a shorter last page gets fewer icons. With a record
    // number of 20, the first icon stands for level 21.
    for (int i = 0; i < page_.getPageRecordCount(); ++i)
        addSpriteIcon(look_.slots.at(i), page_.getPageRecordNo() + i + 1);

    const LevelSelectionLook::Buttons& buttons = look_.buttons;
    // On the first page the button is not made and previousButton_ stays null, as nextButton_ does
    // on the last; tap() has to allow for both.
    if (hasPagingButtons() && curentPageNo() != Page::getFirst()) {
        previousButton_ = addPicture(buttons.prefix + "btn_prev.png",
                                     {.at = {70, buttons.back.y}, .scale = buttons.pagingScale});
    }
    if (hasPagingButtons() && curentPageNo() != page_.getLast()) {
        nextButton_ = addPicture(buttons.prefix + "btn_next.png",
                                 {.at = {90, buttons.back.y}, .scale = buttons.pagingScale});
    }
    if (game() == Game::platformer) addDirectionIcon();
    if (look_.dots) addPageIcon(*look_.dots);
}

std::string LevelSelection::iconPicture(int level) const {
    if (!isOpen(level)) return fmt::format("game{}_gate_close.png", numberOf(game()));
    const int stars = game() == Game::memory ? memoryStars(level) : 0;
    // Only the memory game has stars: two of them give a name ending in "_gate_open2.png". Zero,
    // or a number outside 1 to 3, gives the plain open icon.
    return fmt::format("game{}_gate_open{}.png", numberOf(game()),
                       stars >= 1 && stars <= 3 ? std::to_string(stars) : "");
}

void LevelSelection::addSpriteIcon(Vec2 slot, int level) {
    const int z = hasPagingButtons() ? 0 : 2;
    const Scale scale = hasPagingButtons() ? Scale(look_.iconScale) : uniformScale(look_.iconScale);
    // The tag carries the level, which is how tap() knows what an icon opens.
    Node* icon = icons_.emplace_back(
        addPicture(iconPicture(level), {.at = slot, .scale = scale, .z = z, .tag = level}));

    const LevelSelectionLook::Number& number = look_.number;
    if (!isOpen(level) && !number.onClosedIcons) return;
    Label* label = addLabel(level, {.at = slot,
                                    .offset = number.offset,
                                    .size = number.size,
                                    .scale = number.scale,
                                    .color = number.color,
                                    .z = z});
    // Marks the level to play next: with 4 levels finished, the icon and number of level 5 pulse.
    // Games with paging buttons do without this.
    if (!hasPagingButtons() && level == finished_ + 1) {
        scaleBigToSmallRepeat(icon);
        scaleBigToSmallRepeat(label);
    }
}

void LevelSelection::addDirectionIcon() {
    addPicture("game1_direction_right.png", {.at = {50, 69}});
    addPicture("game1_direction_left.png", {.at = {50, 56}});
    addPicture("game1_direction_right.png", {.at = {50, 44}});
    addPicture("game1_direction_left.png", {.at = {50, 32}});
}

void LevelSelection::addPageIcon(const LevelSelectionLook::Dots& dots) {
    for (int i = 0; i < page_.getPageCount(); ++i) {
        // Dots count from 0 and pages from 1, so on page 3 the dot with i = 2 is the selected one,
        // two steps right of the first.
        addPicture(i + 1 == curentPageNo() ? dots.selected : dots.plain,
                   {.at = dots.first + Vec2{dots.step * static_cast<float>(i), 0}, .scale = dots.scale});
    }
}

void LevelSelection::touchEnded(const Touch& touch) {
    const float moved = touch.point.x - touchStartX_[touch.finger];
    // The threshold is in design pixels and is scaled to match the touch: at a scale of 1.5 the
    // finger must move more than 30. Only sideways movement counts.
    if (std::abs(moved) > swipeThreshold * designScale().x) {
        // Moving the finger to the right pulls in the page before, as when leafing through a book.
        turnTo(moved > 0 ? curentPageNo() - 1 : curentPageNo() + 1);
    } else {
        tap(touch.point);
    }
}

void LevelSelection::tap(Vec2 point) {
    // The result may be end(), so the branches below compare it before they read the tag. The back
    // and paging buttons are tested first and win where they overlap an icon. A closed level is
    // refused, and a tap on nothing has no effect.
    const auto icon = std::ranges::find_if(icons_, [point](const Node* node) { return node->isHit(point); });
    if (backButton_->isHit(point)) {
        keyback();
    } else if (hits(previousButton_, point)) {
        turnTo(page_.getPrev());
    } else if (hits(nextButton_, point)) {
        turnTo(page_.getNext());
    } else if (icon != icons_.end() && isOpen((*icon)->tag())) {
        playClick(look_.effectsObey);
        stage().show(routes::play(game(), (*icon)->tag()), Transition::splitColumns);
    } else if (icon != icons_.end()) {
        refuse();
    }
}

void LevelSelection::turnTo(int page) {
    // Swipes can ask for page 0 or for one past the last, so the range is checked here for every
    // way of turning.
    if (page < Page::getFirst() || page > page_.getLast()) {
        refuse();
        return;
    }
    playClick(look_.effectsObey);
    // The false keeps the music playing across pages. The slide follows the direction: an earlier
    // page comes in from the left, a later one from the right.
    stage().show(std::make_unique<LevelSelection>(game(), page, false),
                 page < curentPageNo() ? Transition::slideInLeft : Transition::slideInRight);
}

void LevelSelection::keyback() {
    playClick(look_.effectsObey);
    GateSence::showAtSavedItem(hasPagingButtons() ? Transition::flip : Transition::fadeDown);
}

}  // namespace fox
