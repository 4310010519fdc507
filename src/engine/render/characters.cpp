#include "engine/render/characters.h"

#include <algorithm>
#include <vector>

#include <pango/pango.h>

#include "engine/resource/utf8.h"

namespace engine::characters {
namespace {

/// The places where a caret may stand, from 0 to the end, as Pango finds them.
std::vector<std::size_t> caretPlaces(std::string_view text) {
    const std::size_t count = utf8::length(text);
    std::vector<PangoLogAttr> attributes(count + 1);
    pango_get_log_attrs(text.data(), int(text.size()), -1, pango_language_from_string("zh-cn"),
                        attributes.data(), int(attributes.size()));
    std::vector<std::size_t> places;
    std::size_t place = 0;
    for (const PangoLogAttr& attribute : attributes) {
        if (attribute.is_cursor_position) places.push_back(place);
        place = utf8::next(text, place);
    }
    return places;
}

}  // namespace

std::size_t next(std::string_view text, std::size_t place) {
    const auto places = caretPlaces(text);
    const auto found = std::ranges::upper_bound(places, place);
    return found == places.end() ? text.size() : *found;
}

std::size_t previous(std::string_view text, std::size_t place) {
    const auto places = caretPlaces(text);
    const auto found = std::ranges::lower_bound(places, place);
    return found == places.begin() ? 0 : *std::prev(found);
}

std::string_view first(std::string_view text, std::size_t codePoints) {
    const std::size_t cut = utf8::firstCharacters(text, codePoints).size();
    if (cut == text.size()) return text;
    // Whether a character ends at the cut depends on what precedes it and on the one code point that
    // follows it, so the rest of a long paste is not read.
    const auto places = caretPlaces(text.substr(0, utf8::next(text, cut)));
    return text.substr(0, *std::prev(std::ranges::upper_bound(places, cut)));
}

}  // namespace engine::characters
