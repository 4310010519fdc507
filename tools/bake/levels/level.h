#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bake/levels/legend.h"

namespace bake {

struct Level {
    struct Object {
        std::string group;
        std::vector<std::pair<std::string, std::string>> values;
    };

    /// Symbols of the legend, top row first; all rows are equally long.
    std::vector<std::vector<std::string>> grid;
    std::vector<Object> objects;

    Size size() const { return {static_cast<int>(grid.front().size()), static_cast<int>(grid.size())}; }
};

/// Reads a level's text up to its solution, and checks it against the legend.
Level readLevel(const fs::path& file, const Legend& legend);

}  // namespace bake
