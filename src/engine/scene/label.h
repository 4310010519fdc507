#pragma once

#include "engine/render/text_block.h"
#include "engine/scene/node.h"

namespace engine {

/// A node that shows a text. It is laid out only once it is measured or seen.
class Label : public Node {
public:
    /// With a `box` the label has that size, and the text wraps in it from the top left corner; lines
    /// after the first show only if they fit whole. Without a box it is as large as its text.
    Label(std::string text, Font font, std::optional<Size> box = {});

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    void setColor(Color color) { color_ = color; }

    Size size() const override { return box_ ? *box_ : textSize(); }
    /// What the lines take up, whatever the box.
    Size textSize() const { return block()->size(); }

protected:
    void draw(const Pen& pen) const override;

private:
    const std::shared_ptr<const TextBlock>& block() const;

    std::string text_;
    Font font_;
    std::optional<Size> box_;
    Color color_ = white;
    mutable std::shared_ptr<const TextBlock> block_;
};

}  // namespace engine
