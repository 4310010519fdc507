#pragma once

#include <array>
#include <functional>
#include <string>

#include "bake/core/plan.h"
#include "bake/core/text.h"

namespace bake {

/// SVG elements whose units are design pixels, and the size of the picture that they make. They may
/// use href="emoji:…".
struct Drawing {
    std::string fragment;
    Size size;
};

/// Pixels to a design pixel. The program takes the densest that a window needs, so that a picture in
/// a window twice the design's size is as sharp as its text.
inline constexpr std::array kDensities{1, 2};

/// The recipe for a .png or .jpg of a drawing, `density` times its size.
Recipe pictureOf(const Drawing& drawing, int density = 1);
/// Where a picture goes at a density: beside the others at 1, in a folder such as `2x/` at another.
std::string atDensity(const std::string& name, int density);
/// Asks for a picture at every density. `draw` runs at most once.
void addPicture(Plan& plan, const std::string& name, const Where& where,
                const std::function<Drawing()>& draw);

}  // namespace bake
