#pragma once

#include <string_view>

/// Text taken as a reader sees it: a flag, a letter with its accents or a family of emoji is one
/// character, however many code points make it. Places are byte offsets in valid UTF-8.
namespace engine::characters {

/// Both stay within the text, and step over one whole character.
std::size_t next(std::string_view text, std::size_t place);
std::size_t previous(std::string_view text, std::size_t place);

/// As many whole characters from the start as take no more than `codePoints` code points.
std::string_view first(std::string_view text, std::size_t codePoints);

}  // namespace engine::characters
