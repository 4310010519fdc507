/*
 * Reads a level's grid from its map and answers questions about it in cells. The constructor scans
 * once for the start and the home, which addTiles later takes out of the drawn map. Rows count
 * down from the top but window heights count up, so centreOf turns them round.
 */
#include "games/action/command_maze/maze.h"

#include "engine/scene/tile_map_node.h"

namespace command_maze {
namespace {

constexpr int tileSize = 40;

}  // namespace

Cell Cell::next(action::Direction direction) const {
    using enum action::Direction;
    // Each comparison counts as 1 or 0: from column 3, row 2, Left gives column 2 and Down gives
    // row 3. The result may lie off the grid.
    return {column + (direction == Right) - (direction == Left),
            row + (direction == Down) - (direction == Up)};
}

std::optional<Maze> Maze::open(int level) {
    auto map = kit::LevelMap::open({.prefix = "game636_gate",
                                    .tileSize = tileSize,
                                    .layers = {"backs", "heros", "homes", "walls"},
                                    .singles = {"heros", "homes"}},
                                   level);
    if (!map) return std::nullopt;
    return Maze(std::move(*map));
}

Maze::Maze(kit::LevelMap map) : map_(std::move(map)) {
    map_.scan([this](const kit::LevelMap::Tile& tile) {
        if (tile.layer == "heros") start_ = {tile.column, tile.row};
        if (tile.layer == "homes") home_ = {tile.column, tile.row};
    });
}

bool Maze::isAtWall(Cell cell) const {
    const auto [column, row] = cell;
    // Tested first, so that the layer is not asked about a cell such as column -1.
    if (column < 0 || column >= map_.columns() || row < 0 || row >= map_.rows()) return true;
    return map_.tiles().layer("walls")->gidAt(column, row) != 0;
}

ui::Vec2 Maze::centreOf(Cell cell) const {
    // With 10 rows, column 2 of row 0 has its middle at (2.5, 9.5) * 40 = (100, 380) before
    // ui::design converts it.
    return ui::design(ui::Vec2{float(cell.column) + 0.5f, float(map_.rows() - cell.row) - 0.5f} * tileSize);
}

void Maze::addTiles(ui::Node& screen) const {
    auto& tiles =
        ui::place(screen, std::make_shared<engine::TileMapNode>(map_.tiles()), {.at = {0, 0}, .z = -1});
    tiles.removeTileAt("heros", start_.column, start_.row);
    tiles.removeTileAt("homes", home_.column, home_.row);
    map_.scan([&](const kit::LevelMap::Tile& tile) {
        if (tile.layer != "backs") return;
        // The gaps let the player count the cells.
        if (ui::Sprite* back = tiles.tileAt("backs", tile.column, tile.row)) back->setScale({0.97f, 0.97f});
    });
}

}  // namespace command_maze
