/*
 * Turns each filled cell of a map's layers into a child sprite and keeps a look-up from layer
 * name, column and row to that sprite. The children own the tiles and the look-up holds plain
 * pointers, so a tile has to be taken away through removeTileAt(), which drops both.
 */
#include "engine/scene/tile_map_node.h"

namespace engine {
namespace {

// The top bits of a tile id say how the tile is mirrored.
constexpr std::uint32_t flippedX = 0x8000'0000;
constexpr std::uint32_t idBits = 0x0FFF'FFFF;

// Searches from the back for the last tileset that starts at or below the id, which needs them in
// rising order of firstGid. With starts 1 and 101, id 105 is tile 4 of the second.
std::optional<SpriteFrame> frameOf(const TileMap& map, std::uint32_t id) {
    const auto tileset = std::find_if(map.tilesets.rbegin(), map.tilesets.rend(),
                                      [id](const TileMap::Tileset& set) { return set.firstGid <= id; });
    // A tileset without a picture of its own has been reported when the map was read.
    if (id == 0 || tileset == map.tilesets.rend() || tileset->picture.empty()) return std::nullopt;
    SpriteFrame frame = SpriteFrame::whole(tileset->picture);
    const int across = tileset->tileWidth + tileset->spacing;
    const int down = tileset->tileHeight + tileset->spacing;
    // The last column has no spacing after it, so one is added before dividing: 4 tiles of 32 with
    // spacing 2 and margin 1 make 136 pixels, and (136 - 2 + 2) / 34 = 4. At least one column
    // keeps the division below from dividing by zero.
    const int columns =
        std::max(1, (int(frame.rect.width) - 2 * tileset->margin + tileset->spacing) / across);
    // With 4 columns, tile 9 is in row 2, column 1.
    const auto [row, column] = std::div(int(id - tileset->firstGid), columns);
    frame.rect = {float(tileset->margin + column * across), float(tileset->margin) + float(row) * float(down),
                  float(tileset->tileWidth), float(tileset->tileHeight)};
    return frame;
}

}  // namespace

TileMapNode::TileMapNode(const TileMap& map) {
    for (const TileMap::Layer& layer : map.layers) {
        for (int row = 0; row < layer.rows; ++row) {
            for (int column = 0; column < layer.columns; ++column) {
                const std::uint32_t gid = layer.gidAt(column, row);
                const auto frame = frameOf(map, gid & idBits);
                if (!frame) continue;
                Sprite& tile = addChild(std::make_shared<Sprite>(*frame));
                tile.setAnchor({0, 0});
                // Map rows count from the top but y goes up: of 10 rows 32 high, row 0 lies at y =
                // 288 and row 9 at 0.
                tile.setPosition(
                    {float(column * map.tileWidth), float((layer.rows - 1 - row) * map.tileHeight)});
                tile.setFlippedX((gid & flippedX) != 0);
                // Tiles of a hidden layer are made all the same, so tileAt() finds them.
                tile.setVisible(layer.visible);
                tiles_[{layer.name, column, row}] = &tile;
            }
        }
    }
}

Sprite* TileMapNode::tileAt(const std::string& layer, int column, int row) const {
    const auto found = tiles_.find({layer, column, row});
    return found == tiles_.end() ? nullptr : found->second;
}

void TileMapNode::removeTileAt(const std::string& layer, int column, int row) {
    if (Sprite* tile = tileAt(layer, column, row)) tile->removeFromParent();
    // The pointer may dangle once the tile has left its parent. Erasing an empty cell does
    // nothing.
    tiles_.erase({layer, column, row});
}

}  // namespace engine
