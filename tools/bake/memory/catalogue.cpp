/*
 * Reads the tables of things and colours into the maps that scenes and questions look names up in.
 * Both tables feed one Distinct, so names, looks and colours are compared across the two files as
 * well as within each.
 */
#include "bake/memory/catalogue.h"

#include <cctype>

#include "bake/content/table_file.h"
#include "bake/core/text.h"

namespace bake::memory {

const Thing& Catalogue::thing(const std::string& name) const {
    if (!things.contains(name)) throw std::runtime_error("'" + name + "' is not in memory_things.tsv");
    return things.at(name);
}

Catalogue readCatalogue(Plan& plan) {
    Catalogue catalogue;
    // Under a second name, a thing that is in the picture could be called missing.
    Distinct namesAndLooks;
    readContent(plan, "memory_things.tsv", {.cells = 3}, [&](const Row& row, int) {
        const std::string& look = row.cells[1];
        // Text that is no number counts as 0 and so fails the same check as a size of 0.
        const double size = toNumber(row.cells[2]).value_or(0);
        row.expect(size > 0, "the size must be a number above 0");
        namesAndLooks.add(row.cells[0], row);
        namesAndLooks.add(look, row);
        // A look that starts with an ASCII letter names a drawing; the UTF-8 bytes of a pictograph
        // are no letters. The cast is needed because isalpha must not be given a negative char.
        catalogue.things[row.cells[0]] = {look, std::isalpha(static_cast<unsigned char>(look[0])) != 0, size};
    });
    readContent(plan, "memory_colours.tsv", {.cells = 2}, [&](const Row& row, int) {
        for (const auto& cell : row.cells) namesAndLooks.add(cell, row);
        catalogue.colours[row.cells[0]] = row.cells[1];
    });
    return catalogue;
}

}  // namespace bake::memory
