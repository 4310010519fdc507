#pragma once

#include <string>

namespace shell {

/// The memory quiz stores a level's best result here, 0 to 3 stars, and its level list shows it.
inline std::string memoryQuizStarKey(int level) {
    return "game599_gate_star_" + std::to_string(level);
}

}  // namespace shell
