#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/core/error.h"

namespace bake {

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view bytes);

// Listings are sorted, leave out hidden entries, and are empty for a folder that does not exist.
std::vector<fs::path> foldersIn(const fs::path& folder);
/// `extension` includes its dot; an empty one matches every file.
std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension = {});

}  // namespace bake
