#include "engine/services/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

namespace fox {

Files::Files(std::filesystem::path assetFolder, std::filesystem::path writableFolder)
    : assets_(std::move(assetFolder)), writable_(std::move(writableFolder)) {
    std::error_code ignored;
    std::filesystem::create_directories(writable_, ignored);
}

void Files::reportMissing(const std::string& name) const {
    if (onMissing_) onMissing_(name);
}

bool fileExists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool writeFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::string draft = file.string() + ".partial";
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    // The lock keeps a second copy of the app out of the same draft.
    const auto size = static_cast<ssize_t>(bytes.size());
    const bool written = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
                         ::write(descriptor, bytes.data(), bytes.size()) == size &&
                         ::ftruncate(descriptor, size) == 0 && ::fsync(descriptor) == 0 &&
                         ::rename(draft.c_str(), file.c_str()) == 0;
    ::close(descriptor);
    return written;
}

}  // namespace fox
