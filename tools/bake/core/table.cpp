/*
 * Turns a text file into checked lines, and those into rows of trimmed cells. Each row carries its
 * file and line, which expect puts into the errors it throws. readTable counts the lines it skips,
 * so its numbers match those of readLines.
 */
#include "bake/core/table.h"

#include <fmt/format.h>
#include <glib.h>

#include "bake/core/files.h"
#include "bake/core/text.h"

namespace bake {
namespace {

std::string withLineBreaks(std::string cell) {
    for (auto at = cell.find("\\n"); at != std::string::npos; at = cell.find("\\n", at)) {
        cell.replace(at, 2, "\n");
    }
    return cell;
}

}  // namespace

void Row::expectCells(size_t least, size_t most) const {
    expect(cells.size() >= least && cells.size() <= most,
           fmt::format("expected {} tab-separated cells, found {}", spanText(least, most), cells.size()));
    for (size_t i = 0; i < cells.size(); ++i)
        expect(!cells[i].empty(), fmt::format("cell {} is empty", i + 1));
}

void Row::expect(bool holds, const std::string& message) const {
    if (!holds) throw SourceError(where, message);
}

std::vector<std::string> readLines(const fs::path& file) {
    std::string text = readFile(file);
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would hide a # or an entry word at the start of the first line.
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    auto lines = split(text, '\n');
    int number = 0;
    for (auto& line : lines) {
        ++number;
        if (line.ends_with('\r')) line.pop_back();
        if (!g_utf8_validate_len(line.data(), line.size(), nullptr)) {
            throw SourceError({file, number}, "the line is not UTF-8");
        }
    }
    return lines;
}

std::vector<Row> readTable(const fs::path& file) {
    std::vector<Row> rows;
    int number = 0;
    for (const auto& line : readLines(file)) {
        ++number;
        // A line that gets past this has a character that is not blank, so at least one cell is
        // filled, and the loop that drops empty cells from the end stops before the row runs out.
        if (trim(line).empty() || line.starts_with('#')) continue;
        Row row{{file, number}};
        // Trimming comes before the line breaks are made, so that a \n written at the edge of a
        // cell survives.
        for (const auto& cell : split(line, '\t'))
            row.cells.push_back(withLineBreaks(std::string(trim(cell))));
        while (row.cells.back().empty()) row.cells.pop_back();
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace bake
