#pragma once

#include "engine/scene/sprite.h"

namespace fox {

/// A picture of which only a percentage is shown.
class ProgressBar : public Sprite {
public:
    enum class Style {
        /// Shows the percentage, from the left end.
        filling,
        /// Shows what the percentage leaves: whole at 0, it shrinks to its left end as the percentage rises.
        draining,
    };

    ProgressBar(const std::string& picture, Style style, float percent = 0);

    float percentage() const { return percentage_; }
    /// Kept within 0 to 100.
    void setPercentage(float percent);

private:
    void paint(Canvas& canvas, const Transform& toScene) const override;

    Style style_;
    float percentage_ = 0;
};

}  // namespace fox
