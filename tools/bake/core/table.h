#pragma once

#include <string>
#include <vector>

#include "bake/core/error.h"

namespace bake {

struct Row {
    Where where;
    std::vector<std::string> cells;

    /// Throws a SourceError unless the row has `least` to `most` cells, none of them empty.
    void expectCells(size_t least, size_t most) const;
    void expectCells(size_t count) const { expectCells(count, count); }
    /// Throws a SourceError with this message unless the rule holds.
    void expect(bool holds, const std::string& message) const;
};

/// The lines of a UTF-8 text file; line n is at index n - 1.
std::vector<std::string> readLines(const fs::path& file);

/// Reads tab-separated rows. Blank lines and lines that start with '#' are skipped, cells are
/// trimmed, and "\n" in a cell is a line break.
std::vector<Row> readTable(const fs::path& file);

}  // namespace bake
