#pragma once

#include <string>
#include <vector>

namespace support {

/// The lines after "solution:" in the source of a level, without comments and blank lines.
/// `game` is its folder in assets/levels/.
std::vector<std::string> storedSolution(const std::string& game, int level);

}  // namespace support
