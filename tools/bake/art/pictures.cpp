/*
 * Turns the rows of the picture tables into requests to the plan. planRow() expands a row's name
 * into one or more files, and drawingOf() gathers the values and has the studio draw the template.
 * One Studio serves all tables, so a template that several rows use is parsed once.
 */
#include "bake/art/pictures.h"

#include "bake/art/render.h"
#include "bake/art/studio.h"
#include "bake/core/files.h"
#include "bake/core/table.h"

namespace bake {
namespace {

struct Name {
    std::string file;
    Values values;
};

/// "fog_{1..4}.png" stands for four names, each with its n.
std::vector<Name> namesOf(const std::string& pattern) {
    const size_t open = pattern.find('{');
    if (open == std::string::npos) return {{pattern}};
    const size_t close = pattern.find('}', open);
    if (close == std::string::npos || pattern.find('{', open + 1) != std::string::npos) {
        throw std::runtime_error("a name may hold one range such as {1..4}");
    }
    std::vector<Name> names;
    for (const auto& item : itemsOf(pattern.substr(open + 1, close - open - 1))) {
        names.push_back({pattern.substr(0, open) + item + pattern.substr(close + 1), {{"n", item}}});
    }
    // A descending range such as {4..1} yields no items.
    if (names.empty()) throw std::runtime_error("the range in " + pattern + " is empty");
    return names;
}

Drawing drawingOf(const Row& row, Values values, Studio& studio) {
    row.expectCells(3, 4);
    const Size size = toSize(row.cells[1]);
    values["w"] = std::to_string(size.width);
    values["h"] = std::to_string(size.height);
    // Assignments apply in order, so each can use n, w, h and the keys before it: with n=3,
    // a={{n*2}} b={{a+1}} gives 6 and 7. Studio::draw() sets w and h again, so a row cannot resize
    // its template this way.
    for (const auto& [key, value] : parseAssignments(row.cells.size() > 3 ? row.cells[3] : "")) {
        values.insert_or_assign(key, substitute(value, values, studio.palette()));
    }
    const std::string name = substitute(row.cells[2], values, studio.palette());
    try {
        return {studio.draw(row.where.file.parent_path(), name, size, values), size};
    } catch (const SourceError& error) {
        // A shared template usually fails over the values it was given, so name the row as well.
        throw SourceError(row.where, error.what());
    }
}

void planRow(Plan& plan, const Row& row, Studio& studio) {
    for (const Name& name : namesOf(row.cells[0])) {
        // The callback refers to this row and name, so it must have run before the loop moves on.
        addPicture(plan, name.file, row.where, [&] { return drawingOf(row, name.values, studio); });
    }
}

}  // namespace

void planPictures(Plan& plan) {
    Studio studio(plan.sources() / "art");
    for (const auto& group : foldersIn(plan.sources() / "art")) {
        for (const auto& table : filesIn(group, ".tsv")) {
            // The outer attempt covers reading the table, the inner one a single row, each with
            // its own place.
            plan.attempt({table}, [&] {
                for (const Row& row : readTable(table))
                    plan.attempt(row.where, [&] { planRow(plan, row, studio); });
            });
        }
    }
}

}  // namespace bake
