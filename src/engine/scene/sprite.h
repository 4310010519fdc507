#pragma once

#include "engine/resource/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// A node that shows a picture and has its size.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame frame) { setFrame(std::move(frame)); }
    explicit Sprite(const std::string& picture) : Sprite(SpriteFrame::whole(picture)) {}

    const SpriteFrame& frame() const { return frame_; }
    void setFrame(SpriteFrame frame);
    const std::string& picture() const { return frame_.texture->name(); }
    void setPicture(const std::string& picture) { setFrame(SpriteFrame::whole(picture)); }

    /// Mirrors the picture in place; the bounding box and the children stay as they are.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

protected:
    void draw(const Pen& pen) const override;

private:
    SpriteFrame frame_;
    bool flippedX_ = false;
};

}  // namespace engine
