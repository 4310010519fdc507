/*
 * Reads one level into a grid of symbols and a list of objects, and refuses what the legend does
 * not allow. readLevel walks the lines once and gives each object or grid line to a helper that
 * checks it alone. checkWhole comes last, as the height and the symbols that must occur once need
 * the finished grid.
 */
#include "bake/levels/level.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/core/table.h"

namespace bake {
namespace {

constexpr std::string_view kObjectMark = "object:";

/// Reads "money type=120".
Level::Object readObject(std::string_view text, const Legend& legend, const Where& where) {
    const auto parts = words(text);
    if (parts.empty() || std::ranges::count(legend.objectGroups, parts[0]) == 0) {
        throw SourceError(where, "an object starts with one of the legend's object groups");
    }
    Level::Object object{parts[0]};
    for (size_t i = 1; i < parts.size(); ++i) {
        const auto pair = split(parts[i], '=');
        // A pair such as type= passes with an empty value, while type=a=b has three pieces and is
        // refused.
        if (pair.size() != 2) throw SourceError(where, "expected key=value, found " + parts[i]);
        object.values.emplace_back(pair[0], pair[1]);
    }
    return object;
}

void addGridRow(std::string_view text, const Legend& legend, const Where& where, Level& level) {
    // The row is stored before it is checked because level.size() reads the first row, and it is
    // called even when the legend gives a size. Without such a size, the first row sets the width
    // for the rest.
    const auto& row = level.grid.emplace_back(characters(text));
    const int width = legend.gridSize.value_or(level.size()).width;
    if (std::ssize(row) != width) {
        throw SourceError(where, fmt::format("the row is {} wide, not {}", row.size(), width));
    }
    for (const auto& symbol : row) {
        if (!legend.symbols.contains(symbol))
            throw SourceError(where, "'" + symbol + "' is not in the legend");
    }
}

void checkWhole(const Level& level, const Legend& legend, const Where& where) {
    if (level.grid.empty()) throw SourceError(where, "there is no grid");
    // level.size() needs a first row, so the test for an empty grid must stay above. If the legend
    // gives no size, the height is compared with itself and passes.
    const int height = legend.gridSize.value_or(level.size()).height;
    if (level.size().height != height) {
        throw SourceError(where, fmt::format("the grid is {} high, not {}", level.size().height, height));
    }
    for (const auto& symbol : legend.unique) {
        long count = 0;
        for (const auto& row : level.grid) count += std::ranges::count(row, symbol);
        if (count != 1) throw SourceError(where, fmt::format("expected one '{}', found {}", symbol, count));
    }
}

}  // namespace

Level readLevel(const fs::path& file, const Legend& legend) {
    Level level;
    Where where{file};
    for (const auto& whole : readLines(file)) {
        ++where.line;
        const std::string_view line = trim(whole);
        // This comes before the other tests, so nothing from the solution on is taken for a grid
        // row. Object lines may stand before, between or after the rows.
        if (line.starts_with("solution:")) break;
        if (line.empty() || line.starts_with("//")) continue;
        if (line.starts_with(kObjectMark)) {
            level.objects.push_back(readObject(line.substr(kObjectMark.size()), legend, where));
        } else {
            addGridRow(line, legend, where, level);
        }
    }
    checkWhole(level, legend, {file});
    return level;
}

}  // namespace bake
