/*
 * Lays a text out once with Pango, at the common layout size, and derives measuring, caret
 * placement and drawing from that by scaling. Horizontal positions come from Pango, but vertical
 * ones are the line's index times the font's lineHeight(), so Pango's own line heights play no
 * part. The methods must keep to this same spacing, or the caret and clicks would drift from the
 * glyphs.
 */
#include "engine/render/text_block.h"

#include "engine/render/cairo.h"
#include "engine/render/fonts.h"
#include "engine/resource/utf8.h"

namespace engine {
namespace {

// The baseline lies this far below the middle of a line, in font sizes: it centres ideographs and digits.
constexpr float baselineDrop = 0.38f;

}  // namespace

struct TextBlock::Layout {
    fonts::Owned<PangoLayout> pango;
    /// From Pango's units at the layout size to the block's coordinates.
    float unit = 0;

    int lineCount() const { return pango_layout_get_line_count(pango.get()); }
    PangoLayoutLine* line(int index) const { return pango_layout_get_line_readonly(pango.get(), index); }
};

// Places count bytes in the repaired text, which may differ from the argument.
TextBlock::TextBlock(const std::string& text, const Font& font, std::optional<float> wrapWidth)
    : text_(utf8::repaired(text)), font_(font), layout_(std::make_unique<Layout>()) {
    layout_->pango = fonts::newLayout(font);
    // For font size 16 this is 0.5 / 1024, so 20480 Pango units make a width of 10.
    layout_->unit = font.size / fonts::layoutSize / PANGO_SCALE;
    PangoLayout* pango = layout_->pango.get();
    pango_layout_set_text(pango, text_.data(), int(text_.size()));
    if (wrapWidth) {
        pango_layout_set_wrap(pango, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_width(pango, int(std::ceil(*wrapWidth / layout_->unit)));
    }
    int width = 0;
    pango_layout_get_size(pango, &width, nullptr);
    size_ = {float(width) * layout_->unit, float(layout_->lineCount()) * font.lineHeight()};
}

// Defined here because deleting the layout needs the complete Layout type.
TextBlock::~TextBlock() = default;

// A fixed allowance, not a measurement: 4 on each side for size 20. Rasters are cut to these
// bounds.
Rect TextBlock::inkBounds() const {
    const float overhang = font_.size * 0.2f;
    return {-overhang, -overhang, size_.width + 2 * overhang, size_.height + 2 * overhang};
}

Rect TextBlock::caretAt(std::size_t place) const {
    int line = 0;
    int x = 0;
    pango_layout_index_to_line_x(layout_->pango.get(), int(std::min(place, text_.size())), FALSE, &line, &x);
    return {float(x) * layout_->unit, float(line) * font_.lineHeight(), 0, font_.lineHeight()};
}

std::size_t TextBlock::placeAt(Vec2 point) const {
    // Points above or below the text count as on its first or last line.
    const float line = std::clamp(point.y / font_.lineHeight(), 0.f, float(layout_->lineCount() - 1));
    const float x = std::clamp(point.x, 0.f, size_.width + 1) / layout_->unit;
    int index = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(layout_->line(int(line)), int(std::min(x, 2e9f)), &index, &trailing);
    std::size_t place = index;
    // On the right half of a character, Pango gives the character's start and a trailing count.
    // For a three-byte ideograph at byte 6, the place becomes 9.
    for (; trailing > 0; --trailing) place = utf8::next(text_, place);
    return place;
}

void TextBlock::draw(Bitmap& bitmap, Vec2 corner, Vec2 scale, Color color) const {
    const auto context = cairo::drawOn(bitmap);
    cairo::setColor(context.get(), color, 1);
    const Vec2 glyphScale = scale * (font_.size / fonts::layoutSize);
    for (int index = 0; index < layout_->lineCount(); ++index) {
        // For size 20, the first baseline is at 12.5 + 7.6 = 20.1.
        const float baseline = (float(index) + 0.5f) * font_.lineHeight() + baselineDrop * font_.size;
        // Drops the previous line's scale, so that the start is set in bitmap pixels. Rounding
        // then puts the baseline on a whole pixel.
        cairo_identity_matrix(context.get());
        cairo_move_to(context.get(), corner.x, std::round(corner.y + baseline * scale.y));
        cairo_scale(context.get(), glyphScale.x, glyphScale.y);
        pango_cairo_show_layout_line(context.get(), layout_->line(index));
    }
}

}  // namespace engine
