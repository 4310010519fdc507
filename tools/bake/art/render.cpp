#include "bake/art/render.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "bake/art/emoji.h"
#include "bake/art/image_file.h"
#include "bake/art/lettering.h"
#include "bake/core/owned.h"

namespace bake {
namespace {

// An included drawing may reach beyond its box, as an outline does, unless it says overflow="hidden".
constexpr const char* kDocument =
    R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
    R"(width="{}" height="{}" font-family="{}">)"
    R"(<style>svg:not([overflow]) {{ overflow: visible }}</style>{}</svg>)";

/// Lines of the assembled drawing mean nothing to its author, so the fault is quoted.
pugi::xml_document parse(const std::string& svg) {
    constexpr ptrdiff_t kContext = 70;
    pugi::xml_document document;
    const auto parsed = document.load_string(svg.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (parsed) return document;
    const std::string near = svg.substr(std::max<ptrdiff_t>(0, parsed.offset - kContext), 2 * kContext);
    throw std::runtime_error(fmt::format("{} near: {}", parsed.description(), fmt::join(words(near), " ")));
}

/// The drawing without what librsvg gets wrong.
std::string prepared(const std::string& svg) {
    pugi::xml_document document = parse(svg);
    centreTexts(document);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return embedEmoji(text.view());
}

[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error ? std::string(trim(error->message)) : "cannot draw the picture");
}

void render(const std::string& svg, Size size, int density, const fs::path& file) {
    const std::string whole = prepared(svg);
    const Owned<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(whole.data(), std::ssize(whole), nullptr));
    GError* error = nullptr;
    // Embedded pictures can exceed the XML parser's usual limits.
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    if (!handle) fail(error);

    const int width = size.width * density;
    const int height = size.height * density;
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    // The document keeps its size in design pixels and is scaled to fill the surface.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) fail(error);
    writeImage(surface.get(), file);
}

}  // namespace

Recipe pictureOf(const Drawing& drawing, int density) {
    const Size size = drawing.size;
    const std::string svg = fmt::format(kDocument, size.width, size.height, kTextFont, drawing.fragment);
    // The same drawing makes another file at another density.
    const std::string inputs = density == 1 ? svg : fmt::format("{}x {}", density, svg);
    return {inputs, [svg, size, density](const fs::path& file) { render(svg, size, density, file); }};
}

std::string atDensity(const std::string& name, int density) {
    return density == 1 ? name : fmt::format("{}x/{}", density, name);
}

void addPicture(Plan& plan, const std::string& name, const Where& where,
                const std::function<Drawing()>& draw) {
    std::optional<Drawing> drawing;
    const size_t problems = plan.problems().size();
    for (const int density : kDensities) {
        // A drawing that failed has been reported once, which is enough.
        if (plan.problems().size() > problems) return;
        plan.add(atDensity(name, density), where, [&] {
            if (!drawing) drawing = draw();
            return pictureOf(*drawing, density);
        });
    }
}

}  // namespace bake
