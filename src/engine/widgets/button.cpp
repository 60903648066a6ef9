/*
 * Keeps the shown picture in step with whether a touch holds the button, and runs the tap callback
 * when an enabled button is released with the finger still on it.
 */
#include "engine/widgets/button.h"

#include "engine/engine.h"

namespace fox {

Button::Button(const std::string& picture, std::string pressedPicture)
    : Sprite(picture), normalPicture_(picture), pressedPicture_(std::move(pressedPicture)) {}

void Button::released(Vec2 point) {
    setHeld(false);
    // The hold is undone before this, so the callback finds the button already back in its normal
    // look.
    if (isEnabled() && isHit(point) && onTap_) onTap_();
}

void Button::setHeld(bool held) {
    held_ = held;
    // Loaded no sooner, since the cache would drop it as unused before the first press anyway.
    if (held && !pressedPicture_.empty() && !textures().load(pressedPicture_)) pressedPicture_.clear();
    if (!pressedPicture_.empty()) setPicture(held ? pressedPicture_ : normalPicture_);
}

void Button::paint(Canvas& canvas, const Transform& toScene) const {
    constexpr Color dimmed{165, 165, 165, 140};
    constexpr Color darkened{215, 215, 215};
    const Color enabledTint = held_ && pressedPicture_.empty() ? darkened : white;
    paintShare(canvas, toScene, wholePicture, isEnabled() ? enabledTint : dimmed);
}

}  // namespace fox
