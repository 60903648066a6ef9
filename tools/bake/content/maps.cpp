// The levels of the eater and the platformer.

#include <fmt/core.h>

#include <array>
#include <charconv>

#include "bake/content/readers.h"
#include "bake/system.h"
#include "engine/services/tile_map.h"
#include "games/maps/eater/food_chain.h"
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

/// The most points that the hero can have if it eats all that it may, growing as it goes.
int mostPoints(const TileMap& map) {
    std::array<int, fox::fishTypes.size()> fishOfType{};
    for (const TileMap::Tile& fish : map.tiles({"enemys"})) ++fishOfType[fish.id - 1];
    // Types are counted by size, so the hero can take them in turn, each perhaps letting it grow to the next.
    fox::Growth growth;
    for (int type = 1; growth.canEat(type); ++type) {
        for (int count = 0; count < fishOfType[type - 1]; ++count) growth.eat(type);
        while (growth.isUpdate()) growth.grow();
    }
    return growth.points();
}

/// The goal must be a number of points that the hero can pass.
void checkGoal(const TileMap& map, const Origin& origin) {
    const std::vector<TileMap::Object>& money = map.objects(fox::eaterMaps.group);
    if (money.empty()) origin.fail("the map sets no goal: its group \"money\" holds no object");
    const TileMap::Object& object = money.front();
    const Origin place{origin.file, object.line};
    const std::string text = object.text("type");
    if (text.empty()) place.fail("the goal has no points: give its object a type (class)");
    int goal = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), goal);
    if (error != std::errc() || end != text.data() + text.size())
        place.fail(fmt::format("the goal \"{}\" is not a whole number", text));
    if (goal <= 0) place.fail(fmt::format("the goal {} is not above zero", goal));
    if (const int most = mostPoints(map); goal >= most) {
        place.fail(fmt::format("the goal {} is not below the {} points that the hero can eat", goal, most));
    }
}

/// Goes by the levels rather than by the files, so that a missing map is noticed.
void readMaps(Plan& plan, const fs::path& folder, const fox::MapFormat& format,
              void (*checkMore)(const TileMap&, const Origin&) = nullptr) {
    for (int level = 1; level <= fox::infoOf(format.game).levels; ++level) {
        const Origin origin{folder / format.fileOf(level)};
        if (!fs::exists(origin.file)) origin.fail("the map of this level is missing");
        std::string xml = readFile(origin.file);
        try {
            const TileMap map(xml);
            check(map, format);
            if (checkMore) checkMore(map, origin);
        } catch (const TileMap::Error& error) {
            origin.fail(error.what());
        }
        plan.addFile(format.fileOf(level), std::move(xml), origin);
    }
}

}  // namespace

void readEaterMaps(Plan& plan, const fs::path& tileset) {
    readMaps(plan, tileset.parent_path(), fox::eaterMaps, checkGoal);
}

void readPlatformerMaps(Plan& plan, const fs::path& tileset) {
    readMaps(plan, tileset.parent_path(), fox::platformerMaps);
}

}  // namespace bake
