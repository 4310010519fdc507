/*
 * Reads a legend row by row and answers which tile a symbol puts on a layer. readRow chooses the
 * field by a row's first word, and blaming adds the row's place to errors that lack one. The order
 * of rows matters: tile and tileset come before char, fill and backdrop, layers before the rows
 * that name them, and size before backdrop.
 */
#include "bake/levels/legend.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/core/table.h"

namespace bake {
namespace {

/// Reads "walls:2 backs:1".
Legend::Tiles readTiles(const std::string& text, const Legend& legend, const Row& row) {
    // tileCount divides by tileSize, so this test must stay ahead of the loop.
    row.expect(legend.tileSize > 0 && !legend.tileset.empty(), "tile and tileset must come first");
    Legend::Tiles tiles;
    for (const auto& pair : words(text)) {
        const auto parts = split(pair, ':');
        row.expect(parts.size() == 2, "expected layer:id, found " + pair);
        row.expect(std::ranges::count(legend.layers, parts[0]) == 1, "no layer '" + parts[0] + "'");
        const int id = toInteger(parts[1]);
        // Ids start at 1, and 0 means no tile. A 64x32 tileset with tiles of 16 has 4 columns and
        // 2 rows, so 8 is the last id.
        row.expect(id >= 0 && id <= legend.tileCount(),
                   fmt::format("the tileset has {} tiles, so no tile {}", legend.tileCount(), id));
        tiles[parts[0]] = id;
    }
    return tiles;
}

void readSymbol(const Row& row, Legend& legend) {
    row.expectCells(2, 3);
    const std::string& symbol = row.cells[1];
    row.expect(characters(symbol).size() == 1, "'" + symbol + "' is not one character");
    row.expect(!legend.symbols.contains(symbol), "'" + symbol + "' already has a meaning");
    legend.symbols[symbol] = readTiles(row.cells.size() == 3 ? row.cells[2] : "", legend, row);
}

void readBackdrop(const Row& row, Legend& legend) {
    legend.backdrop = row.cells[1];
    row.expect(std::ranges::count(legend.layers, legend.backdrop) == 1, "no layer '" + legend.backdrop + "'");
    const Size grid = legend.gridSize.value_or(Size{});
    // tileSize is tested first because tilesetColumns divides by it. A 10x8 grid needs a tileset
    // of exactly 10 columns and at least 80 tiles; with no size row yet, the grid is 0x0 and is
    // refused.
    row.expect(legend.tileSize > 0 && grid.width > 0 && grid.width == legend.tilesetColumns() &&
                   grid.width * grid.height <= legend.tileCount(),
               "a backdrop needs a size, and a tileset as wide as that and at least as high");
}

void readRow(const Row& row, Legend& legend) {
    const std::string& word = row.cells[0];
    if (word == "char") return readSymbol(row, legend);

    row.expectCells(word == "tileset" ? 3 : 2);
    const std::string& value = row.cells[1];
    if (word == "prefix") {
        legend.prefix = value;
    } else if (word == "tile") {
        legend.tileSize = toInteger(value);
        row.expect(legend.tileSize > 0, "a tile is at least 1 pixel wide");
    } else if (word == "size") {
        legend.gridSize = toSize(value);
    } else if (word == "tileset") {
        legend.tileset = value;
        legend.tilesetSize = toSize(row.cells[2]);
        legend.tilesetLine = row.where;
    } else if (word == "layers") {
        legend.layers = words(value);
    } else if (word == "objects") {
        legend.objectGroups = words(value);
    } else if (word == "fill") {
        // merge keeps the layers that are already filled: after walls:1, a second row with walls:2
        // backs:3 adds just backs. Within one row the later pair wins.
        legend.fill.merge(readTiles(value, legend, row));
    } else if (word == "backdrop") {
        readBackdrop(row, legend);
    } else if (word == "once") {
        legend.unique = words(value);
    } else {
        throw SourceError(row.where, "unknown entry '" + word + "'");
    }
}

}  // namespace

int Legend::tileOf(const std::string& symbol, const std::string& layer) const {
    // The symbol's own tiles come before the fill, and a 0 among them counts as an answer: where
    // the fill has walls:1, a symbol with walls:0 stays empty. A symbol that is not in the legend
    // makes at throw.
    for (const Tiles* tiles : {&symbols.at(symbol), &fill}) {
        if (const auto found = tiles->find(layer); found != tiles->end()) return found->second;
    }
    return 0;
}

Legend readLegend(const fs::path& file) {
    Legend legend;
    for (const Row& row : readTable(file)) blaming(row.where, [&] { readRow(row, legend); });
    if (legend.prefix.empty() || legend.layers.empty() || legend.symbols.empty()) {
        throw SourceError({file}, "a legend needs prefix, tile, tileset, layers and char entries");
    }
    return legend;
}

}  // namespace bake
