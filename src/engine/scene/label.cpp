/*
 * Turns text into lines and lines into textures, keeping both until the text changes. `lines`
 * breaks the text when it is first asked for, and `paint` makes the rasters the first time it
 * draws. The text hangs from the top of the node, whose size is the text box or, without one, the
 * extent of the text.
 */
#include "engine/scene/label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/scene/canvas.h"

namespace fox {

Label::Label(std::string text, float fontSize, std::optional<Size> textBox)
    : text_(std::move(text)), fontSize_(fontSize), textBox_(textBox) {
    textChanged();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    textChanged();
}

void Label::textChanged() {
    // Both caches must be emptied before the size is set, because `textSize` measures through
    // `lines` and would otherwise get the old text.
    lines_.clear();
    rasters_.clear();
    setSize(textBox_ ? *textBox_ : textSize());
}

const std::vector<TextLine>& Label::lines() const {
    if (lines_.empty()) {
        const float maxWidth = textBox_ ? textBox_->x : std::numeric_limits<float>::infinity();
        lines_ = breakLines(platform().font, fontSize_, decodeUtf8(text_), maxWidth);
    }
    return lines_;
}

float Label::lineHeight() const {
    return platform().font.lineHeight() * fontSize_;
}

Size Label::textSize() const {
    // The result is dereferenced unchecked, so `breakLines` has to return at least one line, even
    // for an empty text.
    const float width = std::ranges::max_element(lines(), {}, &TextLine::width)->width;
    return {width, lineHeight() * static_cast<float>(lines().size())};
}

Rect Label::textSceneBox() const {
    const Size covered = textSize();
    // In a box 100 high, text 40 high covers the heights from 60 to 100.
    return toScene()(Rect{{0, size().y - covered.y}, covered}).bounds();
}

void Label::paint(Canvas& canvas, const Transform& toScene) const {
    if (rasters_.empty()) {
        // About two texels to a pixel keep text sharp wherever between pixels it stands.
        const float pixelsPerUnit = toScene.yAxis.length() * canvas.pixelsPerUnit();
        // A scale of 0.6 pixels to the unit gives 1 texel, 1 gives 2, and 2 is held at 3. The
        // choice stays with the rasters, so a later change of scale does not redraw them.
        texelsPerUnit_ = std::clamp(std::round(2 * pixelsPerUnit), 1.F, 3.F);
        // Only lines that fit are made, but at least one. A height of 100 with lines of 30 has
        // room for 3, and the extra half unit keeps rounding from losing a line that just fits.
        const auto room = static_cast<std::size_t>(std::max(1.F, (size().y + 0.5F) / lineHeight()));
        for (std::size_t i = 0; i < std::min(room, lines().size()); ++i) {
            rasters_.emplace_back(
                platform().font.rasterise(lines()[i].text, static_cast<int>(fontSize_ * texelsPerUnit_)));
        }
    }
    float top = size().y;
    for (const Texture& raster : rasters_) {
        const Size covered = raster.size() / texelsPerUnit_;
        // A line without width draws nothing but still moves `top` down, so blank lines keep their
        // space.
        if (covered.x > 0) {
            canvas.draw(raster, wholePicture, toScene(Rect{{0, top - covered.y}, covered}),
                        color_.faded(opacity()));
        }
        top -= lineHeight();
    }
}

}  // namespace fox
