/*
 * Turns the written form of a rebus into lines, stacks and items, and counts which characters of
 * an idiom occur in its glyphs. The text is cut at slashes, then into words, then at plus signs,
 * and one pattern takes each piece apart. A piece's position in its stack decides its default size
 * and whether it may have a place.
 */
#include "bake/rebus/notation.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include <glib.h>

#include "bake/core/text.h"

namespace bake::rebus {
namespace {

constexpr double kOverlaySize = 0.5;

// Judges by the first character alone. The glyph must not be empty, which the pattern in parseItem
// ensures.
Item::Kind kindOf(const std::string& glyph) {
    if (g_ascii_islower(glyph.front())) return Item::Kind::Drawing;
    const bool symbol = g_unichar_type(g_utf8_get_char(glyph.c_str())) == G_UNICODE_OTHER_SYMBOL;
    return symbol ? Item::Kind::Pictograph : Item::Kind::Text;
}

double fromPercent(const std::string& number) {
    return toInteger(number) / 100.0;
}

Item parseItem(const std::string& text, bool overlay) {
    enum Group { Glyph = 1, Looks, Copies, Width, Height, X, Y };
    // As an overlay, sun.red*3:150x50@25,75 gives the drawing sun with the look red, 3 copies,
    // width 1.5, height 0.5 and centre 0.25, 0.75. Copies stop at 99, and sizes start at 1
    // percent.
    static const std::regex kForm(R"(([^.*:@]+)((?:\.[a-z]+)*)(?:\*([1-9]\d?))?)"
                                  R"((?::([1-9]\d*)(?:x([1-9]\d*))?)?(?:@(-?\d+),(-?\d+))?)");
    std::smatch match;
    if (!std::regex_match(text, match, kForm)) {
        throw std::runtime_error("'" + text + "' is not of the form glyph.look*copies:size@x,y");
    }

    Item item;
    item.glyph = match[Glyph];
    item.kind = kindOf(item.glyph);
    if (match.length(Looks) > 0) item.looks = split(match.str(Looks).substr(1), '.');
    if (match[Copies].matched) item.copies = toInteger(match.str(Copies));
    if (overlay) item.width = kOverlaySize;
    if (match[Width].matched) item.width = fromPercent(match[Width]);
    // Without its own number the height follows the width, so the width must be settled first.
    item.height = match[Height].matched ? fromPercent(match[Height]) : item.width;
    if (match[X].matched) {
        if (!overlay) throw std::runtime_error("'" + text + "' has a place, but lies over nothing");
        item.x = fromPercent(match[X]);
        item.y = fromPercent(match[Y]);
    }
    return item;
}

}  // namespace

Rebus parse(std::string_view notation) {
    Rebus rebus;
    for (const auto& lineText : split(notation, '/')) {
        auto& line = rebus.emplace_back();
        for (const auto& stackText : words(lineText)) {
            Stack& stack = line.emplace_back();
            for (const auto& itemText : split(stackText, '+')) {
                // The flag is worked out before the push, so it is false for the first item only.
                stack.push_back(parseItem(itemText, !stack.empty()));
            }
        }
        if (line.empty()) throw std::runtime_error("a line of the rebus is empty");
    }
    return rebus;
}

int countWrittenOut(const Rebus& rebus, std::string_view idiom) {
    std::string shown;
    for (const auto& line : rebus) {
        for (const Stack& stack : line) {
            for (const Item& item : stack) shown += item.glyph;
        }
    }
    return std::ranges::count_if(characters(idiom), [&](const std::string& character) {
        return shown.find(character) != std::string::npos;
    });
}

}  // namespace bake::rebus
