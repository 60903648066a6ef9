#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace fox {

/// Values by key that outlive the process. Each is on disk by the time its setter returns. A damaged file is
/// moved aside; where none can be written, the values last as long as the process. A key that is missing or
/// holds another type reads as its default. The file and its journals are the user's alone.
class Settings {
public:
    explicit Settings(const std::filesystem::path& file);
    ~Settings();

    int integer(const std::string& key, int fallback) const;
    bool boolean(const std::string& key, bool fallback) const;
    std::string text(const std::string& key, const std::string& fallback = {}) const;

    void setInteger(const std::string& key, int value) { set(key, value); }
    void setBoolean(const std::string& key, bool value) { set(key, value ? 1 : 0); }
    void setText(const std::string& key, const std::string& value) { set(key, value); }
    /// Stores the empty text, and leaves no byte of what the key held before in the store's files: neither in
    /// free space nor in the log. It rewrites the whole file, so it is for what the player asks to be
    /// forgotten.
    void eraseText(const std::string& key);

private:
    using Value = std::variant<int, std::string>;
    struct Connection;

    /// False if the file is damaged.
    bool load(const std::filesystem::path& file);
    void set(const std::string& key, const Value& value);

    std::map<std::string, Value> values_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace fox
