/*
 * Plans one picture for each row of the idiom table, numbered by level. A row is parsed and
 * checked against the rows before it, then kept, so that the share of rebuses that write out two
 * characters can be judged at the end.
 */
#include "bake/rebus/rebuses.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/art/render.h"
#include "bake/content/table_file.h"
#include "bake/rebus/painter.h"

namespace bake {
namespace {

constexpr int kSide = 280;
constexpr int kMostWrittenOut = 2;

struct Puzzle {
    rebus::Rebus rebus;
    int line = 0;
    int writtenOut = 0;
};

Puzzle readPuzzle(const Row& row, const std::vector<Puzzle>& earlier) {
    Puzzle puzzle{rebus::parse(row.cells[1]), row.where.line};
    puzzle.writtenOut = rebus::countWrittenOut(puzzle.rebus, row.cells[0]);
    row.expect(puzzle.writtenOut <= kMostWrittenOut,
               fmt::format("the rebus writes out more than {} characters of its idiom", kMostWrittenOut));
    // Compares the parsed form, not the text: a+b and a+b:50 are twins, since an overlay is half
    // size by default.
    const auto twin = std::ranges::find(earlier, puzzle.rebus, &Puzzle::rebus);
    if (twin != earlier.end()) {
        throw SourceError(row.where, fmt::format("the same rebus as on line {}", twin->line));
    }
    return puzzle;
}

}  // namespace

void planRebuses(Plan& plan) {
    const fs::path art = plan.sources() / "art";
    Studio studio(art);
    std::vector<Puzzle> puzzles;
    readContent(plan, "picture_idioms.tsv", {.cells = 3}, [&](const Row& row, int level) {
        // This refers into the vector, which may move its elements when it grows, so the reference
        // holds only until the next row is added.
        const rebus::Rebus& rebus = puzzles.emplace_back(readPuzzle(row, puzzles)).rebus;
        addPicture(plan, fmt::format("game596_obj_{}.jpg", level), row.where, [&] {
            return Drawing{rebus::paint(rebus, kSide, studio, art / "picture_idioms/rebus"), {kSide, kSide}};
        });
    });
    // Exactly half still passes: of 10 puzzles 5 may write out two characters, but 6 throw. An
    // empty table passes.
    if (2 * std::ranges::count(puzzles, kMostWrittenOut, &Puzzle::writtenOut) > std::ssize(puzzles)) {
        throw std::runtime_error("most rebuses must write out one character of their idiom, or none");
    }
}

}  // namespace bake
