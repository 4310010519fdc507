/*
 * Turns touches, wheel notches and time into a scroll offset and lays the items out by it. Drags,
 * the wheel and the repeating glide step change the scroller and then call placeItems, which moves
 * the items only if the rounded offset is a new one. A touch begins as a tap and becomes a drag
 * once it strays too far; a widget inside an item hears of the touch only while it is still a tap.
 */
#include "engine/widget/list_view.h"

#include <utility>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr float dragThreshold = 10;
constexpr float wheelStep = 90;
constexpr Seconds glideStep = 0.025s;

}  // namespace

/// A node of its own, so that it is drawn over the items.
class ListView::ScrollBar : public Node {
public:
    explicit ScrollBar(const ListView& list) : list_(list) {}

protected:
    void draw(const Pen& pen) const override {
        constexpr float inset = 7;
        constexpr float thickness = 4;
        constexpr float shortest = 24;
        const Scroller& scroller = list_.scroller_;
        if (scroller.range() <= 0) return;
        const Size view = list_.size();
        const float seen = list_.lengthOf(view);
        const float track = seen - 2 * inset;
        // A view of 400 with a range of 400 gives a track of 386 and a bar of 193. The lower bound
        // keeps the bar visible in a very long list.
        const float length = std::max(shortest, track * seen / (seen + scroller.range()));
        const float start =
            inset + (track - length) * std::clamp(scroller.offset() / scroller.range(), 0.f, 1.f);
        Pen faint = pen;
        faint.opacity = 0.35f;
        faint.fill(
            list_.direction_ == Direction::Horizontal
                ? Rect{start, inset - thickness / 2, length, thickness}
                : Rect{view.width - inset - thickness / 2, view.height - start - length, thickness, length},
            {74, 44, 23});
    }

private:
    const ListView& list_;
};

ListView::ListView(Direction direction, Size size, float itemMargin)
    : direction_(direction), margin_(itemMargin) {
    setSize(size);
    addChild(std::make_shared<ScrollBar>(*this), 1);
    // This runs while a finger holds the list too, because the scroller measures the speed of the
    // finger in these steps.
    every(glideStep, [this] {
        scroller_.advance(glideStep);
        placeItems();
    });
}

float ListView::lengthOf(Size size) const {
    return direction_ == Direction::Horizontal ? size.width : size.height;
}

// The list follows the finger: a move of 30 to the left, or of 30 upwards, raises the offset by
// 30.
float ListView::along(Vec2 movement) const {
    return direction_ == Direction::Horizontal ? -movement.x : movement.y;
}

Layout& ListView::addItem(Size size) {
    const float start =
        items_.empty() ? 0 : items_.back().start + lengthOf(items_.back().layout->size()) + margin_;
    Layout& layout = addChild(std::make_shared<Layout>(size));
    layout.setAnchor({0, 1});
    items_.push_back({&layout, start});
    // Placed by the offset now in use, since placeItems would return early while that offset stays
    // the same.
    place(items_.back());
    // No margin follows the last item: three items of 100 with margins of 10 in a view of 200 give
    // 220 + 100 - 200 = 120. If all fits, the range is 0.
    scroller_.setRange(std::max(0.f, start + lengthOf(size) - lengthOf(this->size())));
    return layout;
}

void ListView::place(const Item& item) const {
    const float distance = item.start - placedOffset_;
    item.layout->setPosition(direction_ == Direction::Horizontal ? Vec2{distance, size().height}
                                                                 : Vec2{0, size().height - distance});
}

void ListView::placeItems() {
    // Whole units, so that a picture and its text do not round apart as they move.
    const float offset = std::round(scroller_.offset());
    if (offset == std::exchange(placedOffset_, offset)) return;
    for (const Item& item : items_) place(item);
}

void ListView::jumpToItem(int index) {
    if (index < 0 || index >= itemCount()) return;
    const Item& item = items_[index];
    // In that same list, item 2 asks for 220 + (100 - 200) / 2 = 170, and the scroller cuts this
    // to 120.
    scroller_.jumpTo(item.start + (lengthOf(item.layout->size()) - lengthOf(size())) / 2);
    placeItems();
}

std::optional<int> ListView::itemAt(Vec2 local) const {
    for (int index = 0; index < itemCount(); ++index) {
        if (items_[index].layout->boundingBox().contains(local)) return index;
    }
    return std::nullopt;
}

void ListView::onTouchBegan(Vec2 point) {
    lastTouch_ = toLocal(point);
    // A touch that catches the list in flight only stops it.
    if (!scroller_.isGliding()) {
        tap_ = Tap{lastTouch_, itemAt(lastTouch_)};
        if (tap_->item) tap_->pressed = topmostAt(*items_[*tap_->item].layout, point);
        if (tap_->pressed) tap_->pressed->onTouchBegan(point);
    }
    // This has to follow the test above, as grabbing clears the speed that isGliding looks at.
    scroller_.grab();
}

void ListView::onTouchMoved(Vec2 point) {
    const Vec2 local = toLocal(point);
    // lastTouch_ stays at the start meanwhile, so the first drag makes up the whole distance. Once
    // the tap is gone, even small moves scroll.
    if (tap_ && (local - tap_->start).length() <= dragThreshold) return;
    cancelTap();
    scroller_.dragBy(along(local - std::exchange(lastTouch_, local)));
    placeItems();
}

void ListView::onTouchEnded(Vec2 point) {
    // The last point counts as a move, so a touch that ends too far from its start is no tap.
    onTouchMoved(point);
    scroller_.release();
    // Taken out before the callbacks run, so that they find no tap in the list; the copy also
    // keeps the pressed widget alive until they return.
    const auto tap = std::exchange(tap_, std::nullopt);
    if (!tap) return;
    if (tap->pressed) tap->pressed->onTouchEnded(point);
    if (tap->item && onSelected_) onSelected_(*tap->item);
}

void ListView::onTouchCancelled() {
    cancelTap();
    scroller_.release();
}

void ListView::cancelTap() {
    if (tap_ && tap_->pressed) tap_->pressed->onTouchCancelled();
    tap_.reset();
}

void ListView::onWheel(float notches) {
    scroller_.jumpTo(scroller_.offset() - notches * wheelStep);
    placeItems();
}

}  // namespace engine
