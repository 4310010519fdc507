/*
 * Draws a template by walking its parsed pieces and joining the SVG that each gives. draw() finds
 * the file and starts a Frame, drawFile() parses the file on first use, and drawPieces() and
 * drawPiece() recurse into the bodies of If and Repeat. Those bodies share the frame, so what they
 * set stays set for the rest of the template, while include() starts a new frame. The parsed
 * templates last as long as the Studio.
 */
#include "bake/art/studio.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int kDeepestInclusion = 32;

/// Makes ids differ between inclusions, by what is drawn and not by when: a picture's SVG, and so its
/// fingerprint, must not depend on the pictures before it.
std::string idOf(const fs::path& file, const Values& values) {
    // Only the names of the folder and the file count, so the place of the tree on disk does not
    // matter.
    std::string all = file.parent_path().filename() / file.filename();
    for (const auto& [key, value] : values) all += fmt::format("\t{}={}", key, value);
    // An XML id may not begin with a digit, which a hex number can.
    return fmt::format("i{:x}", std::hash<std::string>()(all));
}

double numberIn(const Values& values, const std::string& key) {
    if (const auto number = toNumber(values.at(key))) return *number;
    throw std::runtime_error(fmt::format("{}={} is not a number", key, values.at(key)));
}

/// The left or top edge of an inclusion, given either as such or by its centre.
double edgeOf(const Values& values, const std::string& axis, double extent) {
    // The centre wins over the edge: cx=50 at a width of 20 gives 40.
    if (values.contains("c" + axis)) return numberIn(values, "c" + axis) - extent / 2;
    return values.contains(axis) ? numberIn(values, axis) : 0;
}

}  // namespace

Studio::Studio(const fs::path& art) : art_(art), palette_(art / "palette.tsv") {}

std::string Studio::draw(const fs::path& folder, const std::string& name, Size size, Values values) {
    values["w"] = std::to_string(size.width);
    values["h"] = std::to_string(size.height);
    return drawFile({find(folder, name), std::move(values)});
}

fs::path Studio::find(const fs::path& folder, const std::string& name) const {
    const std::string file = name.ends_with(".svg") ? name : name + ".svg";
    for (const fs::path& place : {folder, art_ / "common", art_}) {
        if (templates_.contains(place / file) || fs::is_regular_file(place / file)) return place / file;
    }
    throw std::runtime_error("no template '" + name + "'");
}

std::string Studio::drawFile(Frame frame) {
    // The first template has depth 0, so 32 nested inclusions pass. A template may include itself
    // if a condition ends the chain.
    if (frame.depth > kDeepestInclusion) throw std::runtime_error("templates include each other without end");
    if (!templates_.contains(frame.file)) templates_.emplace(frame.file, parseTemplate(frame.file));
    frame.values["id"] = idOf(frame.file, frame.values);
    // Inclusions add to the map while this list is being walked. std::map allows that because it
    // does not move its elements.
    return drawPieces(templates_.at(frame.file), frame);
}

std::string Studio::drawPieces(const std::vector<Piece>& pieces, Frame& frame) {
    std::string svg;
    for (const Piece& piece : pieces) {
        svg += blaming({frame.file, piece.line}, [&] { return drawPiece(piece, frame); });
    }
    return svg;
}

std::string Studio::drawPiece(const Piece& piece, Frame& frame) {
    switch (piece.kind) {
        case Piece::Kind::Text:
            return piece.text;
        case Piece::Kind::Placeholder:
            // Values are held unescaped and escaped only here, so markup in a value comes out as
            // text.
            return escapeXml(evaluate(piece.text, frame.values, palette_));
        case Piece::Kind::Include:
            return include(piece.text, frame);
        case Piece::Kind::Repeat:
            return repeat(piece, frame);
        case Piece::Kind::If: {
            const bool met = holds(substitute(piece.text, frame.values, palette_), frame.values);
            return drawPieces(met ? piece.body : piece.otherwise, frame);
        }
        case Piece::Kind::Default:
        case Piece::Kind::Set:
            for (const auto& [key, value] : parseAssignments(piece.text)) {
                // A default yields to any value already present, even an empty one.
                if (piece.kind == Piece::Kind::Default && frame.values.contains(key)) continue;
                frame.values.insert_or_assign(key, substitute(value, frame.values, palette_));
            }
    }
    return {};
}

std::string Studio::include(const std::string& arguments, const Frame& frame) {
    // The name ends at the first blank, so a placeholder in it must be written without blanks.
    const std::string name = arguments.substr(0, arguments.find_first_of(" \t\r\n"));
    Values values;
    // The included template sees no other values of its includer unless they are passed as
    // arguments.
    for (const char* key : {"w", "h", "n"}) {
        if (frame.values.contains(key)) values[key] = frame.values.at(key);
    }
    for (const auto& [key, value] : parseAssignments(arguments.substr(name.size()))) {
        // Computed from the includer's values, not from those being built: after w=10, {{w}} still
        // means the outer width.
        values[key] = substitute(value, frame.values, palette_);
        // Order matters: box=40 h=20 gives 40 by 20, but h=20 box=40 gives 40 by 40.
        if (key == "box") values["w"] = values["h"] = values[key];
    }
    const double width = numberIn(values, "w");
    const double height = numberIn(values, "h");
    const std::string x = numberText(edgeOf(values, "x", width));
    const std::string y = numberText(edgeOf(values, "y", height));
    const fs::path file = find(frame.file.parent_path(), substitute(name, frame.values, palette_));
    // Without a viewBox nothing is scaled, so the template itself has to draw to its w and h.
    return fmt::format(R"(<svg x="{}" y="{}" width="{}" height="{}">{}</svg>)", x, y, width, height,
                       drawFile({file, std::move(values), frame.depth + 1}));
}

std::string Studio::repeat(const Piece& piece, Frame& frame) {
    const auto assignments = parseAssignments(piece.text);
    if (assignments.size() != 1) throw std::runtime_error("expected <?repeat i=1..5?> or <?repeat c=a,b?>");
    const auto& [key, list] = assignments.front();
    std::string svg;
    int index = 0;
    for (const auto& item : itemsOf(substitute(list, frame.values, palette_))) {
        // c=red,blue runs the body with c_index 1, then 2. Both keys keep their last value after
        // the loop.
        frame.values[key] = item;
        frame.values[key + "_index"] = std::to_string(++index);
        svg += drawPieces(piece.body, frame);
    }
    return svg;
}

}  // namespace bake
