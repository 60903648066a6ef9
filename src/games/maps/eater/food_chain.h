#pragma once

#include <array>

#include "engine/scene/geometry.h"

namespace fox {

/// One of the six types of enemy, which are counted from 1 by size.
struct FishType {
    Size picture;  ///< In pixels.
    float scale;
    float bodyFactor;  ///< The body's share of the picture.
    bool round;
    int frames;
    int points;
    float bonesScale;

    /// In design pixels. A round fish is a circle of the mean of the two.
    constexpr Size bodySize() const { return picture * scale * bodyFactor; }
};

inline constexpr std::array<FishType, 6> fishTypes{{
    {{38, 20}, 0.8F, 0.8F, false, 4, 1, 0.2F},
    {{52, 40}, 0.8F, 0.7F, true, 4, 3, 0.25F},
    {{88, 84}, 0.6F, 0.8F, true, 4, 5, 0.35F},
    {{116, 60}, 0.95F, 0.7F, false, 4, 10, 0.5F},
    {{144, 54}, 1.0F, 0.65F, false, 4, 20, 0.6F},
    {{186, 92}, 0.9F, 0.8F, false, 3, 0, 1.0F},  // Never eaten.
}};

/// What the hero has eaten, and how large that has made it.
class Growth {
public:
    /// The hero outgrows a level, from the first, with more points than this.
    static constexpr std::array thresholds{9, 39, 89, 189};

    int level() const { return level_; }
    int points() const { return points_; }
    bool canEat(int type) const { return type <= level_; }
    /// The scale of the hero's picture.
    float scale() const { return std::array{0.3F, 0.45F, 0.6F, 0.8F, 1.0F}[level_ - 1]; }

    void eat(int type) { points_ += fishTypes[type - 1].points; }
    /// Whether the points are enough for the next level.
    bool isUpdate() const { return level_ <= std::ssize(thresholds) && points_ > thresholds[level_ - 1]; }
    void grow() { ++level_; }

private:
    int level_ = 1;
    int points_ = 0;
};

}  // namespace fox
