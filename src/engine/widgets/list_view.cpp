/*
 * Scrolls a strip of item nodes by a single offset, where 0 shows the start and maxScroll the end.
 * A touch is first a possible tap, passed on to a widget inside the list; once it strays beyond
 * the slop, the list cancels that widget and scrolls. The repeating glide step measures the
 * finger's speed while hold_ is set, and afterwards lets the list coast and spring back.
 */
#include "engine/widgets/list_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/canvas.h"

namespace fox {
namespace {

constexpr Duration glideStep = 25ms;
/// A finger that strays no further than this, in the list's units, still taps.
constexpr float tapSlop = 10;
/// A touch that catches the list at this speed or more only stops it.
constexpr float catchSpeed = 4;
constexpr float restSpeed = 0.2F;
constexpr float topSpeed = 120;
// The shares that are left after each glide step.
constexpr float speedKept = 0.93F;
constexpr float speedKeptPastEnd = 0.4F;
constexpr float overshootKept = 0.75F;
/// Past an end the list follows the finger by this share only.
constexpr float pullPastEnd = 0.4F;

}  // namespace

ListView::ListView(const Options& options) : Node(options.size), options_(options) {
    clipChildren();
    run(repeatForever(sequence(delay(glideStep), call([this] { glide(); }))));
}

Node* ListView::addItem(Size itemSize) {
    if (!items_.empty()) contentLength_ += options_.spacing;
    const float middle = options_.padding + contentLength_ + lengthOf(itemSize) / 2;
    contentLength_ += lengthOf(itemSize);

    Node* item = items_.emplace_back(add(std::make_unique<Node>(itemSize)));
    // In a vertical list 300 high with padding 10, a first item 50 high has its middle at 35,
    // which puts it 115 above the list's centre. Subtracting scroll_ keeps this right in a list
    // that is already scrolled.
    item->setPosition(size() / 2 + forward() * (middle - scroll_ - lengthOf(size()) / 2));
    return item;
}

void ListView::centreItem(int index) {
    if (index < 0 || index >= std::ssize(items_)) return;
    const float ahead = lengthOf((items_[index]->position() - size() / 2) * forward());
    scrollTo(std::clamp(scroll_ + ahead, 0.F, maxScroll()));
    // Otherwise a glide step during a hold would take the jump for finger speed.
    scrollAtLastGlide_ = scroll_;
    speed_ = 0;
}

float ListView::maxScroll() const {
    return std::max(contentLength_ + 2 * options_.padding - lengthOf(size()), 0.F);
}

float ListView::overshoot() const {
    return scroll_ - std::clamp(scroll_, 0.F, maxScroll());
}

void ListView::scrollTo(float scroll) {
    // Without bounce this keeps overshoot at 0, so neither the spring in glide nor the damped pull
    // in dragged takes effect.
    if (!options_.bounce) scroll = std::clamp(scroll, 0.F, maxScroll());
    for (Node* item : items_) item->setPosition(item->position() - forward() * (scroll - scroll_));
    scroll_ = scroll;
}

void ListView::glide() {
    if (hold_) {
        // Averages the old speed with the last step's movement: a finger moving 20 a step from
        // rest gives 10, 15, then 17.5.
        speed_ = std::clamp((speed_ + scroll_ - scrollAtLastGlide_) / 2, -topSpeed, topSpeed);
    } else if (speed_ != 0 || overshoot() != 0) {
        const float past = overshoot();
        // Takes back a quarter of the overshoot, 10 of 40, and the whole of it once it is tiny, so
        // that the list really lands on its end.
        const float spring = std::abs(past) < restSpeed ? past : past * (1 - overshootKept);
        scrollTo(scroll_ + speed_ - spring);
        speed_ *= past != 0 ? speedKeptPastEnd : speedKept;
        // A step that moved nothing, as at an end without bounce, also ends the glide.
        if (std::abs(speed_) < restSpeed || scroll_ == scrollAtLastGlide_) speed_ = 0;
    }
    scrollAtLastGlide_ = scroll_;
}

void ListView::pressed(Vec2 point) {
    // Starting out as scrolling means that this touch reaches no inner widget and selects nothing.
    hold_ = Hold{.start = point, .last = point, .scrolling = std::abs(speed_) >= catchSpeed};
    speed_ = 0;
    if (hold_->scrolling) return;
    hold_->inner = Widget::find(*this, point);
    if (const auto inner = hold_->inner.lock()) inner->pressed(point);
}

void ListView::dragged(Vec2 point) {
    if (!hold_) return;
    const Transform transform = toScene();
    if (!hold_->scrolling) {
        // Measured in the list's own space, so the slop does not depend on how the list is scaled
        // in the scene.
        if ((transform.undo(point) - transform.undo(hold_->start)).length() <= tapSlop) return;
        hold_->scrolling = true;
        if (const auto inner = hold_->inner.lock()) inner->cancelled();
    }
    // On the first scrolling move last still equals start, so the list catches up with the slop
    // too.
    const float moved = lengthOf((transform.undo(hold_->last) - transform.undo(point)) * forward());
    hold_->last = point;
    scrollTo(scroll_ + moved);
    if (overshoot() * moved > 0) {
        // Only the part beyond the end is damped: from 5, a move of -15 reaches -10, and 6 of
        // those 10 are taken back, leaving -4.
        const float movedPastEnd = std::abs(moved) < std::abs(overshoot()) ? moved : overshoot();
        scrollTo(scroll_ - movedPastEnd * (1 - pullPastEnd));
    }
}

void ListView::released(Vec2 point) {
    dragged(point);
    // The hold is cleared before any callback runs, so the list no longer counts as held during
    // it.
    const std::optional<Hold> hold = std::exchange(hold_, std::nullopt);
    if (!hold || hold->scrolling) return;
    if (const auto inner = hold->inner.lock()) inner->released(point);
    const auto item = std::ranges::find_if(items_, [point](const Node* node) { return node->isHit(point); });
    if (item != items_.end() && onSelect_) onSelect_(static_cast<int>(item - items_.begin()));
}

void ListView::cancelled() {
    if (!hold_) return;
    if (const auto inner = hold_->inner.lock()) inner->cancelled();
    hold_.reset();
    speed_ = 0;
}

void ListView::paintOver(Canvas& canvas, const Transform& toScene) const {
    constexpr float inset = 7;
    constexpr float thickness = 4;
    constexpr float shortest = 24;
    constexpr Color barColor{150, 130, 120, 190};
    if (maxScroll() == 0) return;

    const float view = lengthOf(size());
    const float track = view - 2 * inset;
    const float length = std::max(track * view / (view + maxScroll()), shortest);
    // With a view and a maxScroll of 300, the track is 286 and the bar 143 long; at scroll 150 it
    // starts at 78.5. The clamp keeps the bar on its track during an overshoot.
    const float start = inset + (track - length) * std::clamp(scroll_ / maxScroll(), 0.F, 1.F);
    const Rect bar =
        isVertical() ? Rect{{size().x - inset - thickness / 2, view - start - length}, {thickness, length}}
                     : Rect{{start, inset - thickness / 2}, {length, thickness}};
    canvas.fill(toScene(bar), barColor);
}

}  // namespace fox
