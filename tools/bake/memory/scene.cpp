/*
 * Builds a picture from a backdrop and a line of text that says what stands where. readBackdrop
 * draws the backdrop and reads its places from the SVG; compose turns the text into items, gives
 * each a square and checks the result; paint then draws the items over the backdrop. Positions are
 * fixed in compose, so questions can be answered from a scene without painting it. paint relies on
 * the checks made there, that each item's place exists and each drawing's colour is known.
 */
#include "bake/memory/scene.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace bake::memory {
namespace {

constexpr double kUsualSize = 58;
/// Anything smaller is hard to make out.
constexpr double kLeastSide = 32;
constexpr double kLeastGap = 2;
constexpr int kMostCopies = 9;

/// Reads "name", "name:colour" and either followed by "*copies".
void addItems(std::vector<Item>& items, const std::string& word, const Place& place,
              const Catalogue& catalogue) {
    const auto kindAndCopies = split(word, '*');
    const auto nameAndColour = split(kindAndCopies.front(), ':');
    const int copies = kindAndCopies.size() > 1 ? toInteger(kindAndCopies[1]) : 1;
    // The limit of nine holds for one word, not for the whole place.
    if (kindAndCopies.size() > 2 || nameAndColour.size() > 2 || copies < 1 || copies > kMostCopies) {
        throw std::runtime_error(fmt::format("'{}' is not of the form name:colour*copies", word));
    }
    Item item{nameAndColour.front(), nameAndColour.size() > 1 ? nameAndColour[1] : "", place.name};
    if (catalogue.thing(item.name).isDrawing) {
        // A drawing without a colour fails here too, as the empty string is looked up like any
        // other name.
        if (!catalogue.colours.contains(item.colour)) {
            throw std::runtime_error(item.name + " needs a colour of memory_colours.tsv");
        }
    } else if (!item.colour.empty()) {
        throw std::runtime_error(item.name + " is a pictograph and takes no colour");
    }
    for (int copy = 0; copy < copies; ++copy) {
        // Every second copy is mirrored, starting with the second.
        item.mirrored = copy % 2 == 1;
        items.push_back(item);
    }
}

/// Spreads things evenly along their place, and shrinks them if it is too short.
void lineUp(std::span<Item> items, const Place& place, const Catalogue& catalogue) {
    const auto count = static_cast<double>(items.size());
    const double length = place.right - place.left;
    double units = 0;
    for (const Item& item : items) units += catalogue.thing(item.name).size;
    // Four things of size 1 on a place from 20 to 220 with size 58 get min(58, (200 - 8) / 4) =
    // 48, and gaps of 2. Two things keep 58, with gaps of 42. Six would come to about 31, which is
    // below kLeastSide, and throw.
    const double unit = std::min(place.size, (length - count * kLeastGap) / units);
    const double gap = (length - unit * units) / count;

    // Half a gap at either end centres the line: the four things above start at 21, 71, 121 and
    // 171, and the last ends at 219.
    double x = place.left + gap / 2;
    bool raised = false;
    for (Item& item : items) {
        item.side = unit * catalogue.thing(item.name).size;
        if (item.side < kLeastSide) throw std::runtime_error(place.name + " is too crowded");
        item.x = x;
        // A place's y is the ground, so larger things reach higher from the same line.
        item.y = place.y - item.side - (raised ? place.stagger : 0);
        x += item.side + gap;
        raised = !raised;
    }
}

bool overlap(const Item& a, const Item& b) {
    // The comparisons are strict, so squares that only touch do not overlap.
    return a.x < b.x + b.side && b.x < a.x + a.side && a.y < b.y + b.side && b.y < a.y + a.side;
}

void expectInPlainView(const std::vector<Item>& items) {
    for (const Item& item : items) {
        if (item.x < 0 || item.y < 0 || item.x + item.side > kSceneSize.width ||
            item.y + item.side > kSceneSize.height) {
            throw std::runtime_error(
                fmt::format("{} ({}) reaches out of the picture", item.name, item.place));
        }
        // Looks only at the items before this one, which tests each pair once. Neighbours on one
        // place are already kept apart by lineUp, so a clash here is between two places.
        for (const Item& earlier : std::span(items.data(), &item)) {
            if (!overlap(item, earlier)) continue;
            throw std::runtime_error(
                fmt::format("{} ({}) covers {} ({})", item.name, item.place, earlier.name, earlier.place));
        }
    }
}

}  // namespace

const Place* Backdrop::place(const std::string& name) const {
    const auto found = std::ranges::find(places, name, &Place::name);
    return found == places.end() ? nullptr : &*found;
}

Backdrop readBackdrop(Studio& studio, const fs::path& folder, const std::string& name) {
    // The text is kept as drawn, and parsed below only to read from it.
    Backdrop backdrop{studio.draw(folder, fs::path("backdrops") / name, kSceneSize)};
    pugi::xml_document document;
    if (const auto parsed = document.load_string(backdrop.svg.c_str()); !parsed) {
        throw std::runtime_error(fmt::format("backdrop {}: {}", name, parsed.description()));
    }
    const pugi::xml_node root = document.document_element();
    backdrop.painted = words(root.child_value("desc"));
    // Only direct children of the root count, for <desc> as well. A missing attribute reads as 0,
    // except that the size falls back to kUsualSize.
    for (const pugi::xml_node place : root.children("place")) {
        const auto number = [&](const char* key, double usual = 0) {
            return place.attribute(key).as_double(usual);
        };
        backdrop.places.push_back({place.attribute("name").value(), number("from"), number("to"), number("y"),
                                   number("stagger"), number("size", kUsualSize), number("floating") != 0});
    }
    return backdrop;
}

Scene compose(Backdrop backdrop, const std::string& things, const Catalogue& catalogue) {
    Scene scene{std::move(backdrop)};
    for (const auto& group : split(things, '/')) {
        const auto names = words(group);
        if (names.size() < 2) throw std::runtime_error("expected a place and its things between slashes");
        const Place* place = scene.backdrop.place(names.front());
        if (!place) throw std::runtime_error("the backdrop has no place " + names.front());
        // Filling a place twice would lay its second line over the first, and would split up items
        // that must follow one another: subjectOf compares only the first and last item to see
        // whether a line lies in one place.
        if (std::ranges::count(scene.items, place->name, &Item::place) > 0) {
            throw std::runtime_error(place->name + " is filled twice");
        }
        const size_t first = scene.items.size();
        for (const auto& word : std::span(names).subspan(1)) addItems(scene.items, word, *place, catalogue);
        // The span is taken only after all words are added, because a growing vector may move its
        // items. It is never empty, as a group has at least one word and a word at least one copy.
        lineUp(std::span(scene.items).subspan(first), *place, catalogue);
    }
    expectInPlainView(scene.items);
    return scene;
}

std::string paint(const Scene& scene, const Catalogue& catalogue, Studio& studio, const fs::path& folder) {
    std::string svg = scene.backdrop.svg;
    for (const Item& item : scene.items) {
        const Thing& thing = catalogue.thing(item.name);
        Values values{{"left", numberText(item.x)},
                      {"top", numberText(item.y)},
                      {"side", numberText(item.side)},
                      {"mirrored", item.mirrored ? "1" : "0"},
                      {"floating", scene.backdrop.place(item.place)->floating ? "1" : "0"},
                      {thing.isDrawing ? "drawing" : "glyph", thing.look}};
        if (thing.isDrawing) values["colour"] = catalogue.colours.at(item.colour);
        // Each item is drawn on its own and appended, so later items follow earlier ones in the
        // SVG.
        svg += studio.draw(folder, "thing", kSceneSize, std::move(values));
    }
    return svg;
}

}  // namespace bake::memory
