/*
 * Draws a sprite cut to a share of its width, worked out anew from the percentage at each paint.
 */
#include "engine/scene/progress_bar.h"

#include <algorithm>

namespace fox {

ProgressBar::ProgressBar(const std::string& picture, Style style, float percent)
    : Sprite(picture), style_(style) {
    setPercentage(percent);
}

void ProgressBar::setPercentage(float percent) {
    percentage_ = std::clamp(percent, 0.F, 100.F);
}

void ProgressBar::paint(Canvas& canvas, const Transform& toScene) const {
    const float share = percentage_ / 100;
    // At 30 percent, filling draws the left 0.3 and draining the left 0.7.
    paintShare(canvas, toScene, {{0, 0}, {style_ == Style::filling ? share : 1 - share, 1}}, white);
}

}  // namespace fox
