#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fox {

/// The two folders of the app: the assets that come with it, and the one it may write to.
class Files {
public:
    /// Creates the writable folder if it can. It and any folder made for it are the user's alone, whatever
    /// the umask, and one that others may enter is narrowed to its owner.
    Files(std::filesystem::path assetFolder, std::filesystem::path writableFolder);

    std::filesystem::path asset(std::string_view name) const { return assets_ / name; }
    std::filesystem::path writable(std::string_view name) const { return writable_ / name; }

    /// The app passes over a missing picture, sound or text in silence; `listener` is told its name.
    void onMissing(std::function<void(const std::string& name)> listener) {
        onMissing_ = std::move(listener);
    }
    void reportMissing(const std::string& name) const;

private:
    std::filesystem::path assets_;
    std::filesystem::path writable_;
    std::function<void(const std::string&)> onMissing_;
};

bool fileExists(const std::filesystem::path& file);
/// Takes from a file or folder all that its group and others may do. False if it cannot.
bool narrowToOwner(const std::filesystem::path& file);
std::optional<std::string> readFile(const std::filesystem::path& file);
/// Writes under another name and renames, so that `file` is never seen half written.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace fox
