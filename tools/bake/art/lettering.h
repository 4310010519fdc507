#pragma once

#include <string>

#include <pugixml.hpp>

namespace bake {

/// The font of a text that names no other.
inline constexpr const char* kTextFont = "Noto Sans CJK SC";

/// The width of a bold text in font sizes. Throws on a character that the text font does not have.
double emsOf(const std::string& text);

/// Replaces text-anchor="middle" by a measured start, because librsvg misjudges the width of a text
/// that is stretched unevenly. Texts with spans, or with lengths that carry units, are left to it.
void centreTexts(pugi::xml_document& svg);

}  // namespace bake
