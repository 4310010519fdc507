#pragma once

#include <optional>
#include <vector>

#include "games/parking/levels.h"

namespace parking {

struct Move {
    /// Its index in the level.
    int car;
    /// Rightwards or downwards.
    int cells;
};

/// The fewest moves that bring the hero to the top row.
std::optional<std::vector<Move>> solve(std::span<const Car> cars);

}  // namespace parking
