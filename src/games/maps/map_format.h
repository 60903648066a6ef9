#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "app/game_catalogue.h"
#include "engine/services/tile_map.h"

namespace fox {

/// What the maps of one game look like. The bake holds every map to it.
struct MapFormat {
    Game game;
    int columns = 0;
    int rows = 0;
    int cell = 0;  ///< In design pixels.
    /// In the order in which the things of one cell are made.
    std::vector<std::string> layers;
    std::string group;
    /// Whether the game has a picture for this.
    bool (*knowsTile)(const TileMap::Tile&);
    bool (*knowsObject)(const TileMap::Object&);

    std::string fileOf(int level) const { return fmt::format("game{}_gate{}.tmx", numberOf(game), level); }
    /// The world's size in design pixels, whatever size a map has.
    Size worldSize() const { return {columns * cell, rows * cell}; }

    /// Throws `TileMap::Error` unless a level can be built from `map`.
    void check(const TileMap& map) const {
        for (const TileMap::Tile& tile : map.tiles(layers)) {
            if (!knowsTile(tile))
                throw TileMap::Error(fmt::format("tile {} does not belong in \"{}\"", tile.id, tile.layer));
        }
        for (const TileMap::Object& object : map.objects(group)) {
            if (!knowsObject(object))
                throw TileMap::Error(fmt::format("the object \"{}\" is unknown", object.text("name")));
        }
        if (map.tiles({"heros"}).empty()) throw TileMap::Error("the map has no hero");
    }
};

inline const MapFormat eaterMaps{
    .game = Game::eater,
    .columns = 20,
    .rows = 32,
    .cell = 40,
    .layers = {"heros", "enemys"},
    .group = "money",
    .knowsTile = [](const TileMap::Tile& tile) { return tile.layer != "enemys" || tile.id <= 6; },
    .knowsObject = [](const TileMap::Object&) { return true; },
};

/// The width of the platformer's moving platform of this name, in cells; 0 if there is none.
inline int moveRoadCells(const std::string& name) {
    return name == "move_road_1" ? 2 : name == "move_road_2" ? 3 : name == "move_road_3" ? 4 : 0;
}

inline const MapFormat platformerMaps{
    .game = Game::platformer,
    .columns = 16,
    .rows = 80,
    .cell = 30,
    .layers = {"walls", "blackwalls", "exits", "heros", "enemys"},
    .group = "objs",
    .knowsTile = [](const TileMap::Tile& tile) { return tile.layer != "walls" || tile.id <= 4; },
    .knowsObject = [](const TileMap::Object& object) { return moveRoadCells(object.text("name")) > 0; },
};

}  // namespace fox
