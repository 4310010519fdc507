#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/core/error.h"
#include "bake/core/text.h"

namespace bake {

/// What the grids of one game mean; docs/assets.md describes the file.
struct Legend {
    /// Layer name to tile id.
    using Tiles = std::map<std::string, int>;

    std::string prefix;
    int tileSize = 0;
    std::optional<Size> gridSize;
    std::string tileset;
    Size tilesetSize;
    Where tilesetLine;
    std::vector<std::string> layers;
    std::vector<std::string> objectGroups;
    Tiles fill;
    /// The layer that shows the tileset's picture itself, tile for tile. Empty when there is none.
    std::string backdrop;
    std::map<std::string, Tiles> symbols;
    /// Symbols that every level has exactly one of.
    std::vector<std::string> unique;

    int tilesetColumns() const { return tilesetSize.width / tileSize; }
    int tileCount() const { return tilesetColumns() * (tilesetSize.height / tileSize); }
    /// The id that a symbol puts on a layer; 0 is no tile.
    int tileOf(const std::string& symbol, const std::string& layer) const;
};

Legend readLegend(const fs::path& file);

}  // namespace bake
