/*
 * Command line of the baker, with two modes. With --sheet, the paths are pictures and run writes a
 * contact sheet of them; otherwise they are a source and an output folder, and bakeFolder plans
 * everything first and then bakes the plan. Whatever is thrown on the way ends up in main, which
 * prints it and returns 1.
 */
#include <cstdio>
#include <set>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "bake/art/sheet.h"
#include "bake/core/oven.h"
#include "bake/sources.h"
#include "edition.h"

namespace {

/// One line that counts up on a terminal; a line for every tenth of the work in a log.
void showProgress(size_t done, size_t total) {
    // Expects done to start at 1, as done - 1 would wrap around at 0. In a log of 200 files, 20
    // gives 1 against 0 for 19 and prints a line, while 21 gives 1 again and stays silent.
    if (isatty(STDOUT_FILENO)) {
        fmt::print("\rBaking {}/{}{}", done, total, done == total ? "\n" : "");
    } else if (total >= 100 && done * 10 / total != (done - 1) * 10 / total) {
        fmt::print("Baking {}/{}\n", done, total);
    }
    // Until the last file the terminal line has no line break, so it could otherwise stay in the
    // buffer.
    std::fflush(stdout);
}

int bakeFolder(const std::string& sources, const std::string& folder, const std::string& only) {
    if (!bake::fs::is_directory(sources)) throw std::runtime_error(sources + " is not a folder");
    const bake::Plan plan = bake::planEverything(sources, only);
    for (const auto& warning : plan.warnings()) fmt::print(stderr, "ignored: {}\n", warning);
    if (!plan.selectedAnything()) throw std::runtime_error("nothing matches '" + only + "'");

    const bake::Outcome outcome = bake::bakeInto(folder, plan, kBakerEdition, showProgress);
    // All pictures of a range fail with the same words.
    const std::set<std::string> problems(outcome.problems.begin(), outcome.problems.end());
    for (const auto& problem : problems) fmt::print(stderr, "{}\n", problem);
    fmt::print("Assets: {} baked, {} unchanged, {} removed, {} problems\n", outcome.baked, outcome.unchanged,
               outcome.removed, problems.size());
    // Problems do not stop the summary, but they make the exit status 1, so that a calling build
    // notices them.
    return problems.empty() ? 0 : 1;
}

int run(int argc, char** argv) {
    CLI::App app("Bakes the sources of Vorpeld's assets into the files that the program loads.");
    std::vector<std::string> paths;
    std::string only;
    std::string sheet;
    std::string cell = "160x160";
    int columns = 8;
    app.add_option("paths", paths, "SOURCE_DIR OUT_DIR, or the pictures for --sheet")->required();
    app.add_option("--only", only, "Bake only files whose name or source path contains this");
    auto* sheetOption = app.add_option("--sheet", sheet, "Write a labelled contact sheet to this file");
    app.add_option("--columns", columns, "Pictures in a row")->check(CLI::PositiveNumber)->needs(sheetOption);
    app.add_option("--cell", cell, "Room for each picture, as WxH")->needs(sheetOption);
    // This macro returns from run by itself, after --help as well as after a wrong option.
    CLI11_PARSE(app, argc, argv);

    // Comes before the count of paths, since a sheet may take any number of them.
    if (!sheet.empty()) {
        bake::writeSheet(sheet, {paths.begin(), paths.end()}, columns, bake::toSize(cell));
        return 0;
    }
    if (paths.size() != 2) throw std::runtime_error("expected SOURCE_DIR and OUT_DIR");
    return bakeFolder(paths[0], paths[1], only);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vorpeld-bake: %s\n", error.what());
        return 1;
    }
}
