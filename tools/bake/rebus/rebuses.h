#pragma once

#include "bake/core/plan.h"

namespace bake {

/// The level pictures of the picture word guess, one for each row of content/picture_idioms.tsv.
void planRebuses(Plan& plan);

}  // namespace bake
