#pragma once

#include "engine/render/text_block.h"
#include "engine/resource/texture.h"
#include "engine/scene/layer.h"
#include "engine/widget/widget.h"

namespace engine {

/// A box to type into. A touch gives it the focus; it scrolls to keep the caret in view.
class EditBox : public Widget {
public:
    struct Style {
        Size size;
        /// Stretched over the box in nine slices.
        std::string background;
        Font font;
        Color color = black;
        std::string placeholder;
        float placeholderSize = 24;
        Color placeholderColor{166, 166, 166};
        /// In code points, and cut only where a whole character ends.
        std::size_t maxLength = 100;
        bool multiLine = false;
    };

    explicit EditBox(Style style);

    const std::string& text() const { return text_; }
    /// Cuts it to the limit, and reports no change.
    void setText(const std::string& text);
    /// Called after every change that the user makes.
    void onTextChanged(std::function<void()> handler) { onChanged_ = std::move(handler); }

    // What the input hands on.

    void onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override { onTouchBegan(point); }
    void onWheel(float notches) override;
    void onKey(Key key);
    void insert(const std::string& text);
    void setComposition(const std::string& text);
    /// Losing the focus takes what is being composed into the text.
    void setFocused(bool focused);
    Rect caretInScene() const;

protected:
    void draw(const Pen& pen) const override;

private:
    /// The text as it may stand in the box, in no more than `room` code points.
    std::string admissible(const std::string& text, std::size_t room) const;
    void replace(std::size_t from, std::size_t to, const std::string& text);
    void layOut();
    void moveCaret(std::size_t place);
    void scrollTo(Vec2 scroll);
    /// The part of the box that shows text.
    Rect field() const;
    /// From the text block's coordinates to the box's.
    Transform fromBlock() const;

    Style style_;
    SpriteFrame background_;
    std::shared_ptr<const TextBlock> placeholder_;
    std::string text_;
    std::string composition_;
    /// The text, with the composition at the caret.
    std::shared_ptr<const TextBlock> block_;
    std::size_t caret_ = 0;
    Vec2 scroll_;
    bool focused_ = false;
    std::function<void()> onChanged_;
};

}  // namespace engine
