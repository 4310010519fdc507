/*
 * Reads content tables for the other planners and holds the checks they share. readContent() takes
 * the rows inside an attempt() for the file, with a nested one for each row, and compares the
 * number of rows with the expected shape at the end. Distinct and cellCharacters() tie what they
 * refuse to the row it came from.
 */
#include "bake/content/table_file.h"

#include <fmt/format.h>

#include "bake/core/text.h"

namespace bake {

void readContent(Plan& plan, const std::string& name, TableShape shape,
                 const std::function<void(const Row&, int number)>& take) {
    const fs::path file = plan.sources() / "content" / name;
    if (!fs::exists(file)) return;
    plan.attempt({file}, [&] {
        const auto rows = readTable(file);
        int number = 0;
        for (const Row& row : rows) {
            // Counted before the checks, so a refused row still uses up its number and does not
            // shift the levels after it.
            ++number;
            plan.attempt(row.where, [&] {
                row.expectCells(shape.cells);
                take(row, number);
            });
        }
        if (rows.size() < shape.leastRows || rows.size() > shape.mostRows) {
            // An empty table has no last row to point at, so the error names the file alone.
            throw SourceError(rows.empty() ? Where{file} : rows.back().where,
                              fmt::format("expected {} rows, found {}",
                                          spanText(shape.leastRows, shape.mostRows), rows.size()));
        }
    });
}

void Distinct::add(const std::string& text, const Row& row) {
    // When the text is known, emplace() keeps the first place, which the message then quotes.
    const auto [earlier, first] = seen_.emplace(text, row.where);
    if (first) return;
    throw SourceError(row.where, fmt::format("'{}' is already at {}:{}", text,
                                             earlier->second.file.filename().string(), earlier->second.line));
}

std::vector<std::string> cellCharacters(const std::string& text, size_t least, size_t most, const Row& row) {
    auto cells = characters(text);
    row.expect(cells.size() >= least && cells.size() <= most,
               fmt::format("'{}' has {} characters, not {}", text, cells.size(), spanText(least, most)));
    for (const auto& cell : cells) {
        // In UTF-8 the common Chinese characters take three bytes, while an ASCII letter takes one
        // and is refused.
        row.expect(cell.size() == 3, fmt::format("'{}' in '{}' is not a three-byte character", cell, text));
    }
    return cells;
}

}  // namespace bake
