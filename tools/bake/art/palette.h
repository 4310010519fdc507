#pragma once

#include <map>
#include <string>

#include "bake/core/error.h"

namespace bake {

/// The named colours, each with the darker shade for its lip.
class Palette {
public:
    /// Rows of name, face and lip. A file that does not exist gives an empty palette.
    explicit Palette(const fs::path& file);

    /// `colour` is a name or "#RRGGBB"; `shade` is face, lip, dark, light or pale. Throws on others.
    std::string shade(const std::string& colour, const std::string& shade) const;

private:
    struct Shades {
        std::string face;
        std::string lip;
    };
    Shades find(const std::string& colour) const;

    std::map<std::string, Shades> colours_;
};

}  // namespace bake
