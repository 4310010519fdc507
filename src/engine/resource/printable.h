#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// `text` as an error may print it: each byte that is not part of UTF-8 text, and each control character,
/// as \xNN, so that a file of garbage cannot work the terminal.
std::string escaped(std::string_view text);

/// A value or a key from outside as an error shows it: escaped, and cut after 60 characters with "…".
std::string shown(std::string_view value);

/// `message` with each of `inputs` that it repeats shown, and the rest escaped. The parser's own messages
/// quote what they were given in full.
std::string showingInputs(std::string_view message, std::vector<std::string> inputs);

}  // namespace engine
