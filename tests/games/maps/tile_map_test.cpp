/*
 * Checks how the text of a map becomes tiles and objects with heights counted from the bottom, and
 * what the two map games do with a map they cannot use. The reader works on a small literal map;
 * the games get bad maps as their level 1 and must still show a result that the player can leave.
 */
#include "engine/services/tile_map.h"

#include "games/maps/map_test.h"

namespace fox::test {
namespace {

// 2147483650 is 2^31 + 2, tile 2 with its top bit set as a flip flag. A zero is an empty cell, and
// the first row of numbers is the top one.
constexpr const char* twoByTwo = R"(<map width="2" height="2" tilewidth="30" tileheight="20">
    <layer name="a"><data encoding="csv">
1,2147483650,
3,0
</data></layer>
    <layer name="b"><data encoding="csv">0,0,4,5</data></layer>
    <objectgroup name="things">
        <object name="shape" type="80" x="5" y="10" width="30" height="8"/>
        <object name="tile" class="7" gid="1" x="0" y="30" width="30" height="20"/>
        <object x="1.5" y="0"><properties><property name="type" value="9"/></properties></object>
    </objectgroup></map>)";

TEST(TileMapReader, ListsTilesByColumnThenRowThenLayerWithoutTheirFlips) {
    std::vector<std::pair<int, Vec2>> tiles;
    for (const TileMap::Tile& tile : TileMap(twoByTwo).tiles({"b", "a"}))
        tiles.emplace_back(tile.id, tile.corner);
    // Tiles 4 and 3 share a cell. Tile 4 comes first because layer "b" is asked for first,
    // although it is saved second.
    EXPECT_EQ(tiles, (decltype(tiles){{1, {0, 20}}, {4, {0, 0}}, {3, {0, 0}}, {2, {30, 20}}, {5, {30, 0}}}));
}

TEST(TileMapReader, GivesObjectsTheirLowerLeftCornerAndTheirTypeHoweverItIsSaved) {
    const TileMap map(twoByTwo);
    std::vector<std::pair<int, Vec2>> objects;
    for (const TileMap::Object& object : map.objects("things"))
        objects.emplace_back(object.integer("type"), object.corner);
    // The map is 40 high. A plain object is placed by its top, giving 40 - 10 - 8 = 22; one with a
    // `gid` by its bottom, giving 40 - 30 = 10.
    EXPECT_EQ(objects, (decltype(objects){{80, {5, 22}}, {7, {0, 10}}, {9, {1.5, 40}}}));
    EXPECT_EQ(map.objects("things").back().text("name"), "");
}

using UnusableMap = MapTest;

TEST_F(UnusableMap, GivesALostLevelThatThePlayerCanLeave) {
    for (const MapFormat* format : {&eaterMaps, &platformerMaps}) {
        const std::string heroless = mapOf(*format, {}, "");
        // Broken markup, a valid map without the expected layers, a map without a hero, and no
        // file at all.
        for (const auto& map : std::vector<std::optional<std::string>>{"<map", twoByTwo, heroless, {}}) {
            if (map) {
                openMap(*format, *map);
            } else {
                removeAsset(format->fileOf(1));
                open(format->game, 1);
            }
            // Touches must do no harm in a level that has no hero to steer.
            drag(fromPercent({14, 7}), fromPercent({37, 7}));
            ASSERT_TRUE(waitForResult());
            EXPECT_TRUE(shows("resultbg_fail.png"));
            tap("btn_main.png");
            waitForScreen();
            EXPECT_EQ(selectionPage(format->game), 1);
        }
    }
}

}  // namespace
}  // namespace fox::test
