#pragma once

#include <optional>
#include <vector>

#include "engine/scene/label.h"
#include "engine/scene/sprite.h"

namespace fox {

/// A character or a word on a picture of its own.
struct TextCell {
    Sprite* background = nullptr;
    Label* label = nullptr;

    void hide() const {
        background->setVisible(false);
        label->setVisible(false);
    }
};

/// The first of the visible `cells` that holds `point`.
inline std::optional<int> cellAt(const std::vector<TextCell>& cells, Vec2 point) {
    for (int index = 0; index < std::ssize(cells); ++index) {
        if (cells[index].background->isHit(point)) return index;
    }
    return std::nullopt;
}

}  // namespace fox
