#pragma once

#include <string>
#include <string_view>

/// Apart from `repaired`, these expect valid UTF-8. Places are byte offsets.
namespace engine::utf8 {

/// Every broken sequence becomes U+FFFD.
std::string repaired(std::string_view text);

std::size_t length(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);

/// Both stay within the text.
std::size_t next(std::string_view text, std::size_t place);
std::size_t previous(std::string_view text, std::size_t place);

}  // namespace engine::utf8
