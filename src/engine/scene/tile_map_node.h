#pragma once

#include <tuple>

#include "engine/resource/tile_map.h"
#include "engine/scene/sprite.h"

namespace engine {

/// Shows the tile layers of a map, with the map's bottom left corner at the node's position.
class TileMapNode : public Node {
public:
    explicit TileMapNode(const TileMap& map);

    /// Anchored at its bottom left corner. Null for an empty cell.
    Sprite* tileAt(const std::string& layer, int column, int row) const;
    void removeTileAt(const std::string& layer, int column, int row);

private:
    std::map<std::tuple<std::string, int, int>, Sprite*> tiles_;
};

}  // namespace engine
