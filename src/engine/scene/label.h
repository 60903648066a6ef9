#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/text_layout.h"

namespace fox {

/// A text, white unless coloured. Without a text box the label is as large as its text. With one it is as
/// large as the box, and the text starts at the box's top left corner, wraps, and ends with the last line
/// that fits.
class Label : public Node {
public:
    Label(std::string text, float fontSize, std::optional<Size> textBox = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setText(int number) { setText(std::to_string(number)); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    /// All lines, also those for which the text box has no room.
    const std::vector<TextLine>& lines() const;
    float lineHeight() const;
    /// What all the lines cover, in the scene's space.
    Rect textSceneBox() const;

private:
    void paint(Canvas& canvas, const Transform& toScene) const override;
    void textChanged();
    Size textSize() const;

    std::string text_;
    float fontSize_;
    std::optional<Size> textBox_;
    Color color_ = white;

    // Made when first needed, so that a list of a hundred rows pays only for those in view.
    mutable std::vector<TextLine> lines_;
    mutable std::vector<Texture> rasters_;
    mutable float texelsPerUnit_ = 1;
};

}  // namespace fox
