#pragma once

#include "bake/core/plan.h"

namespace bake {

/// The music of audio/tunes.tsv and the sound effects of audio/effects.tsv.
void planSounds(Plan& plan);

}  // namespace bake
