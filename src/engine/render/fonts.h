#pragma once

#include <pango/pangocairo.h>

#include "engine/render/text_block.h"

namespace engine::fonts {

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};
template <class Object>
using Owned = std::unique_ptr<Object, Unref>;

/// All text is laid out at this one size and scaled, because matching a font is slow and is done
/// again for every size. Glyphs are still drawn at the size at which they are shown.
inline constexpr float layoutSize = 32;

/// A font file that cannot be read is reported, and the system font stands in.
Owned<PangoLayout> newLayout(const Font& font);

/// Finds and opens the system font on another thread, so that the first text need not wait for it.
void prepare();
/// Must come between `prepare` and the end of the process.
void finishPreparing();

}  // namespace engine::fonts
