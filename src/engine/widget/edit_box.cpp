/*
 * Keeps typed text with its caret and view, and shows an input method's unfinished text inside it.
 * Edits by key, paste or input method end in replace(), which changes the text, lays it out anew,
 * then moves the caret and reports the change; the order matters, since the caret is looked up in
 * the new layout. Places are byte offsets into text_, while the length limit counts code points.
 */
#include "engine/widget/edit_box.h"

#include "engine/render/characters.h"
#include "engine/render/draw_list.h"
#include "engine/resource/utf8.h"
#include "engine/service/platform.h"

namespace engine {
namespace {

constexpr float padding = 14;
constexpr float caretWidth = 2;

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t place = text.find(from); place != std::string::npos; place = text.find(from, place)) {
        text.replace(place, from.size(), to);
        place += to.size();
    }
}

}  // namespace

EditBox::EditBox(Style style) : style_(std::move(style)), background_(SpriteFrame::whole(style_.background)) {
    // The size comes first, as field() computes the wrapping width from it.
    setSize(style_.size);
    placeholder_ =
        std::make_shared<TextBlock>(style_.placeholder, Font{style_.font.name, style_.placeholderSize},
                                    style_.multiLine ? std::optional(field().width) : std::nullopt);
    layOut();
}

// A single line is centred: in a box 60 high, a line of 30 starts at 15.
Rect EditBox::field() const {
    const float height = style_.multiLine ? size().height - 2 * padding : style_.font.lineHeight();
    return {padding, (size().height - height) / 2, size().width - 2 * padding, height};
}

// The block counts y downwards from its top and the box upwards, hence the flip: unscrolled, 30
// down in the block is field().maxY() - 30 in the box.
Transform EditBox::fromBlock() const {
    return Transform::translation({field().x - scroll_.x, field().maxY() + scroll_.y}) *
           Transform::scaling({1, -1});
}

std::string EditBox::admissible(const std::string& text, std::size_t room) const {
    std::string clean = utf8::repaired(text);
    // What another system ends a line with ends one here too.
    replaceAll(clean, "\r\n", "\n");
    // Only after the pairs are gone, or each \r\n would become two line breaks.
    replaceAll(clean, "\r", "\n");
    if (!style_.multiLine) {
        for (const char* lineBreak : {"\n", "\u2028", "\u2029", "\u0085"}) replaceAll(clean, lineBreak, "");
    }
    // Taken as unsigned, the bytes of characters outside ASCII are not below a space, and stay.
    std::erase_if(clean, [](unsigned char byte) { return byte < ' ' && byte != '\t' && byte != '\n'; });
    // Cut last, so that what was removed takes up no room.
    return std::string(characters::first(clean, room));
}

void EditBox::setText(const std::string& text) {
    text_ = admissible(text, style_.maxLength);
    composition_.clear();
    scroll_ = {};
    layOut();
    // The caret goes to the end, and the view with it: a text longer than the box shows how it ends.
    moveCaret(text_.size());
}

void EditBox::insert(const std::string& text) {
    // text_ is kept within maxLength, so the difference cannot wrap below zero.
    replace(caret_, caret_, admissible(text, style_.maxLength - utf8::length(text_)));
}

void EditBox::replace(std::size_t from, std::size_t to, const std::string& text) {
    text_.replace(from, to - from, text);
    composition_.clear();
    layOut();
    moveCaret(from + text.size());
    // Nothing removed and nothing put in, as with Enter in a single-line box, is no change.
    if ((from != to || !text.empty()) && onChanged_) onChanged_();
}

void EditBox::setComposition(const std::string& text) {
    composition_ = utf8::repaired(text);
    layOut();
    moveCaret(caret_);
}

void EditBox::setFocused(bool focused) {
    focused_ = focused;
    // What the box shows is what it holds once the user turns elsewhere, as to a button that takes
    // the text. Input stops with the focus, so an input method that then commits what it composed
    // commits it to no box.
    if (!composition_.empty()) insert(composition_);
}

void EditBox::layOut() {
    // When replace() or setText() has shortened the text, caret_ can still lie beyond its end,
    // where insert would throw.
    const std::string shown = std::string(text_).insert(std::min(caret_, text_.size()), composition_);
    block_ = std::make_shared<TextBlock>(shown, style_.font,
                                         style_.multiLine ? std::optional(field().width) : std::nullopt);
}

void EditBox::moveCaret(std::size_t place) {
    caret_ = place;
    const Rect caret = block_->caretAt(caret_ + composition_.size());
    // Moves the view no further than needed: with a field 100 wide and no scroll, a caret at 130
    // scrolls it to 30; from there, a caret at 10 scrolls it back to 10.
    scrollTo({std::min(std::max(scroll_.x, caret.x - field().width), caret.x),
              std::min(std::max(scroll_.y, caret.maxY() - field().height), caret.y)});
}

void EditBox::scrollTo(Vec2 scroll) {
    scroll_ = {std::clamp(scroll.x, 0.f, std::max(0.f, block_->size().width - field().width)),
               std::clamp(scroll.y, 0.f, std::max(0.f, block_->size().height - field().height))};
}

void EditBox::onTouchBegan(Vec2 point) {
    // While composing, places in block_ also count the composition and would not fit text_.
    if (composition_.empty()) moveCaret(block_->placeAt(fromBlock().inverse().apply(toLocal(point))));
}

void EditBox::onWheel(float notches) {
    scrollTo(scroll_ - Vec2{0, notches * style_.font.lineHeight()});
}

void EditBox::onKey(Key key) {
    // While it composes, the keys are the input method's.
    if (!composition_.empty()) return;
    const Rect caret = block_->caretAt(caret_);
    switch (key) {
        case Key::Backspace:
            return replace(characters::previous(text_, caret_), caret_, "");
        case Key::Delete:
            return replace(caret_, characters::next(text_, caret_), "");
        case Key::Enter:
            return insert("\n");
        case Key::Paste:
            return insert(platform().clipboardText());
        case Key::Left:
            return moveCaret(characters::previous(text_, caret_));
        case Key::Right:
            return moveCaret(characters::next(text_, caret_));
        case Key::Up:
            // Up and Down aim one caret height away from the caret's centre, and so into the
            // neighbouring line.
            return moveCaret(block_->placeAt(caret.centre() - Vec2{0, caret.height}));
        case Key::Down:
            return moveCaret(block_->placeAt(caret.centre() + Vec2{0, caret.height}));
        case Key::Home:
            return moveCaret(0);
        case Key::End:
            return moveCaret(text_.size());
        case Key::Back:
            return;
    }
}

Rect EditBox::caretInScene() const {
    // The composition's length is left out, so this is where the composition begins.
    return (toScene() * fromBlock()).bounds(block_->caretAt(caret_));
}

void EditBox::draw(const Pen& pen) const {
    pen.nineSlice(background_, Rect::of(size()));
    const Rect area = field();
    // Wider by a caret at either side, or a caret at the edge would lose half its width.
    const Pen inside = pen.clippedTo({area.x - caretWidth, area.y, area.width + 2 * caretWidth, area.height});
    if (block_->text().empty()) {
        const float top = style_.multiLine ? area.maxY() : area.centre().y + placeholder_->size().height / 2;
        inside.text(placeholder_, {area.x, top}, style_.placeholderColor);
    }
    inside.text(block_, fromBlock().origin, style_.color);
    if (!focused_) return;

    const auto caretAt = [this](std::size_t place) { return fromBlock().bounds(block_->caretAt(place)); };
    const Rect caret = caretAt(caret_ + composition_.size());
    // The caret does not blink: a still screen stays still.
    inside.fill({caret.x - caretWidth / 2, caret.y, caretWidth, caret.height}, style_.color);
    if (!composition_.empty()) {
        const Rect start = caretAt(caret_);
        // A composition that began on an earlier line is underlined only on the caret's line, from
        // the left edge of the field.
        const float left = start.y == caret.y ? start.x : area.x;
        inside.fill({left, caret.y, caret.x - left, caretWidth}, style_.color);
    }
}

}  // namespace engine
