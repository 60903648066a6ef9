#pragma once

#include <fmt/format.h>

#include "games/maps/map_sence.h"
#include "support/app_test.h"

namespace fox::test {

/// A tile of a fixture map. Rows are counted from the bottom.
struct Put {
    std::string layer;
    int column;
    int row;
    int id = 1;
};

/// The text of a map that holds these tiles, and this markup in its object group.
inline std::string mapOf(const MapFormat& format, const std::vector<Put>& tiles, const std::string& objects) {
    std::string xml = fmt::format("<map width='{0}' height='{1}' tilewidth='{2}' tileheight='{2}'>",
                                  format.columns, format.rows, format.cell);
    for (const std::string& layer : format.layers) {
        std::vector<int> cells(static_cast<std::size_t>(format.columns) * format.rows);
        for (const Put& tile : tiles) {
            if (tile.layer == layer)
                cells[(format.rows - 1 - tile.row) * format.columns + tile.column] = tile.id;
        }
        xml += fmt::format("<layer name='{}'><data encoding='csv'>{}</data></layer>", layer,
                           fmt::join(cells, ","));
    }
    return xml + fmt::format("<objectgroup name='{}'>{}</objectgroup></map>", format.group, objects);
}

class MapTest : public AppTest {
protected:
    using State = TimedSence::State;

    /// Plays level 1 on a fixture map.
    void openMap(const MapFormat& format, const std::vector<Put>& tiles, const std::string& objects) {
        openMap(format, mapOf(format, tiles, objects));
    }
    void openMap(const MapFormat& format, const std::string& xml) {
        // Replacing an asset restarts the app, which is slow; a map that is ours already is just rewritten.
        const std::string name = format.fileOf(1);
        if (fixture_.filename() == name) {
            writeFile(fixture_, xml);
        } else {
            replaceAsset(name, xml);
        }
        open(format.game, 1);
        fixture_ = files().asset(name);
    }

    State state() const { return screen<MapSence>().state(); }
    Vec2 scroll() const { return screen<MapSence>().world().position(); }
    bool waitForEffect(const std::string& name, Duration limit) {
        return waitUntil([&] { return std::ranges::count(machine.effects, name) > 0; }, limit);
    }
    bool waitForResult() {
        return waitUntil([this] { return screen<MapSence>().isOver(); }, 1s);
    }

private:
    std::filesystem::path fixture_;
};

}  // namespace fox::test
