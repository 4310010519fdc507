#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string_view trim(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> split(std::string_view text, char separator);
/// The pieces between runs of blanks.
std::vector<std::string> words(std::string_view text);
/// The UTF-8 characters of a text, one string each. Throws on broken UTF-8.
std::vector<std::string> characters(std::string_view text);
std::string escapeXml(std::string_view text);
/// "3", "1 to 3" or, with `most` at SIZE_MAX, "at least 3".
std::string spanText(size_t least, size_t most);

/// Nothing unless the whole text is a number.
std::optional<double> toNumber(std::string_view text);
/// Throws unless the whole text is a whole number.
int toInteger(std::string_view text);

struct Size {
    int width = 0;
    int height = 0;
};
/// Reads "480x800". Throws on anything else.
Size toSize(std::string_view text);

}  // namespace bake
