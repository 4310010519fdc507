/*
 * Makes text from outside printable. One routine walks the text, copies printable UTF-8 characters
 * and escapes other bytes, while it counts the printed characters against a limit. For a whole
 * message, the inputs that it quotes are found and cut one by one, and what lies between them is
 * escaped in full.
 */
#include "engine/resource/printable.h"

#include <algorithm>
#include <cstdint>

#include <glib.h>

namespace engine {
namespace {

constexpr std::size_t longestShown = 60;

std::string escapeOf(char byte) {
    constexpr std::string_view digits = "0123456789abcdef";
    const auto value = std::uint8_t(byte);
    return {'\\', 'x', digits[value >> 4], digits[value & 15]};
}

/// `text` escaped, up to `limit` characters of what is printed; the rest is cut off with "…".
std::string printed(std::string_view text, std::size_t limit) {
    std::string result;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char* start = text.data() + at;
        const gunichar character = g_utf8_get_char_validated(start, gssize(text.size() - at));
        // GLib returns -1 or -2 for bytes that form no character, which as unsigned numbers lie
        // above the range. A control character of two bytes, such as U+0085, comes out as \xc2 and
        // then \x85.
        const bool isText = character < 0x110000 && !g_unichar_iscntrl(character);
        const std::size_t length = isText ? std::size_t(g_utf8_next_char(start) - start) : 1;
        std::string printedForm = isText ? std::string(start, length) : escapeOf(*start);
        const std::size_t width = isText ? 1 : printedForm.size();
        // An escape is never split: after 58 characters, one of width 4 would make 62, so "…"
        // takes its place.
        if (characters + width > limit) return result + "…";
        result += printedForm;
        characters += width;
        at += length;
    }
    return result;
}

}  // namespace

std::string escaped(std::string_view text) {
    // One byte prints as four characters at most, so this limit cuts nothing.
    return printed(text, text.size() * 4);
}

std::string shown(std::string_view value) {
    return printed(value, longestShown);
}

std::string showingInputs(std::string_view message, std::vector<std::string> inputs) {
    // This also drops empty inputs, which would match everywhere without moving `at` forward.
    std::erase_if(inputs, [](const std::string& input) { return shown(input) == input; });
    // Longest first, so that an input which begins with another one is matched whole.
    std::ranges::sort(inputs, std::greater{}, &std::string::size);
    std::string result;
    std::size_t plain = 0;
    for (std::size_t at = 0; at < message.size();) {
        const auto input = std::ranges::find_if(
            inputs, [&](const std::string& candidate) { return message.substr(at).starts_with(candidate); });
        if (input == inputs.end()) {
            ++at;
            continue;
        }
        result += escaped(message.substr(plain, at - plain)) + shown(*input);
        at += input->size();
        plain = at;
    }
    return result + escaped(message.substr(plain));
}

}  // namespace engine
