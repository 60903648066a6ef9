#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bake {

namespace fs = std::filesystem;

/// A fault in a source. Its message starts with `file:line: `.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The place in the sources that something comes from.
struct Origin {
    fs::path file;
    int line = 1;

    std::string toString() const { return file.string() + ':' + std::to_string(line); }

    [[noreturn]] void fail(std::string_view message) const {
        throw SourceError(toString() + ": " + std::string(message));
    }
};

}  // namespace bake
