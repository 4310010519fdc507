#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/core/plan.h"

namespace bake {

struct Outcome {
    size_t baked = 0;
    size_t unchanged = 0;
    size_t removed = 0;
    /// Those of the plan, then those met while baking.
    std::vector<std::string> problems;
};

/// Told of each finished job, one call at a time.
using Progress = std::function<void(size_t done, size_t total)>;

/// Brings `folder` up to date with the plan, on all processors. `edition` identifies the baker: what
/// another edition made is made again. Only files that a baker made are ever removed.
Outcome bakeInto(const fs::path& folder, const Plan& plan, const std::string& edition,
                 const Progress& progress = {});

}  // namespace bake
