/*
 * Lays pictures out in a grid as one SVG and renders it to a file at once, without a plan.
 * writeSheet() sizes the grid and places a fragment from drawCell() for each picture. The pictures
 * are embedded as data, since the renderer reads the SVG from memory with no base file to resolve
 * a path against.
 */
#include "bake/art/sheet.h"

#include <algorithm>

#include <fmt/format.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "bake/art/emoji.h"
#include "bake/art/render.h"
#include "bake/core/files.h"

namespace bake {
namespace {

constexpr int kGap = 8;
constexpr int kLabelHeight = 18;

std::string drawCell(const fs::path& picture, Size cell) {
    Size size;
    if (!gdk_pixbuf_get_file_info(picture.c_str(), &size.width, &size.height)) {
        throw std::runtime_error(picture.string() + " is not a picture");
    }
    // Capped at 1, so small pictures are not enlarged: 400 by 200 in a cell of 100 by 100 gives
    // 0.25, drawn 100 by 50.
    const double scale = std::min({1.0, 1.0 * cell.width / size.width, 1.0 * cell.height / size.height});
    const double width = size.width * scale;
    const double height = size.height * scale;
    const char* mediaType = picture.extension() == ".png" ? "image/png" : "image/jpeg";
    // Mid grey shows both white and dark edges, and how far the picture's bounds reach.
    return fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="#8A94A3"/>)"
                       R"(<image x="{0}" y="{1}" width="{2}" height="{3}" href="{4}"/>)"
                       R"(<text x="{5}" y="{6}" font-size="12" text-anchor="middle" fill="white">{7}</text>)",
                       (cell.width - width) / 2, (cell.height - height) / 2, width, height,
                       dataUri(mediaType, readFile(picture)), cell.width / 2, cell.height + kLabelHeight - 4,
                       escapeXml(picture.stem().string()));
}

}  // namespace

void writeSheet(const fs::path& sheet, const std::vector<fs::path>& pictures, int columns, Size cell) {
    const int count = static_cast<int>(pictures.size());
    const Size step{cell.width + kGap, cell.height + kLabelHeight + kGap};
    // `columns` divides, so it must be at least 1. Seven pictures in 3 columns take (7 + 2) / 3 =
    // 3 rows; no pictures leave a background of one gap each way.
    const Size size{std::min(columns, count) * step.width + kGap,
                    (count + columns - 1) / columns * step.height + kGap};
    std::string svg = R"(<rect width="100%" height="100%" fill="#2B2735"/>)";
    for (int i = 0; i < count; ++i) {
        // The raw string needs a named delimiter, as the bracket and quote after translate would
        // end a plain one.
        svg += fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", kGap + i % columns * step.width,
                           kGap + i / columns * step.height, drawCell(pictures[i], cell));
    }
    pictureOf({svg, size}).make(sheet);
}

}  // namespace bake
