#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/origin.h"

namespace bake {

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view bytes);

/// A short name for `bytes`, in hexadecimal digits.
std::string digest(std::string_view bytes);

/// Where the PATH has a program. Throws if it has none.
fs::path findProgram(const std::string& name);

/// Runs a program from the PATH, without a shell, and returns its standard output followed by its standard
/// error. Throws, quoting both, unless it exits with 0.
std::string runProgram(const std::vector<std::string>& command);

/// A new empty directory that is removed, with all that it holds, when this object goes.
class ScratchDir {
public:
    explicit ScratchDir(const fs::path& parent = fs::temp_directory_path());
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const fs::path& name) const { return path_ / name; }

private:
    fs::path path_;
};

}  // namespace bake
