#pragma once

#include <string>

#include "bake/core/plan.h"
#include "bake/core/text.h"

namespace bake {

/// The recipe for a .png or .jpg of SVG elements whose units are pixels. They may use href="emoji:…".
Recipe pictureOf(const std::string& fragment, Size size);

}  // namespace bake
