#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sence.h"

namespace fox::test {

/// What is left of a panel's picture inside a rim of so many design pixels.
inline Rect insideOf(const Node& panel, Vec2 rim = {}) {
    const Rect box = panel.sceneBox();
    return {box.origin + fromDesign(rim), box.size - fromDesign(rim) * 2};
}

/// A part of a picture that has no node of its own, by its edges in design pixels from the top left.
inline Rect drawnArea(float left, float top, float right, float bottom) {
    return {fromDesign({left, designSize.y - bottom}), fromDesign({right - left, bottom - top})};
}

/// Whether the player can read all of a label, as the real font lays it out: it has a text, every character
/// has a glyph, its text box cuts no line off, and the text stays inside `room` and clear of `obstacles`.
///
///     EXPECT_TRUE(textFits(labelAt({50, 43}), insideOf(picture("panel.png"), {12, 8}), {&button}));
inline testing::AssertionResult textFits(const Label& label, const Rect& room,
                                         const std::vector<const Node*>& obstacles = {}) {
    const auto fails = [&label](const std::string& how) {
        return testing::AssertionFailure() << fmt::format("\"{}\" {}", label.text(), how);
    };
    const auto describe = [](const Rect& box) {
        return fmt::format("x {:.0f}..{:.0f}, y {:.0f}..{:.0f}", box.left(), box.right(), box.bottom(),
                           box.top());
    };

    if (label.text().empty()) return fails("is empty");
    for (const char32_t character : decodeUtf8(label.text())) {
        if (character != U'\n' && !platform().font.hasGlyph(character))
            return fails(fmt::format("has no glyph for U+{:04X}", static_cast<unsigned>(character)));
    }
    constexpr float rounding = 0.5F;
    if (label.lineHeight() * static_cast<float>(label.lines().size()) > label.size().y + rounding)
        return fails("has more lines than its text box holds");

    const Rect covered = label.textSceneBox();
    if (!room.contains(covered))
        return fails(fmt::format("covers {} and leaves {}", describe(covered), describe(room)));
    for (const Node* obstacle : obstacles) {
        if (covered.overlaps(obstacle->sceneBox()))
            return fails(
                fmt::format("covers {} and meets {}", describe(covered), describe(obstacle->sceneBox())));
    }
    return testing::AssertionSuccess();
}

}  // namespace fox::test
