#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/art/template.h"
#include "bake/art/values.h"
#include "bake/core/text.h"

namespace bake {

/// Turns templates into plain SVG (docs/assets.md describes their language). For one thread only.
class Studio {
public:
    /// `art` holds palette.tsv and the groups' folders.
    explicit Studio(const fs::path& art);

    const Palette& palette() const { return palette_; }

    /// The SVG of a template at a size, as a fragment for pictureOf() or for a larger drawing. `name` is
    /// looked up in `folder`, then in common/, then as group/name.
    std::string draw(const fs::path& folder, const std::string& name, Size size, Values values = {});

private:
    /// One template being drawn.
    struct Frame {
        fs::path file;
        Values values;
        int depth = 0;
    };

    fs::path find(const fs::path& folder, const std::string& name) const;
    std::string drawFile(Frame frame);
    std::string drawPieces(const std::vector<Piece>& pieces, Frame& frame);
    std::string drawPiece(const Piece& piece, Frame& frame);
    std::string include(const std::string& arguments, const Frame& frame);
    std::string repeat(const Piece& piece, Frame& frame);

    fs::path art_;
    Palette palette_;
    std::map<fs::path, std::vector<Piece>> templates_;
};

}  // namespace bake
