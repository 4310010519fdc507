/*
 * Repairs UTF-8 and counts or steps through its characters. Counting and stepping look only for
 * bytes that start a character, without decoding any.
 */
#include "engine/resource/utf8.h"

#include <algorithm>
#include <memory>

#include <glib.h>

namespace engine::utf8 {
namespace {

// Continuation bytes have the form 10xxxxxx. In "é", the bytes C3 A9, only C3 starts a character.
bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

}  // namespace

std::string repaired(std::string_view text) {
    if (text.empty()) return {};
    // GLib returns a new string that must be released with `g_free`, also if the copy below
    // throws.
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), gssize(text.size())),
                                                         g_free);
    return valid.get();
}

std::size_t length(std::string_view text) {
    return std::count_if(text.begin(), text.end(), startsCharacter);
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) end = next(text, end);
    return text.substr(0, end);
}

std::size_t next(std::string_view text, std::size_t place) {
    while (place < text.size()) {
        if (++place == text.size() || startsCharacter(text[place])) break;
    }
    return place;
}

std::size_t previous(std::string_view text, std::size_t place) {
    while (place > 0) {
        if (startsCharacter(text[--place])) break;
    }
    return place;
}

}  // namespace engine::utf8
