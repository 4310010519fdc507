#pragma once

#include "bake/core/plan.h"

namespace bake {

/// A TMX map for each text grid in the folders of levels/. Plan the pictures first: a legend's tileset
/// must be one of them.
void planMaps(Plan& plan);

}  // namespace bake
