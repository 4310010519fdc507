#pragma once

#include "engine/resource/texture.h"
#include "engine/scene/label.h"
#include "engine/widget/widget.h"

namespace engine {

/// Acts when a touch that began on it ends on it. It has its picture's size; given another, it
/// stretches the picture in nine slices. Disabled, it is shown faint.
class Button : public Widget {
public:
    /// Without a pressed picture it shrinks a little while it is held.
    explicit Button(const std::string& picture, const std::string& pressedPicture = "");

    void onClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    /// White, in the middle of the button. Call it once.
    Label& addTitle(const std::string& text, float fontSize);

    const std::string& picture() const { return normal_.texture->name(); }

    void onTouchBegan(Vec2) override { pressed_ = true; }
    void onTouchMoved(Vec2 point) override { pressed_ = contains(point); }
    void onTouchEnded(Vec2 point) override;
    void onTouchCancelled() override { pressed_ = false; }

protected:
    void draw(const Pen& pen) const override;

private:
    SpriteFrame normal_;
    std::optional<SpriteFrame> whenPressed_;
    std::function<void()> onClick_;
    bool pressed_ = false;
};

}  // namespace engine
