#pragma once

#include <string>
#include <unordered_map>

#include "engine/services/files.h"

namespace fox {

/// Every caption and all the games' content by key, from an XML property list.
class TextTable {
public:
    explicit TextTable(const Files& files) : files_(files) {}

    /// A missing or malformed asset leaves the table empty.
    void load(const std::string& asset);

    /// Empty for a missing key.
    const std::string& text(const std::string& key) const;
    /// 0 for a missing key and for a text that starts with no number.
    int integer(const std::string& key) const;

private:
    const Files& files_;
    std::unordered_map<std::string, std::string> values_;
};

}  // namespace fox
