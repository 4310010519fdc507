/*
 * Finds the items of a scene that a sentence with bracketed words is about. subjectOf cuts the
 * sentence up, Terms sorts the words by kind, and itemsFitting keeps the items that agree with all
 * of them. A position is applied last, by itemAt, because it picks one item from the line that the
 * other words have left.
 */
#include "bake/memory/subject.h"

#include <algorithm>
#include <optional>
#include <span>

namespace bake::memory {
namespace {

/// Singles out one item of a line.
struct Position {
    enum class From { Left, Right, Neighbour };
    std::string_view word;
    From from;
    // Added to the index of the first item, the last item or the item whose neighbour is meant, so
    // steps from the right are 0 or negative.
    int steps;
};

constexpr Position kPositions[] = {
    {"最左边", Position::From::Left, 0},     {"左起第二", Position::From::Left, 1},
    {"左起第三", Position::From::Left, 2},   {"最右边", Position::From::Right, 0},
    {"右起第二", Position::From::Right, -1}, {"右起第三", Position::From::Right, -2},
    {"左边", Position::From::Neighbour, -1}, {"右边", Position::From::Neighbour, 1},
};

struct Terms {
    std::vector<std::string> places;
    std::vector<std::string> names;
    std::vector<std::string> colours;
    std::optional<Position> position;

    void add(const std::string& word, const Scene& scene, const Catalogue& catalogue) {
        // The first match wins: a word that is both a place and a thing counts as the place.
        if (scene.backdrop.place(word)) return places.push_back(word);
        if (catalogue.things.contains(word)) return names.push_back(word);
        if (catalogue.colours.contains(word)) return colours.push_back(word);
        const auto* found = std::ranges::find(kPositions, word, &Position::word);
        if (found == std::end(kPositions)) {
            throw std::runtime_error("[" + word + "] is no place, thing, colour or position");
        }
        if (position) throw std::runtime_error("a question takes only one position");
        position = *found;
    }

    bool fit(const Item& item) const {
        const auto allows = [](const std::vector<std::string>& wanted, const std::string& word) {
            // Words of one kind are alternatives and the kinds are combined: a place with two
            // things means either thing, but only there. A kind that is not mentioned allows
            // everything.
            return wanted.empty() || std::ranges::count(wanted, word) > 0;
        };
        return allows(places, item.place) && allows(names, item.name) && allows(colours, item.colour);
    }
};

std::vector<Item> itemsFitting(const Terms& terms, const Scene& scene) {
    std::vector<Item> items;
    std::ranges::copy_if(scene.items, std::back_inserter(items),
                         [&](const Item& item) { return terms.fit(item); });
    return items;
}

// The line must not be empty. Left and right count only the items that fit: the second chick from
// the left may have a duck between it and the first.
Item itemAt(const Position& position, std::vector<Item> line, const Scene& scene) {
    // A copy, because the line is replaced below when a neighbour is wanted.
    const Item first = line.front();
    if (line.back().place != first.place) throw std::runtime_error("a position needs things in one place");
    ptrdiff_t start = position.from == Position::From::Right ? std::ssize(line) - 1 : 0;
    if (position.from == Position::From::Neighbour) {
        if (line.size() > 1) throw std::runtime_error("it is not clear whose neighbour is meant");
        // A neighbour may be anything, so the line now becomes everything in that place. If the
        // named thing is second of three, start is 1 and "右边" leads to index 2, the last.
        line = itemsFitting({.places = {first.place}}, scene);
        // Items of one place differ in x even when they are copies of the same thing.
        start = std::ranges::find(line, first.x, &Item::x) - line.begin();
    }
    const ptrdiff_t index = start + position.steps;
    if (index < 0 || index >= std::ssize(line)) {
        throw std::runtime_error("nothing stands at " + std::string(position.word));
    }
    return line[index];
}

}  // namespace

Subject subjectOf(const std::string& sentence, const Scene& scene, const Catalogue& catalogue) {
    const auto pieces = split(sentence, '[');
    std::string text = pieces.front();
    Terms terms;
    for (const auto& piece : std::span(pieces).subspan(1)) {
        const auto wordAndRest = split(piece, ']');
        // Each piece after a "[" must hold exactly one "]", which splits it into the word and the
        // text that follows.
        if (wordAndRest.size() != 2) throw std::runtime_error("the brackets do not match in " + sentence);
        terms.add(wordAndRest[0], scene, catalogue);
        text += wordAndRest[0] + wordAndRest[1];
    }
    auto items = itemsFitting(terms, scene);
    if (items.empty()) throw std::runtime_error("nothing in the scene fits " + sentence);
    if (terms.position) items = {itemAt(*terms.position, items, scene)};
    // After a position, the item may be a neighbour whose name is not among these names.
    return {text, terms.names, items};
}

}  // namespace bake::memory
