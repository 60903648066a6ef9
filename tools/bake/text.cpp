/*
 * Small helpers for splitting, replacing and parsing text. They work on bytes; only `characters`
 * heeds UTF-8.
 */
#include "bake/text.h"

#include <algorithm>
#include <charconv>

namespace bake {

// "a,,b" gives "a", "" and "b". Empty text gives one empty piece, so the result is never empty.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a character: in "é", C3 starts it and A9 joins it.
        const bool continuation = (byte & 0xC0) == 0x80;
        if (!continuation || result.empty()) result.emplace_back();
        result.back() += byte;
    }
    return result;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // Resumes after the inserted text, so replacing "a" with "aa" ends. `from` must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::optional<int> parseInteger(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Rejects "", "+5", "12a" and numbers too large for an int.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

int lineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

}  // namespace bake
