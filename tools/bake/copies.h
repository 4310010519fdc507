#pragma once

#include "bake/core/plan.h"

namespace bake {

/// The heading font, copied from where its package installed it.
void planFonts(Plan& plan);

/// Everything below pages/, unchanged and under the same relative paths.
void planPages(Plan& plan);

}  // namespace bake
