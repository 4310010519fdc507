/*
 * Measures text with Pango so that lettering can be placed by its real width. Both entry points
 * lay text out through layoutOf() at one large size, and emsIn() turns the result into ems, so a
 * width holds for any font size. centreTexts() hands each text that inherits a middle anchor to
 * centre(), which rewrites its attributes in place.
 */
#include "bake/art/lettering.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include "bake/core/owned.h"
#include "bake/core/text.h"

namespace bake {
namespace {

// Large, so that rounding to pixels does not show in a width.
constexpr double kMeasuringSize = 1000;

using Layout = Owned<PangoLayout, g_object_unref>;

/// `attributes` are those of a span in Pango's markup.
Layout layoutOf(const std::string& text, const std::string& attributes) {
    const Owned<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    Layout layout(pango_layout_new(context.get()));
    // The text is escaped here, but the attributes go in as they are, so callers must escape them.
    const std::string markup =
        fmt::format(R"(<span font="{}px" {}>{}</span>)", kMeasuringSize, attributes, escapeXml(text));
    pango_layout_set_markup(layout.get(), markup.c_str(), -1);
    return layout;
}

double emsIn(const Layout& layout) {
    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    return width / kMeasuringSize;
}

std::string inherited(pugi::xml_node node, const char* name, const char* usual) {
    for (; node; node = node.parent()) {
        if (const auto attribute = node.attribute(name)) return attribute.value();
    }
    return usual;
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

void centre(pugi::xml_node text) {
    const auto x = toNumber(text.attribute("x").as_string("0"));
    const auto size = toNumber(inherited(text, "font-size", ""));
    const auto spacing = toNumber(inherited(text, "letter-spacing", "0"));
    // A length that is no plain number leaves the text untouched. The size must be positive
    // because it divides below.
    if (!x || !size || !spacing || *size <= 0) return;

    // Letter spacing is scaled to the measuring size and to Pango's units: 2 at size 40 is 0.05
    // em, so 50 pixels or 51200 units.
    const Layout layout = layoutOf(fmt::format("{}", fmt::join(words(text.child_value()), " ")),
                                   fmt::format(R"(face="{}" weight="{}" letter_spacing="{}")",
                                               escapeXml(inherited(text, "font-family", kTextFont)),
                                               escapeXml(inherited(text, "font-weight", "normal")),
                                               std::lround(*spacing / *size * kMeasuringSize * PANGO_SCALE)));
    // With x at 100, size 40 and a width of 3 ems, the text starts at 100 - 60 = 40.
    setAttribute(text, "x", fmt::format("{:.3f}", *x - emsIn(layout) * *size / 2));
    // Must stand on the text itself to override a middle anchor from an enclosing group.
    setAttribute(text, "text-anchor", "start");
}

}  // namespace

double emsOf(const std::string& text) {
    // Without fallback, a missing glyph is counted as unknown instead of being borrowed from
    // another font.
    const Layout layout =
        layoutOf(text, fmt::format(R"(face="{}" weight="bold" fallback="false")", kTextFont));
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw std::runtime_error("the text font cannot show '" + text + "'");
    }
    return emsIn(layout);
}

void centreTexts(pugi::xml_document& svg) {
    for (const pugi::xpath_node& text : svg.select_nodes("//text[not(*)]")) {
        if (inherited(text.node(), "text-anchor", "start") == "middle") centre(text.node());
    }
}

}  // namespace bake
