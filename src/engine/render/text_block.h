#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/resource/bitmap.h"

namespace engine {

struct Font {
    /// A system font, or an asset whose name ends in ".ttf". Either way Chinese is shown.
    std::string name = "Arial";
    float size = 24;
    bool bold = false;

    float lineHeight() const { return size * 1.25f; }
};

/// A text laid out in left-aligned lines. Its coordinates count from the top left corner, y down,
/// and places in the text are byte offsets.
class TextBlock {
public:
    /// Without `wrapWidth`, lines end only at line breaks. Broken UTF-8 is repaired.
    TextBlock(const std::string& text, const Font& font, std::optional<float> wrapWidth = {});
    ~TextBlock();

    const std::string& text() const { return text_; }
    Size size() const { return size_; }
    /// Around everything that is drawn, which may reach beyond `size()`.
    Rect inkBounds() const;

    /// A rectangle of no width, one line high.
    Rect caretAt(std::size_t place) const;
    std::size_t placeAt(Vec2 point) const;

    /// Draws the glyphs afresh at `scale`, with the block's corner at `corner` of the bitmap.
    void draw(Bitmap& bitmap, Vec2 corner, Vec2 scale, Color color) const;

private:
    struct Layout;

    std::string text_;
    Font font_;
    std::unique_ptr<Layout> layout_;
    Size size_;
};

}  // namespace engine
