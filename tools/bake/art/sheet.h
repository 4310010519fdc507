#pragma once

#include <vector>

#include "bake/core/error.h"
#include "bake/core/text.h"

namespace bake {

/// Writes a contact sheet: each picture in a cell, shrunk if it must be, above its name.
void writeSheet(const fs::path& sheet, const std::vector<fs::path>& pictures, int columns, Size cell);

}  // namespace bake
