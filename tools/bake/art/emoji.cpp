/*
 * Draws emoji with Pango and Cairo and puts them into SVG text as PNG data URIs. `embedEmoji`
 * copies the text piece by piece and asks `glyph` for each mark it meets. Pictures are kept for
 * the life of the process, so a repeated emoji is drawn once. One mutex covers both lookup and
 * drawing, so threads take turns.
 */
#include "bake/art/emoji.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include "bake/core/owned.h"

namespace bake {
namespace {

// The font holds bitmaps of this one size.
constexpr const char* kFont = "Noto Color Emoji 109px";
constexpr int kWidth = 136;
constexpr int kHeight = 128;

// Cairo hands over the PNG in pieces, which may contain zero bytes, so each is appended by its
// length.
cairo_status_t appendTo(void* text, const unsigned char* bytes, unsigned length) {
    static_cast<std::string*>(text)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string renderGlyph(const std::string& emoji) {
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    const Owned<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(cairo.get()));
    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(kFont));
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    // Without this, Pango would quietly take a missing character from another font instead of
    // counting it as unknown.
    pango_attr_list_insert(attributes.get(), pango_attr_fallback_new(FALSE));
    pango_layout_set_attributes(layout.get(), attributes.get());
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), emoji.c_str(), -1);

    // A sequence that the font cannot join falls apart into several glyphs, and so is too wide.
    PangoRectangle ink{};
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    // Widths from 134 to 138 pass. Two glyphs side by side are about 272 wide and fail, as does an
    // empty string, whose ink is 0 wide.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0 || std::abs(ink.width - kWidth) > 2) {
        throw std::runtime_error("'" + emoji + "' is not one glyph of Noto Color Emoji");
    }
    pango_cairo_show_layout(cairo.get(), layout.get());

    std::string png;
    if (cairo_surface_write_to_png_stream(surface.get(), appendTo, &png) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot draw '" + emoji + "'");
    }
    return dataUri("image/png", png);
}

std::string glyph(const std::string& emoji) {
    static std::mutex mutex;
    static std::map<std::string, std::string> glyphs;
    const std::scoped_lock guard(mutex);
    // If drawing throws, nothing is stored, and the next call tries again.
    if (!glyphs.contains(emoji)) glyphs.emplace(emoji, renderGlyph(emoji));
    return glyphs.at(emoji);
}

}  // namespace

std::string dataUri(std::string_view mediaType, std::string_view bytes) {
    // GLib allocates the encoded text, so it has to be released with `g_free`.
    const Owned<char, g_free> encoded(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
    return fmt::format("data:{};base64,{}", mediaType, encoded.get());
}

std::string embedEmoji(std::string_view svg) {
    constexpr std::string_view kMark = "href=\"emoji:";
    std::string result;
    // `svg` shrinks to the part not yet copied. For href="emoji:🐍" the mark is dropped, 🐍 is read
    // up to the quote and its data URI is written. The closing quote stays in `svg` and is copied
    // with the next piece.
    for (size_t at = svg.find(kMark); at != std::string_view::npos; at = svg.find(kMark)) {
        result += svg.substr(0, at);
        svg.remove_prefix(at + kMark.size());
        const std::string emoji(svg.substr(0, svg.find('"')));
        result += "href=\"" + glyph(emoji);
        svg.remove_prefix(emoji.size());
    }
    // Adds what follows the last mark; text without marks comes back unchanged.
    return result += svg;
}

}  // namespace bake
