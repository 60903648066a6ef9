/*
 * Runs the current screen: swaps it for the next one, plays the transition between them, and
 * routes touches, keys and text editing. show merely notes the next screen, and changeScreen makes
 * the swap at the start or end of advance or at the start of draw. A screen can thus ask for its
 * successor from its own methods without being destroyed while they run. A finger is bound at
 * touchBegan to the screen or to a widget, and holds_ sends its later events there until it ends
 * or is cancelled.
 */
#include "engine/stage.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/widgets/edit_box.h"

namespace fox {

Stage::~Stage() {
    if (screen_) screen_->retire();
}

void Stage::show(ScreenPtr next, Transition transition) {
    if (screen_) screen_->retire();
    endEditing();
    // Fingers still down lose their holds, so their later moves and ends do not reach the new
    // screen.
    holds_.clear();
    next_ = std::move(next);
    // The first screen has nothing to replace and appears without a transition.
    transition_ = screen_ ? transition : Transition::none;
}

void Stage::changeScreen() {
    if (!next_) return;
    // If a transition is still running, its leaving screen is released here and the one that was
    // entering takes its place.
    leaving_ = std::exchange(screen_, std::move(next_));
    transitionElapsed_ = {};
    leavingCaptured_ = false;
    if (transition_ == Transition::none) endTransition();
}

void Stage::endTransition() {
    transition_ = Transition::none;
    leaving_.reset();
    // This must follow the reset: while the leaving screen lives, its shares in textures make them
    // count as used.
    textures().dropUnused();
}

void Stage::advance(Duration time) {
    changeScreen();
    if (leaving_ && (transitionElapsed_ += time) >= transitionLength) endTransition();
    if (screen_) screen_->advance(time);
    // Catches a show called during the screen's own advance, so that the new screen is in place
    // before the next draw.
    changeScreen();
}

void Stage::draw(Canvas& canvas) {
    changeScreen();
    if (!screen_) return;
    const auto paint = [&](const Screen& screen) { screen.render(canvas, {}, {{}, size_}); };
    if (!leaving_) {
        paint(*screen_);
        return;
    }
    const float progress = transitionElapsed_.inSeconds() / transitionLength.inSeconds();
    // The leaving screen is painted once and its snapshot serves the rest of the transition, while
    // the entering one is captured anew in each frame that shows it.
    if (!std::exchange(leavingCaptured_, true)) canvas.capture(Snapshot::leaving, [&] { paint(*leaving_); });
    if (showsEntering(transition_, progress)) canvas.capture(Snapshot::entering, [&] { paint(*screen_); });
    drawTransition(canvas, size_, transition_, progress);
}

void Stage::touchBegan(const Touch& touch) {
    touchCancelled(touch.finger);  // Its last touch, should the end of that have been lost.
    if (!takesInput()) return;
    const std::shared_ptr<Widget> widget = Widget::find(*screen_, touch.point).lock();
    // Touching the box being edited keeps the editing going; touching elsewhere ends it.
    if (widget != editing()) endEditing();
    if (!widget) {
        holds_[touch.finger] = {.point = touch.point, .byScreen = true};
        screen_->touchBegan(touch);
        return;
    }
    // A widget follows one finger at a time.
    if (std::ranges::any_of(holds_, [&](const auto& hold) { return hold.second.widget.lock() == widget; }))
        return;
    // The hold is stored before the widget is told, because its reaction may call show, which must
    // find the hold to clear it.
    holds_[touch.finger] = {.point = touch.point, .widget = widget};
    widget->pressed(touch.point);
}

void Stage::touchMoved(const Touch& touch) {
    const auto hold = holds_.find(touch.finger);
    if (hold == holds_.end()) return;
    hold->second.point = touch.point;
    if (hold->second.byScreen) {
        screen_->touchMoved(touch);
    } else if (const auto widget = hold->second.widget.lock()) {
        widget->dragged(touch.point);
    }
}

void Stage::touchEnded(const Touch& touch) {
    // Extracting takes the hold out before anyone is called, so a callback may change holds_
    // freely.
    const auto hold = holds_.extract(touch.finger);
    if (!hold) return;
    if (hold.mapped().byScreen) {
        screen_->touchEnded(touch);
    } else if (const auto widget = hold.mapped().widget.lock()) {
        widget->released(touch.point);
    }
}

void Stage::touchCancelled(int finger) {
    const auto hold = holds_.extract(finger);
    if (!hold) return;
    if (hold.mapped().byScreen) {
        // A cancellation brings no place of its own, so the screen gets the finger's last known
        // one.
        screen_->touchCancelled({finger, hold.mapped().point});
    } else if (const auto widget = hold.mapped().widget.lock()) {
        widget->cancelled();
    }
}

void Stage::cancelTouches() {
    while (!holds_.empty()) touchCancelled(holds_.begin()->first);
}

void Stage::keyReleased(int keyCode) {
    if (takesInput()) screen_->keyReleased(keyCode);
}

void Stage::beginEditing(const std::shared_ptr<EditBox>& box) {
    endEditing();
    editing_ = box;
    box->setEditing(true);
}

void Stage::endEditing() {
    // Clears editing_ first, so that a nested call finds nothing left to end.
    const std::shared_ptr<EditBox> box = std::exchange(editing_, {}).lock();
    if (!box) return;
    box->setEditing(false);
    platform().keyboard.refuseText();
}

}  // namespace fox
