/*
 * Loads the tile map of a level, hands it out only if it has the layers, object groups and single
 * tiles that the game needs, and walks its filled cells.
 */
#include "games/kit/level_map.h"

#include "engine/resource/file_utils.h"
#include "engine/service/log.h"
#include "ui/effects.h"

namespace kit {

std::optional<LevelMap> LevelMap::open(const Needs& needs, int level) {
    const std::string name = ui::numbered(needs.prefix, level, ".tmx");
    auto tiles = engine::TileMap::load(name);
    if (!tiles) return std::nullopt;
    LevelMap map(needs, std::move(*tiles));
    const std::string flaw = map.flaw();
    if (flaw.empty()) return map;
    engine::log::problem(engine::files().assetPath(name), flaw);
    return std::nullopt;
}

std::string LevelMap::flaw() const {
    for (const std::string& name : needs_.layers) {
        if (!tiles_.layer(name)) return "has no layer " + name;
    }
    for (const std::string& name : needs_.objectGroups) {
        if (!tiles_.objectGroup(name)) return "has no object group " + name;
    }
    // Comes after the layer check because scan dereferences each needed layer. A single has to be
    // listed among the layers too, since scan visits no others and its count would stay 0.
    for (const std::string& name : needs_.singles) {
        int count = 0;
        scan([&](const Tile& tile) { count += tile.layer == name; });
        if (count != 1) return "must have exactly one tile in the layer " + name;
    }
    return {};
}

void LevelMap::scan(const std::function<void(const Tile&)>& visit) const {
    const int columnCount = columns();
    const int rowCount = rows();
    for (int column = 0; column < columnCount; ++column) {
        for (int row = 0; row < rowCount; ++row) {
            // Rows count from the top but places from the bottom: with 10 rows of 15 pixels, row 0
            // has its corner at 135 and row 9 at 0.
            const engine::Vec2 corner{float(column * needs_.tileSize),
                                      float((rowCount - 1 - row) * needs_.tileSize)};
            for (const std::string& name : needs_.layers) {
                // A gid of 0 marks an empty cell, which is not visited.
                if (const auto gid = tiles_.layer(name)->gidAt(column, row))
                    visit({name, gid, column, row, corner});
            }
        }
    }
}

}  // namespace kit
