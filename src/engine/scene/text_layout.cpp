/*
 * Converts between UTF-8 and code points and breaks text into lines that fit a width. breakLines()
 * cuts the text into paragraphs at the line breaks and takes one line at a time from what is left
 * of a paragraph. Widths are the font's advances times the font size, added up character by
 * character.
 */
#include "engine/scene/text_layout.h"

#include <algorithm>
#include <array>
#include <bit>

namespace fox {
namespace {

constexpr int bitsPerTrailByte = 6;
constexpr char32_t trailMask = 0x3F;
/// The lowest code point that needs each number of trail bytes.
constexpr std::array<char32_t, 4> lowestCodePoint{0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

bool isWordCharacter(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'.';
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // The space counts as closing, so it stays at the end of a line instead of starting the next
    // one.
    constexpr std::u32string_view closing = U"，。、；：？！）》〉】」』”’…—％,.;:?!)]}% ";
    constexpr std::u32string_view opening = U"（《〈【「『“‘([{";
    return closing.find(after) == std::u32string_view::npos &&
           opening.find(before) == std::u32string_view::npos &&
           !(isWordCharacter(before) && isWordCharacter(after));
}

/// How many characters of `text`, which holds no line break, go on its first line.
std::size_t firstLineLength(Font& font, float fontSize, std::u32string_view text, float maxWidth) {
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += font.advance(text[i]) * fontSize;
        // Goes back to the last place where a break is allowed, or cuts inside the word if there
        // is none. The first character is taken even if it is too wide, since a line of none would
        // keep breakLines() from getting on.
        if (width > maxWidth && i > 0) return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int ones = std::countl_one(lead);
        // A single leading one marks a trail byte without its lead, and more than four fit no
        // character, so the byte is skipped.
        if (ones == 1 || ones > 4) continue;
        const int trailBytes = std::max(ones - 1, 0);
        // Keeps the lead's payload: three leading ones leave the low four bits.
        char32_t codePoint = lead & (0x7FU >> ones);
        int found = 0;
        for (; found < trailBytes && i < text.size() &&
               std::countl_one(static_cast<unsigned char>(text[i])) == 1;
             ++found) {
            codePoint = codePoint << bitsPerTrailByte | (static_cast<unsigned char>(text[i++]) & trailMask);
        }
        // Drops cut sequences, overlong ones such as C0 80, surrogates and values past the last
        // code point. A cut sequence ends before the byte that broke it, so the character starting
        // there is still read.
        if (found == trailBytes && codePoint >= lowestCodePoint[trailBytes] && isCharacter(codePoint)) {
            characters += codePoint;
        }
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> leadMarks{0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t codePoint : text) {
        // 0x4E2D lies from 0x800 up to below 0x10000, so it takes two trail bytes and becomes E4
        // B8 AD.
        auto trailBytes = std::ranges::upper_bound(lowestCodePoint, codePoint) - lowestCodePoint.begin() - 1;
        bytes += static_cast<char>(leadMarks[trailBytes] | codePoint >> (bitsPerTrailByte * trailBytes));
        while (trailBytes-- > 0) {
            bytes += static_cast<char>(0x80 | (codePoint >> (bitsPerTrailByte * trailBytes) & trailMask));
        }
    }
    return bytes;
}

float textWidth(Font& font, float fontSize, std::u32string_view text) {
    float ems = 0;
    for (const char32_t character : text) ems += font.advance(character);
    return ems * fontSize;
}

std::vector<TextLine> breakLines(Font& font, float fontSize, std::u32string_view text, float maxWidth) {
    std::vector<TextLine> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
        const std::u32string_view line =
            paragraph.substr(0, firstLineLength(font, fontSize, paragraph, maxWidth));
        lines.push_back({start, std::u32string(line), textWidth(font, fontSize, line)});
        // The line break itself is skipped only when the paragraph is used up: after "ab" in
        // "ab\ncd" the next start is 3. A text that ends in a line break thus gets a last, empty
        // line.
        start += line.size() + (line.size() == paragraph.size() ? 1 : 0);
    }
    return lines;
}

}  // namespace fox
