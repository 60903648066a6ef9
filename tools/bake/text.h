#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// The characters of valid UTF-8 text, one string each.
std::vector<std::string> characters(std::string_view text);

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// Nothing unless the whole text is a decimal integer.
std::optional<int> parseInteger(std::string_view text);

/// The number, from 1, of the line that holds the byte at `offset`.
int lineAt(std::string_view text, std::size_t offset);

}  // namespace bake
