// The levels of the eater and the platformer.

#include <fmt/core.h>

#include "bake/content/readers.h"
#include "bake/system.h"
#include "engine/services/tile_map.h"
#include "games/maps/map_format.h"

namespace bake {
namespace {

using fox::TileMap;

void check(const TileMap& map, const fox::MapFormat& format) {
    if (map.columns() != format.columns || map.rows() != format.rows ||
        map.cellSize() != fox::Size{format.cell, format.cell}) {
        throw TileMap::Error(fmt::format("the map must have {} x {} cells of {} pixels", format.columns,
                                         format.rows, format.cell));
    }
    format.check(map);
    if (map.tiles({"heros"}).size() > 1) throw TileMap::Error("the map has more than one hero");
}

/// Goes by the levels rather than by the files, so that a missing map is noticed.
void readMaps(Plan& plan, const fs::path& folder, const fox::MapFormat& format) {
    for (int level = 1; level <= fox::infoOf(format.game).levels; ++level) {
        const Origin origin{folder / format.fileOf(level)};
        if (!fs::exists(origin.file)) origin.fail("the map of this level is missing");
        std::string xml = readFile(origin.file);
        try {
            check(TileMap(xml), format);
        } catch (const TileMap::Error& error) {
            origin.fail(error.what());
        }
        plan.addFile(format.fileOf(level), std::move(xml), origin);
    }
}

}  // namespace

void readEaterMaps(Plan& plan, const fs::path& tileset) {
    readMaps(plan, tileset.parent_path(), fox::eaterMaps);
}

void readPlatformerMaps(Plan& plan, const fs::path& tileset) {
    readMaps(plan, tileset.parent_path(), fox::platformerMaps);
}

}  // namespace bake
