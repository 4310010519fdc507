/*
 * Cuts texts into pieces and reads numbers and sizes from them. trim returns a view into its
 * argument, which must outlive the result, while split, words and characters return copies.
 * toNumber answers a bad text with nothing; toInteger, toSize and characters throw errors without
 * a place, which callers add.
 */
#include "bake/core/text.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <glib.h>

namespace bake {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr int kLargestSide = 8192;

template <class Number>
std::optional<Number> parse(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so 12px is refused. Blanks or a plus sign in front fail too,
    // as does a number too large for the type.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const auto end = text.find(separator);
        // There is one piece more than there are separators: a::b gives a, an empty piece and b.
        // An empty text gives one empty piece, so front and back can be used on the result.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> pieces;
    // The piece just taken tells how far to move on. The text is trimmed and not empty here, so
    // each piece has at least one character and the loop ends.
    for (text = trim(text); !text.empty(); text = trim(text.substr(pieces.back().size()))) {
        pieces.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
    }
    return pieces;
}

std::vector<std::string> characters(std::string_view text) {
    if (!text.empty() && !g_utf8_validate_len(text.data(), text.size(), nullptr)) {
        throw std::runtime_error("the text is not UTF-8");
    }
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // The step is read from the first byte alone, so without the check above a cut-off
        // character could lead past the end.
        pieces.emplace_back(text.substr(0, g_utf8_next_char(text.data()) - text.data()));
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (std::string_view("&<>\"'").find(c) == std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("&#{};", int{c});
        }
    }
    return escaped;
}

std::string spanText(size_t least, size_t most) {
    if (most == SIZE_MAX) return fmt::format("at least {}", least);
    return least == most ? std::to_string(least) : fmt::format("{} to {}", least, most);
}

std::optional<double> toNumber(std::string_view text) {
    return parse<double>(text);
}

int toInteger(std::string_view text) {
    if (const auto value = parse<int>(text)) return *value;
    throw std::runtime_error(fmt::format("'{}' is not a whole number", text));
}

Size toSize(std::string_view text) {
    const auto sides = split(text, 'x');
    // Without an x, front and back are the same piece and 480 would read as 480x480; the count of
    // sides below refuses that, and 1x2x3 too. An unreadable side becomes 0, which does not fit.
    const Size size{parse<int>(sides.front()).value_or(0), parse<int>(sides.back()).value_or(0)};
    const auto fits = [](int side) { return side > 0 && side <= kLargestSide; };
    if (sides.size() != 2 || !fits(size.width) || !fits(size.height)) {
        throw std::runtime_error(fmt::format("'{}' is not a size such as 480x800", text));
    }
    return size;
}

}  // namespace bake
