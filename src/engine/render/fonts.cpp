#include "engine/render/fonts.h"

#include <future>
#include <map>

#include <pango/pangofc-fontmap.h>

#include "engine/resource/file_utils.h"
#include "engine/service/log.h"

namespace engine::fonts {
namespace {

Owned<PangoContext> newContext(PangoFontMap* map) {
    Owned<PangoContext> context(pango_font_map_create_context(map));
    // Tells fontconfig to fall back on faces that have Chinese, in its simplified forms.
    pango_context_set_language(context.get(), pango_language_from_string("zh-cn"));
    pango_context_set_round_glyph_positions(context.get(), FALSE);

    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    return context;
}

PangoContext* systemContext() {
    // Not Pango's default map, which belongs to the thread that asks for it.
    static const Owned<PangoContext> context =
        newContext(Owned<PangoFontMap>(pango_cairo_font_map_new()).get());
    return context.get();
}

/// Pango is used by one thread at a time: the main one only once this has ended.
std::future<void> preparing;

/// A context that knows this one font, or null.
Owned<PangoContext> newFileContext(const std::filesystem::path& file) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
    FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()));
    const FcFontSet* found = FcConfigGetFonts(config.get(), FcSetApplication);
    if (!found || found->nfont == 0) return nullptr;
    const Owned<PangoFontMap> map(pango_cairo_font_map_new());
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config.get());
    return newContext(map.get());
}

PangoContext* contextFor(const std::string& name) {
    if (!name.ends_with(".ttf")) return systemContext();
    static std::map<std::filesystem::path, Owned<PangoContext>> contexts;
    const auto file = files().assetPath(name);
    if (!contexts.contains(file)) contexts[file] = newFileContext(file);
    if (contexts[file]) return contexts[file].get();
    log::problem(file, "cannot be read as a font");
    return systemContext();
}

Owned<PangoLayout> layoutIn(const Font& font) {
    Owned<PangoLayout> layout(pango_layout_new(contextFor(font.name)));
    // The layouts were made for this face; the names that screens use are those of a phone's fonts.
    const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> description(
        pango_font_description_from_string("Noto Sans CJK SC, sans-serif"), pango_font_description_free);
    const bool bold = font.bold && !font.name.ends_with(".ttf");
    pango_font_description_set_weight(description.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(description.get(), layoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_auto_dir(layout.get(), FALSE);
    return layout;
}

}  // namespace

Owned<PangoLayout> newLayout(const Font& font) {
    finishPreparing();
    return layoutIn(font);
}

void prepare() {
    finishPreparing();
    preparing = std::async(std::launch::async, [] {
        const auto layout = layoutIn({.bold = true});
        pango_layout_set_text(layout.get(), "字0", -1);
        pango_layout_get_size(layout.get(), nullptr, nullptr);
    });
}

void finishPreparing() {
    if (preparing.valid()) preparing.get();
}

}  // namespace engine::fonts
