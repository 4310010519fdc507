#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake::rebus {

/// One glyph with its modifiers. The head of content/picture_idioms.tsv explains how they are written.
struct Item {
    enum class Kind { Pictograph, Drawing, Text };

    Kind kind = Kind::Text;
    std::string glyph;
    std::vector<std::string> looks;
    int copies = 1;
    // The first item of a stack is measured against an ordinary item, the others against the first.
    double width = 1;
    double height = 1;
    // The centre, within the first item of the stack.
    double x = 0.5;
    double y = 0.5;

    bool operator==(const Item&) const = default;
};

/// Items drawn over one another, the lowest first.
using Stack = std::vector<Item>;
/// Lines from top to bottom, each with its stacks from left to right.
using Rebus = std::vector<std::vector<Stack>>;

/// Throws on bad notation.
Rebus parse(std::string_view notation);

/// How many of the idiom's characters the rebus shows as text.
int countWrittenOut(const Rebus& rebus, std::string_view idiom);

}  // namespace bake::rebus
