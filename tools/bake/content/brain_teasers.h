#pragma once

#include "bake/core/plan.h"

namespace bake {

/// The question database, from content/brain_teasers.tsv.
void planBrainTeasers(Plan& plan);

}  // namespace bake
