/*
 * Turns the XML of a tile map into layers of tile ids and groups of objects, and flips the file's
 * downward y so that places count from the lower left corner. The constructor does all the parsing
 * and copies what it keeps, so the XML text may go afterwards. The readers throw when the size, a
 * layer's encoding or its number of cells is wrong, and the lookups by name when a layer or group
 * is missing.
 */
#include "engine/services/tile_map.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <pugixml.hpp>
#include <sstream>

namespace fox {
namespace {

/// The editor keeps a tile's flips in the bits above its id.
constexpr std::uint32_t idBits = 0x0FFF'FFFF;

// Returns the ids in the file's order, one for each cell. The count is 64 bits wide because
// columns times rows may exceed an int.
std::vector<int> readCells(pugi::xml_node layer, std::int64_t count) {
    const std::string_view name = layer.attribute("name").value();
    const pugi::xml_node data = layer.child("data");
    if (std::string_view(data.attribute("encoding").value()) != "csv")
        throw TileMap::Error(fmt::format("the layer \"{}\" is not stored as CSV", name));

    std::string text = data.child_value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    std::vector<int> cells;
    // The mask strips the flips: 0x80000005 becomes tile 5.
    for (std::uint32_t cell = 0; numbers >> cell;) cells.push_back(static_cast<int>(cell & idBits));
    // Reading also stops at something that is no number, but then short of the end of the text,
    // which tells it from a finished list.
    if (!numbers.eof() || std::ssize(cells) != count)
        throw TileMap::Error(fmt::format("the layer \"{}\" does not hold {} tile ids", name, count));
    return cells;
}

TileMap::Object readObject(pugi::xml_node node, float mapHeight, std::string_view xml) {
    TileMap::Object object;
    const std::ptrdiff_t offset = std::max<std::ptrdiff_t>(node.offset_debug(), 0);
    object.line = 1 + static_cast<int>(std::count(xml.begin(), xml.begin() + offset, '\n'));
    for (const pugi::xml_attribute attribute : node.attributes())
        object.values[attribute.name()] = attribute.value();
    // Tiled 1.9 saves an object's type under another name.
    if (!node.attribute("class").empty()) object.values.emplace("type", node.attribute("class").value());
    for (const pugi::xml_node property : node.child("properties").children("property"))
        object.values[property.attribute("name").value()] = property.attribute("value").value();

    // The file's y runs downwards, to the top of a shape but to the bottom of a tile.
    const float height = node.attribute("gid").empty() ? node.attribute("height").as_float() : 0;
    // In a map 320 pixels high, a shape with y 64 and height 32 gets its corner at 320 - 64 - 32 =
    // 224, and a tile with y 64 at 256.
    object.corner = {node.attribute("x").as_float(), mapHeight - node.attribute("y").as_float() - height};
    return object;
}

template <class Value>
const Value& named(const std::map<std::string, Value>& all, const char* kind, const std::string& name) {
    // Looks the name up with find, since the map is const and a misspelt name must raise an error
    // rather than read as empty.
    const auto found = all.find(name);
    if (found == all.end()) throw TileMap::Error(fmt::format("the map has no {} \"{}\"", kind, name));
    return found->second;
}

}  // namespace

std::string TileMap::Object::text(const std::string& key) const {
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string();
}

int TileMap::Object::integer(const std::string& key) const {
    const std::string digits = text(key);
    int value = 0;
    // Reads the leading number, so "7b" gives 7; a missing key, or text that starts with no
    // number, leaves 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

TileMap::TileMap(std::string_view xml) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size()); !parsed)
        throw Error(fmt::format("the map is not well-formed XML: {}", parsed.description()));

    const pugi::xml_node map = document.child("map");
    columns_ = map.attribute("width").as_int();
    rows_ = map.attribute("height").as_int();
    cellSize_ = {map.attribute("tilewidth").as_int(), map.attribute("tileheight").as_int()};
    // An absent attribute reads as 0 and is caught here, so later code can rely on at least one
    // cell and on cells with an area.
    if (columns_ <= 0 || rows_ <= 0 || cellSize_.x <= 0 || cellSize_.y <= 0)
        throw Error("the map does not give its size and that of its cells");

    // Takes the layers directly below the map element. A later layer replaces an earlier one of
    // the same name, whereas object groups of the same name are joined into one list.
    for (const pugi::xml_node layer : map.children("layer"))
        layers_[layer.attribute("name").value()] = readCells(layer, std::int64_t{columns_} * rows_);
    for (const pugi::xml_node group : map.children("objectgroup")) {
        std::vector<Object>& objects = groups_[group.attribute("name").value()];
        for (const pugi::xml_node object : group.children("object"))
            objects.push_back(readObject(object, static_cast<float>(rows_) * cellSize_.y, xml));
    }
}

std::vector<TileMap::Tile> TileMap::tiles(const std::vector<std::string>& layers) const {
    std::vector<Tile> used;
    for (int column = 0; column < columns_; ++column) {
        for (int row = 0; row < rows_; ++row) {
            for (const std::string& layer : layers) {
                // With 10 columns and 5 rows, column 3 of row 2 is at index 23, and its corner is
                // 3 cells from the left and 5 - 1 - 2 = 2 cells from the bottom. The lookup throws
                // for an unknown layer even if its name is the last in the list.
                if (const int id = named(layers_, "layer", layer)[row * columns_ + column]; id != 0)
                    used.push_back({layer, id, Vec2{column, rows_ - 1 - row} * cellSize_});
            }
        }
    }
    return used;
}

const std::vector<TileMap::Object>& TileMap::objects(const std::string& group) const {
    return named(groups_, "object group", group);
}

}  // namespace fox
