/*
 * Gathers the lines that follow the solution mark in a level's text file; a file that cannot be
 * opened gives an empty list.
 */
#include "support/solutions.h"

#include <fstream>

#include <fmt/format.h>

#include "support/folders.h"

namespace support {

std::vector<std::string> storedSolution(const std::string& game, int level) {
    std::ifstream source(assetSources() / "levels" / game / fmt::format("{:02}.txt", level));
    std::vector<std::string> lines;
    bool reached = false;
    for (std::string line; std::getline(source, line);) {
        if (reached && !line.empty() && !line.starts_with("//")) lines.push_back(line);
        // Comes after the test above, so the mark's own line is not taken.
        reached = reached || line.starts_with("solution:");
    }
    return lines;
}

}  // namespace support
