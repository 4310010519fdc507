#pragma once

#include <functional>

#include "engine/geometry.h"
#include "engine/resource/tile_map.h"

namespace kit {

/// The tile map of one level, checked against what its game needs.
class LevelMap {
public:
    struct Needs {
        /// The file is this, the level and ".tmx".
        std::string prefix;
        /// In design pixels.
        int tileSize = 0;
        /// In the order of scanning. The first gives the size of the grid.
        std::vector<std::string> layers;
        /// Layers that must hold exactly one tile.
        std::vector<std::string> singles;
        std::vector<std::string> objectGroups;
    };

    struct Tile {
        std::string_view layer;
        /// Raw, and never 0.
        std::uint32_t gid;
        /// Row 0 is the top one.
        int column;
        int row;
        /// Its bottom left corner, in design pixels from the map's.
        engine::Vec2 corner;
    };

    /// A map that is missing, damaged or lacks something is refused, with one line that names it.
    static std::optional<LevelMap> open(const Needs& needs, int level);

    const engine::TileMap& tiles() const { return tiles_; }
    int columns() const { return tiles_.layer(needs_.layers.front())->columns; }
    int rows() const { return tiles_.layer(needs_.layers.front())->rows; }

    /// Column by column from the left, within a column from the top, within a cell layer by layer.
    void scan(const std::function<void(const Tile&)>& visit) const;

private:
    LevelMap(Needs needs, engine::TileMap tiles) : needs_(std::move(needs)), tiles_(std::move(tiles)) {}

    /// Empty when there is none.
    std::string flaw() const;

    Needs needs_;
    engine::TileMap tiles_;
};

}  // namespace kit
