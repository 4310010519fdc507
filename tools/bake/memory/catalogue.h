#pragma once

#include <map>
#include <string>

#include "bake/core/plan.h"

namespace bake::memory {

struct Thing {
    /// A pictograph, or the name of a drawing.
    std::string look;
    /// A drawing is painted in a colour that the scene chooses; a pictograph has its own.
    bool isDrawing = false;
    /// A factor on the size that a place gives its things.
    double size = 1;
};

/// What scenes are made of and questions may speak of, by the names that the player reads.
struct Catalogue {
    std::map<std::string, Thing> things;
    /// As "#RRGGBB".
    std::map<std::string, std::string> colours;

    /// Throws on an unknown name.
    const Thing& thing(const std::string& name) const;
};

Catalogue readCatalogue(Plan& plan);

}  // namespace bake::memory
