#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace fox {

/// A map of the Tiled editor (TMX) whose layers are stored as CSV. Places are in the map's pixels, counted
/// from its lower left corner. The bake tool uses this reader too, so it needs nothing else of the engine.
class TileMap {
public:
    /// The map is malformed, or lacks what was asked for.
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct Tile {
        std::string layer;
        int id = 0;
        Vec2 corner;  ///< The lower left one.
    };

    struct Object {
        Vec2 corner;  ///< The lower left one.
        /// Attributes, such as "name" and "type", and custom properties.
        std::map<std::string, std::string> values;
        int line = 0;  ///< Of the file, counted from 1, where the object starts.

        /// Empty, or 0, for a key that the object lacks.
        std::string text(const std::string& key) const;
        int integer(const std::string& key) const;
    };

    explicit TileMap(std::string_view xml);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    Size cellSize() const { return cellSize_; }

    /// The used cells of these layers: column by column, each from the top, and in a cell layer by layer.
    std::vector<Tile> tiles(const std::vector<std::string>& layers) const;
    /// In the map's order.
    const std::vector<Object>& objects(const std::string& group) const;

private:
    int columns_ = 0;
    int rows_ = 0;
    Size cellSize_;
    std::map<std::string, std::vector<int>> layers_;  ///< Row by row from the top; 0 is an empty cell.
    std::map<std::string, std::vector<Object>> groups_;
};

}  // namespace fox
