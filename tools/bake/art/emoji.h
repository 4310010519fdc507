#pragma once

#include <string>
#include <string_view>

namespace bake {

/// Replaces each href="emoji:🐍" by the glyph as an embedded picture of 136 x 128, because librsvg
/// draws colour glyphs in <text> as black blots. Throws on what is not one glyph of the emoji font.
std::string embedEmoji(std::string_view svg);

/// A picture file's bytes in the form that an href takes.
std::string dataUri(std::string_view mediaType, std::string_view bytes);

}  // namespace bake
