/*
 * Draws one moment of a change of screens from two snapshots, the leaving and the entering one.
 * The fade down and the slides show both at once. The others show one at a time and swap at the
 * middle, driven by `away`, which rises from 0 to 1 and falls back. Nothing is kept between calls:
 * the picture follows from the progress alone.
 */
#include "engine/scene/transition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fox {
namespace {

// Starts and ends gently: 0, 0.5 and 1 stay as they are, while 0.25 becomes about 0.16.
float eased(float progress) {
    return progress * progress * (3 - 2 * progress);
}

/// Draws `part` of a snapshot, moved by `shift` from where it belongs; both are in fractions of the scene.
void drawShifted(Canvas& canvas, Size scene, Snapshot snapshot, const Rect& part, Vec2 shift,
                 Color tint = white) {
    canvas.draw(snapshot, part, Transform{}(Rect{(part.origin + shift) * scene, part.size * scene}), tint);
}

void drawFadeDown(Canvas& canvas, Size scene, float progress) {
    constexpr int strips = 40;
    constexpr float softEdge = 0.4F;
    // The new screen goes down first and whole, so that it shows through the old one's fading
    // strips.
    drawShifted(canvas, scene, Snapshot::entering, wholePicture, {});
    for (int i = 0; i < strips; ++i) {
        const float depth = static_cast<float>(i + 1) / strips;
        // The edge travels 1.4 heights, so that even the lowest strip is clear at progress 1. At
        // progress 0.5 it has gone 0.7, and the strip at depth 0.5 has opacity (0.5 - 0.7) / 0.4 +
        // 1 = 0.5.
        const float opacity = std::clamp((depth - progress * (1 + softEdge)) / softEdge + 1, 0.F, 1.F);
        if (opacity == 0) continue;
        drawShifted(canvas, scene, Snapshot::leaving, {{0, 1 - depth}, {1, 1.F / strips}}, {},
                    white.faded(opacity));
    }
}

void drawSlide(Canvas& canvas, Size scene, float progress, float direction) {
    drawShifted(canvas, scene, Snapshot::leaving, wholePicture, {direction * eased(progress), 0});
    // Stays exactly one scene width behind the old screen, so no gap opens between them.
    drawShifted(canvas, scene, Snapshot::entering, wholePicture, {direction * (eased(progress) - 1), 0});
}

/// A quad's picture is stretched evenly, so the card is drawn in narrow strips to look foreshortened.
void drawFlip(Canvas& canvas, Size scene, Snapshot snapshot, float away) {
    constexpr int strips = 120;
    constexpr float eyeDistance = 2.2F;  // In scene widths.
    // The old screen turns from 0 to 90 degrees and the new one from -90 to 0, so the turn keeps
    // its direction. Both are edge on at the swap, which hides it.
    const float angle = away * std::numbers::pi_v<float> / (snapshot == Snapshot::leaving ? 2.F : -2.F);
    const auto project = [&](float x, float y) {
        // At 30 degrees the left edge is enlarged by 2.2 / 1.95 = 1.13 and the right one shrunk to
        // 2.2 / 2.45 = 0.9.
        const float nearness = eyeDistance / (eyeDistance + (x - 0.5F) * std::sin(angle));
        return (Vec2{(x - 0.5F) * std::cos(angle), y - 0.5F} * nearness + Vec2{0.5, 0.5}) * scene;
    };
    for (int i = 0; i < strips; ++i) {
        const float left = static_cast<float>(i) / strips;
        const float right = static_cast<float>(i + 1) / strips;
        canvas.draw(snapshot, {{left, 0}, {right - left, 1}},
                    {project(left, 0), project(right, 0), project(right, 1), project(left, 1)}, white);
    }
}

void drawColumns(Canvas& canvas, Size scene, Snapshot snapshot, float away) {
    constexpr int columns = 3;
    for (int i = 0; i < columns; ++i) {
        const Rect column{{static_cast<float>(i) / columns, 0}, {1.F / columns, 1}};
        // The outer columns move down and the middle one up, by a whole scene height when `away`
        // is 1.
        drawShifted(canvas, scene, snapshot, column, {0, i % 2 == 0 ? -away : away});
    }
}

void drawRotoZoom(Canvas& canvas, Size scene, Snapshot snapshot, float away) {
    const float degrees = away * (snapshot == Snapshot::leaving ? 360.F : -360.F);
    // The scale reaches 0 at the middle, so the swap of snapshots is not seen. The angle rises in
    // both halves, to 360 and then from -360, which keeps the spin going one way.
    const Transform spin = Transform::placing(scene / 2, scene / 2, {1 - away, 1 - away}, degrees);
    canvas.draw(snapshot, wholePicture, spin(Rect{{}, scene}), white);
}

}  // namespace

bool showsEntering(Transition transition, float progress) {
    return progress >= 0.5F || transition == Transition::fadeDown || transition == Transition::slideInLeft ||
           transition == Transition::slideInRight;
}

void drawTransition(Canvas& canvas, Size scene, Transition transition, float progress) {
    // Most transitions take the old screen away in their first half and bring the new one in the second.
    const Snapshot shown = progress < 0.5F ? Snapshot::leaving : Snapshot::entering;
    // Progress 0.25 and 0.75 both give 0.5.
    const float away = 1 - std::abs(2 * progress - 1);
    switch (transition) {
        case Transition::none: break;
        case Transition::fade:
            drawShifted(canvas, scene, shown, wholePicture, {}, white.faded(1 - away));
            break;
        case Transition::fadeDown: drawFadeDown(canvas, scene, progress); break;
        case Transition::flip: drawFlip(canvas, scene, shown, away); break;
        case Transition::splitColumns: drawColumns(canvas, scene, shown, eased(away)); break;
        case Transition::rotoZoom: drawRotoZoom(canvas, scene, shown, eased(away)); break;
        case Transition::slideInLeft: drawSlide(canvas, scene, progress, 1); break;
        case Transition::slideInRight: drawSlide(canvas, scene, progress, -1); break;
    }
}

}  // namespace fox
