#include "bake/rebus/rebuses.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/art/render.h"
#include "bake/core/table.h"
#include "bake/rebus/painter.h"

namespace bake {
namespace {

constexpr int kSide = 280;
constexpr int kMostWrittenOut = 2;

struct Puzzle {
    rebus::Rebus rebus;
    int line = 0;
};

Puzzle readPuzzle(const Row& row, const std::vector<Puzzle>& earlier) {
    row.expectCells(3);
    Puzzle puzzle{rebus::parse(row.cells[1]), row.where.line};
    row.expect(rebus::countWrittenOut(puzzle.rebus, row.cells[0]) <= kMostWrittenOut,
               fmt::format("the rebus writes out more than {} characters of its idiom", kMostWrittenOut));
    const auto twin = std::ranges::find(earlier, puzzle.rebus, &Puzzle::rebus);
    if (twin != earlier.end()) {
        throw SourceError(row.where, fmt::format("the same rebus as on line {}", twin->line));
    }
    return puzzle;
}

}  // namespace

void planRebuses(Plan& plan) {
    const fs::path table = plan.sources() / "content/picture_idioms.tsv";
    if (!fs::exists(table)) return;
    const fs::path art = plan.sources() / "art";
    Studio studio(art);
    std::vector<Puzzle> puzzles;
    int level = 0;
    for (const Row& row : readTable(table)) {
        const std::string output = fmt::format("game596_obj_{}.jpg", ++level);
        plan.attempt(row.where, [&] {
            puzzles.push_back(readPuzzle(row, puzzles));
            plan.add(output, row.where, [&] {
                const auto svg =
                    rebus::paint(puzzles.back().rebus, kSide, studio, art / "picture_idioms/rebus");
                return pictureOf(svg, {kSide, kSide});
            });
        });
    }
}

}  // namespace bake
