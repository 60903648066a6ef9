/*
 * Looks after the app's folders and reads and writes whole files. Failures come back as false or
 * an empty optional, and the folder checks use error codes in place of exceptions. Writing goes
 * through a draft beside the target, which takes the target's place only after its bytes have
 * reached the disk.
 */
#include "engine/services/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace fox {
namespace {

constexpr mode_t ownerOnly = S_IRWXU;

/// Makes the folder and any of its parents that are missing, each for its owner alone.
void makePrivateFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    // The empty path ends the recursion for a relative folder, whose first part has no parent.
    if (folder.empty() || std::filesystem::exists(folder, ignored)) return;
    makePrivateFolder(folder.parent_path());
    // The umask may have taken more than the folder can do without.
    if (::mkdir(folder.c_str(), ownerOnly) == 0) ::chmod(folder.c_str(), ownerOnly);
}

}  // namespace

Files::Files(std::filesystem::path assetFolder, std::filesystem::path writableFolder)
    : assets_(std::move(assetFolder)), writable_(std::move(writableFolder)) {
    makePrivateFolder(writable_);
    // Covers a folder that was there already, which makePrivateFolder() leaves as it is.
    narrowToOwner(writable_);
}

void Files::reportMissing(const std::string& name) const {
    if (onMissing_) onMissing_(name);
}

bool fileExists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

bool narrowToOwner(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return false;
    const mode_t others = S_IRWXG | S_IRWXO;
    // Turns 0755 into 0700. The mask 07777 drops the file type bits, which chmod does not take. A
    // file that is already narrow enough counts as a success without a change.
    return (status.st_mode & others) == 0 || ::chmod(file.c_str(), status.st_mode & ~others & 07777) == 0;
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream in(file, std::ios::binary);
    // Fails if the file has become shorter since its size was taken; an empty file gives an empty
    // string.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool writeFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::string draft = file.string() + ".partial";
    // Opened without O_TRUNC, since that would empty a draft another copy is writing before the
    // lock is tried. ftruncate() cuts off what a longer, older draft left behind.
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    // The lock keeps a second copy of the app out of the same draft.
    const auto size = static_cast<ssize_t>(bytes.size());
    // The steps stop at the first failure, a short write included, and `file` then keeps its old
    // content. fsync() comes before the rename so that the new name does not point to bytes still
    // missing from the disk.
    const bool written = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
                         ::write(descriptor, bytes.data(), bytes.size()) == size &&
                         ::ftruncate(descriptor, size) == 0 && ::fsync(descriptor) == 0 &&
                         ::rename(draft.c_str(), file.c_str()) == 0;
    ::close(descriptor);
    return written;
}

}  // namespace fox
