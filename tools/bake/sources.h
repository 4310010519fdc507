#pragma once

#include <string>

#include "bake/core/plan.h"

namespace bake {

/// Reads every kind of source below `folder`.
Plan planEverything(const fs::path& folder, const std::string& only = {});

}  // namespace bake
