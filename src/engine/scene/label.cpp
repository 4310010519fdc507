/*
 * Shows a text whose layout is built on first use and kept until the text changes. Measuring and
 * drawing share that layout.
 */
#include "engine/scene/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace engine {

Label::Label(std::string text, Font font, std::optional<Size> box)
    : text_(std::move(text)), font_(std::move(font)), box_(box) {}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    block_.reset();
}

const std::shared_ptr<const TextBlock>& Label::block() const {
    if (!block_)
        block_ = std::make_shared<TextBlock>(text_, font_, box_ ? std::optional(box_->width) : std::nullopt);
    return block_;
}

void Label::draw(const Pen& pen) const {
    const Vec2 topLeft{0, size().height};
    if (!box_ || textSize().height <= box_->height) return pen.text(block(), topLeft, color_);

    // Cuts between lines, not through one, but keeps at least one. With a box 50 high and lines of
    // 20, two lines fit, so the clip is 40 high and starts at 10.
    const float lines = std::max(1.f, std::floor(box_->height / font_.lineHeight()));
    const float height = lines * font_.lineHeight();
    pen.clippedTo({0, box_->height - height, box_->width, height}).text(block(), topLeft, color_);
}

}  // namespace engine
