#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/font.h"

namespace fox {

/// Bytes that are no UTF-8 are dropped.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

struct TextLine {
    std::size_t start = 0;  ///< The index of its first character in the whole text.
    std::u32string text;
    float width = 0;
};

float textWidth(Font& font, float fontSize, std::u32string_view text);

/// Breaks `text` at its line breaks, and wherever a line would grow wider than `maxWidth`: between Chinese
/// characters or between words, never before a closing or after an opening punctuation mark.
/// An empty text is one empty line.
std::vector<TextLine> breakLines(Font& font, float fontSize, std::u32string_view text, float maxWidth);

}  // namespace fox
