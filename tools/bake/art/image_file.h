#pragma once

#include <cairo.h>

#include "bake/core/error.h"

namespace bake {

/// Writes an ARGB32 surface as .png or .jpg, by the file's extension. An opaque picture gets no alpha
/// channel, which lets the program draw it without blending.
void writeImage(cairo_surface_t* surface, const fs::path& file);

}  // namespace bake
