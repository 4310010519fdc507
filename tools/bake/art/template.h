#pragma once

#include <string>
#include <vector>

#include "bake/core/error.h"

namespace bake {

/// A run of SVG, a {{placeholder}} or a <?directive?> of a template.
struct Piece {
    enum class Kind { Text, Placeholder, Default, Set, Include, Repeat, If };

    Kind kind = Kind::Text;
    int line = 0;
    std::string text;
    std::vector<Piece> body;       // of Repeat and If
    std::vector<Piece> otherwise;  // of If
};

/// Reads a template file, dropping its comments. Throws a SourceError on bad syntax.
std::vector<Piece> parseTemplate(const fs::path& file);

}  // namespace bake
