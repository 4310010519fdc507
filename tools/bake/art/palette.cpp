/*
 * Resolves a colour and a shade word to a hex colour. The constructor fills the map of named
 * colours from a table; shade() gets a face and a lip from find(), then returns one of them or
 * mixes one towards black or white.
 */
#include "bake/art/palette.h"

#include <cmath>

#include <fmt/format.h>

#include "bake/core/table.h"

namespace bake {
namespace {

bool isHexColour(const std::string& text) {
    return text.size() == 7 && text[0] == '#' &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

/// Moves each channel the given share of the way to a grey level.
std::string towards(const std::string& colour, int level, double share) {
    std::string mixed = "#";
    for (const size_t at : {1, 3, 5}) {
        const int channel = std::stoi(colour.substr(at, 2), nullptr, 16);
        mixed += fmt::format("{:02X}", std::lround(std::lerp(channel, level, share)));
    }
    return mixed;
}

}  // namespace

Palette::Palette(const fs::path& file) {
    if (!fs::exists(file)) return;
    for (const Row& row : readTable(file)) {
        row.expectCells(3);
        // towards() passes fixed pairs of characters to std::stoi, so the map must hold colours of
        // this form only.
        row.expect(isHexColour(row.cells[1]) && isHexColour(row.cells[2]), "colours are written #RRGGBB");
        // emplace() does not overwrite, so a repeated name yields false here.
        row.expect(colours_.emplace(row.cells[0], Shades{row.cells[1], row.cells[2]}).second,
                   row.cells[0] + " is already in the palette");
    }
}

Palette::Shades Palette::find(const std::string& colour) const {
    // A literal colour is not looked up. Its lip is the face moved 24% towards black: #808080
    // gives 128 * 0.76 = 97.28, so #616161.
    if (isHexColour(colour)) return {colour, towards(colour, 0, 0.24)};
    const auto found = colours_.find(colour);
    if (found == colours_.end()) throw std::runtime_error("no colour '" + colour + "' in the palette");
    return found->second;
}

std::string Palette::shade(const std::string& colour, const std::string& shade) const {
    const Shades shades = find(colour);
    if (shade == "face") return shades.face;
    if (shade == "lip") return shades.lip;
    // Mixed from the lip, not the face: a lip of #616161 becomes #3F3F3F.
    if (shade == "dark") return towards(shades.lip, 0, 0.35);
    if (shade == "light") return towards(shades.face, 255, 0.4);
    if (shade == "pale") return towards(shades.face, 255, 0.78);
    throw std::runtime_error("no shade '" + shade + "': use face, lip, dark, light or pale");
}

}  // namespace bake
