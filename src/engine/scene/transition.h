#pragma once

#include "engine/scene/canvas.h"

namespace fox {

enum class Transition {
    none,
    fade,          ///< Through black.
    fadeDown,      ///< The old screen melts away from its top to its bottom.
    flip,          ///< A card turned about its vertical axis.
    splitColumns,  ///< Three columns leave up and down, and three come back.
    rotoZoom,      ///< Spins away into the distance and back.
    slideInLeft,   ///< The new screen comes from the left.
    slideInRight,  ///< The new screen comes from the right.
};

/// Whether the new screen can be seen at `progress` (0 to 1), and so needs a fresh snapshot.
bool showsEntering(Transition transition, float progress);

/// Draws the canvas's two snapshots as the transition has them at `progress`.
void drawTransition(Canvas& canvas, Size scene, Transition transition, float progress);

}  // namespace fox
