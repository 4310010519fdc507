#pragma once

#include "engine/resource/bitmap.h"

namespace engine {

/// Blends `picture` over `target` through `toTarget`, which takes the picture's pixels to the target's,
/// sampling it bilinearly, at `opacity` and only within the whole pixels of `clip`. Both bitmaps hold
/// premultiplied pixels.
///
/// This is for turned pictures. Cairo samples those over the whole of their bounding box and several times
/// slower than it copies, and a picture that spins for ever can fill half the window.
void paintTurned(Bitmap& target, const Rect& clip, const Bitmap& picture, const Transform& toTarget,
                 float opacity);

}  // namespace engine
