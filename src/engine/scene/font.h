#pragma once

#include <string_view>

#include "engine/scene/texture.h"

namespace fox {

/// The one typeface of all labels. Measures are in ems: multiply them by the font size.
class Font {
public:
    virtual ~Font() = default;

    virtual float advance(char32_t character) = 0;
    virtual float lineHeight() const = 0;
    virtual bool hasGlyph(char32_t character) const = 0;
    /// One line, in white, `pixels` to the em.
    virtual Image rasterise(std::u32string_view line, int pixels) = 0;
};

}  // namespace fox
