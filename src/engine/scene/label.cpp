#include "engine/scene/label.h"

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
    const bool overflows = box_ && textSize().height > box_->height;
    (overflows ? pen.clippedTo(Rect::of(*box_)) : pen).text(block(), {0, size().height}, color_);
}

}  // namespace engine
