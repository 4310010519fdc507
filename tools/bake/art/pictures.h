#pragma once

#include "bake/core/plan.h"

namespace bake {

/// The pictures that the tables of every group in art/ list: name, size, template and values.
void planPictures(Plan& plan);

}  // namespace bake
