/*
 * Composes the SVG of a rebus from numbered definitions and references to them. Each item starts
 * as a template drawing, is then repeated, and then passes through its looks, every step wrapping
 * the id of the step before. All parts keep the template size until the finished one is scaled
 * into its box from the layout.
 */
#include "bake/rebus/painter.h"

#include <fmt/format.h>

#include "bake/art/lettering.h"
#include "bake/rebus/layout.h"

namespace bake::rebus {
namespace {

constexpr int kTemplateSide = 100;
constexpr Size kTemplateSize{kTemplateSide, kTemplateSide};

/// Shows a part in a box.
std::string place(const std::string& id, const Box& box) {
    // A box 70 wide and 35 high at 140, 20 gives the matrix 0.7 0 0 0.35 140 20, so the two
    // directions may stretch differently.
    return fmt::format(R"svg(<use href="#{}" transform="matrix({:.4f} 0 0 {:.4f} {:.2f} {:.2f})"/>)svg", id,
                       box.width / kTemplateSide, box.height / kTemplateSide, box.x, box.y);
}

/// Builds items from parts that refer to one another by id, since a look may show its body many times.
class Parts {
public:
    Parts(Studio& studio, const fs::path& folder) : studio_(studio), folder_(folder) {}

    /// The id of the finished item.
    std::string add(const Item& item) {
        std::string id = define(glyphOf(item));
        if (item.copies > 1) {
            std::string copies;
            // The copies share one template square, so the group has the size of a single part and
            // the looks below change it as a whole.
            for (const Box& box : tile(item.copies, kTemplateSide)) copies += place(id, box);
            id = define(copies);
        }
        // Looks apply in written order: the second gets the result of the first as its body.
        for (const auto& look : item.looks) id = define(draw(fs::path("looks") / look, {{"body", id}}));
        return id;
    }

    const std::string& definitions() const { return definitions_; }

private:
    std::string draw(const std::string& name, Values values = {}) {
        return studio_.draw(folder_, name, kTemplateSize, std::move(values));
    }

    std::string glyphOf(const Item& item) {
        if (item.kind == Item::Kind::Drawing) return draw(fs::path("drawings") / item.glyph);
        if (item.kind == Item::Kind::Pictograph) return draw("pictograph", {{"glyph", item.glyph}});
        return draw("text", {{"text", item.glyph}, {"ems", numberText(emsOf(item.glyph))}});
    }

    // The counter belongs to one Parts, so ids are unique within one picture and start at part1.
    std::string define(const std::string& svg) {
        std::string id = fmt::format("part{}", ++count_);
        definitions_ += fmt::format(R"(<g id="{}">{}</g>)", id, svg);
        return id;
    }

    Studio& studio_;
    const fs::path& folder_;
    std::string definitions_;
    int count_ = 0;
};

}  // namespace

std::string paint(const Rebus& rebus, int side, Studio& studio, const fs::path& folder) {
    Parts parts(studio, folder);
    std::string svg = studio.draw(folder, "paper", {side, side});
    // Adding an item also fills the definitions, so they can be read only after this loop. Later
    // items paint over earlier ones.
    for (const auto& [item, box] : layOut(rebus, side)) svg += place(parts.add(item), box);
    return "<defs>" + parts.definitions() + "</defs>" + svg;
}

}  // namespace bake::rebus
