#pragma once

#include <string>

#include "bake/art/studio.h"
#include "bake/rebus/notation.h"

namespace bake::rebus {

/// The SVG of a square picture, from the templates in `folder`. Each of them but the paper draws on
/// 100 x 100; a look gets the id of what it changes as `body`. Throws on an unknown drawing, look or
/// character.
std::string paint(const Rebus& rebus, int side, Studio& studio, const fs::path& folder);

}  // namespace bake::rebus
