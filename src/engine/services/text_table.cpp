/*
 * Reads a property list into a map of strings, replacing what an earlier load put there, and
 * answers lookups from it. Numbers stay text until integer parses them, so both getters share one
 * lookup and one report of a missing key.
 */
#include "engine/services/text_table.h"

#include <charconv>
#include <pugixml.hpp>

namespace fox {

void TextTable::load(const std::string& asset) {
    values_.clear();
    pugi::xml_document document;
    if (!document.load_file(files_.asset(asset).c_str(),
                            pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        files_.reportMissing(asset);
        return;
    }
    for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
        // A key's value is the node right after it. For a duplicate key emplace keeps the first
        // value.
        const pugi::xml_node value = key.next_sibling();
        const std::string_view type = value.name();
        if (type == "string" || type == "integer") values_.emplace(key.child_value(), value.child_value());
    }
}

const std::string& TextTable::text(const std::string& key) const {
    static const std::string none;
    const auto found = values_.find(key);
    if (found != values_.end()) return found->second;
    files_.reportMissing(key);
    return none;
}

int TextTable::integer(const std::string& key) const {
    const std::string& digits = text(key);
    int value = 0;
    // "12 px" gives 12, whereas " 12", "+12" and a number too large for an int leave the 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace fox
